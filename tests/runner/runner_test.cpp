// The headless runner's contract: options, trace, error exits.
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>
#include <utility>

#include "tests/runner/run_process.h"

using runner_test::read_lines;
using runner_test::run_game;
using runner_test::temp_dir;
using runner_test::write_file;

namespace {

int lines_in(const std::string& s) {
    int n = 0;
    for (char c : s) n += c == '\n';
    return n;
}

}  // namespace

TEST(Runner, BadArgumentsExitTwoWithOneLine) {
    const auto dir = temp_dir();
    write_file(dir / "bad_input.txt", "# fine\n1 key 90 down\n2 key 90 sideways\n");
    // A touch position that is not a finite number, on the line after a good touch.
    const std::pair<const char*, const char*> positions[] = {
        {"touch_nan.txt", "nan 20"}, {"touch_inf.txt", "inf 20"}, {"touch_minus_inf.txt", "-inf 20"},
        {"touch_huge.txt", "1e999 20"}, {"touch_nan_y.txt", "10 nan"}, {"touch_inf_y.txt", "10 INFINITY"}};
    for (const auto& [file, xy] : positions)
        write_file(dir / file, std::string("1 touch 0 10 20 down\n2 touch 0 ") + xy + " move\n");
    struct Case {
        std::string args;
        std::string says;
    };
    const Case cases[] = {
        {"--headless", "--steps"},
        {"--headless --steps ten", "--steps"},
        {"--bogus", "unknown option '--bogus'"},
        {"--headless --steps 3 --room rm_nowhere", "unknown room 'rm_nowhere'"},
        {"--headless --steps 3 --room rm_training_field --player nobody", "unknown character key 'nobody'"},
        {"--headless --steps 3 --platform amiga", "--platform"},
        {"--headless --steps 3 --training 2", "--training"},
        {"--headless --steps 3 --screenshot nope", "--screenshot"},
        {"--headless --steps 3 --input " + (dir / "missing.txt").string(), "cannot be read"},
        {"--headless --steps 3 --input " + (dir / "bad_input.txt").string(), "bad_input.txt:3:"},
        {"--headless --steps 3 --input " + (dir / "touch_nan.txt").string(), "touch_nan.txt:2:"},
        {"--headless --steps 3 --input " + (dir / "touch_inf.txt").string(), "touch_inf.txt:2:"},
        {"--headless --steps 3 --input " + (dir / "touch_minus_inf.txt").string(), "touch_minus_inf.txt:2:"},
        {"--headless --steps 3 --input " + (dir / "touch_huge.txt").string(), "touch_huge.txt:2:"},
        {"--headless --steps 3 --input " + (dir / "touch_nan_y.txt").string(), "touch_nan_y.txt:2:"},
        {"--headless --steps 3 --input " + (dir / "touch_inf_y.txt").string(), "touch_inf_y.txt:2:"},
    };
    for (const auto& c : cases) {
        const auto r = run_game(c.args);
        EXPECT_EQ(r.code, 2) << c.args;
        EXPECT_EQ(lines_in(r.err), 1) << c.args << " -> " << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << c.args << " -> " << r.err;
    }
}

TEST(Runner, BadInputWritesNoTrace) {
    const auto dir = temp_dir();
    write_file(dir / "bad2.txt", "1 touch 0 10 x down\n");
    const auto trace = dir / "none.jsonl";
    std::filesystem::remove(trace);
    const auto r = run_game("--headless --steps 3 --input " + (dir / "bad2.txt").string() + " --trace " + trace.string());
    EXPECT_EQ(r.code, 2);
    EXPECT_FALSE(std::filesystem::exists(trace));
}

TEST(Runner, TraceHasOneObjectPerStepWithTheContractKeys) {
    const auto dir = temp_dir();
    const auto trace = dir / "trace.jsonl";
    const auto r = run_game("--headless --steps 12 --seed 3 --room rm_training_field --trace " + trace.string());
    ASSERT_EQ(r.code, 0) << r.err;
    const auto lines = read_lines(trace);
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[0].rfind("{\"step\":1,\"room\":\"rm_training_field\"", 0), 0u) << lines[0];
    for (const char* key : {"\"room_size\":", "\"globals\":", "\"training\":", "\"player_character\":\"tavrin\"",
                            "\"enemy_character\":\"tavrin\"", "\"special_alpha\":", "\"restart\":", "\"factor\":",
                            "\"display_w\":", "\"player\":", "\"enemy\":", "\"view\":", "\"counts\":", "\"sounds\":",
                            "\"stopped\":", "\"ads\":", "\"status\":", "\"shows\":"})
        EXPECT_NE(lines[11].find(key), std::string::npos) << key;
    EXPECT_EQ(lines[11].rfind("{\"step\":12,", 0), 0u);
}
