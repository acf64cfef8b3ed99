// The headless runner's contract: options, trace, error exits.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include <unistd.h>

#include <string>
#include <utility>

#include "tests/runner/run_process.h"

using runner_test::read_lines;
using runner_test::run_game;
using runner_test::temp_dir;
using runner_test::write_file;

namespace {

// Counts newline characters, so a last line without its newline is not counted: "a\nb" gives 1,
// and empty text gives 0.
int lines_in(const std::string& s) {
    int n = 0;
    for (char c : s) n += c == '\n';
    return n;
}

struct Listed {
    std::string type;
    double x, y;
};

// The entries of a trace line's "effects" list, in order.
std::vector<Listed> effects_of(const std::string& line) {
    // The list is cut at the first ']' after its start, so an entry must not hold a ']' itself. A
    // line without an effects list makes substr throw, which fails the test.
    const auto from = line.find("\"effects\":[");
    const std::string list = line.substr(from, line.find(']', from) - from);
    std::vector<Listed> out;
    for (auto at = list.find("{\"type\":\""); at != std::string::npos; at = list.find("{\"type\":\"", at + 1)) {
        // The 9 skips {"type":" so that name stands on the type's first letter. x and y are
        // searched from there, so both must follow the type within its entry; the 4 skips "x": or
        // "y": to reach the number.
        const auto name = at + 9, x = list.find("\"x\":", name) + 4, y = list.find("\"y\":", name) + 4;
        // stod stops at the first character that cannot belong to the number, so the rest of the
        // list may trail behind it.
        out.push_back({list.substr(name, list.find('"', name) - name), std::stod(list.substr(x)), std::stod(list.substr(y))});
    }
    return out;
}

// The "counts" object of a trace line.
std::map<std::string, int> counts_of(const std::string& line) {
    const auto from = line.find("\"counts\":{") + 10;
    const std::string obj = line.substr(from, line.find('}', from) - from);
    std::map<std::string, int> out;
    // Moves from one key's opening quote to the next by way of the colon. This works because the
    // values are bare numbers without quotes; an empty object gives an empty map.
    for (auto at = obj.find('"'); at != std::string::npos; at = obj.find('"', obj.find(':', at))) {
        const auto end = obj.find('"', at + 1);
        // In "wall":2,"camera":1 the key's quotes are at 0 and 5, so the name is the 4 characters
        // from 1 and the value is read from 7, past the quote and the colon.
        out[obj.substr(at + 1, end - at - 1)] = std::stoi(obj.substr(end + 2));
    }
    return out;
}

// A number field of the player's object in a trace line.
double player_field(const std::string& line, const std::string& name) {
    // The search starts at the player's object because other objects earlier in the line may have
    // a field of the same name. The field must exist there, or the search runs on into what
    // follows.
    const auto p = line.find("\"player\":{");
    const auto f = line.find("\"" + name + "\":", p);
    // The 3 covers the two quotes and the colon around the name.
    return std::stod(line.substr(f + name.size() + 3));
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
        // A fragment the message must contain; for input files it includes the file name and line
        // number.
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
        // run_game gives -1 for a process ended by a signal, so a crash cannot pass as a refusal.
        EXPECT_EQ(r.code, 2) << c.args;
        EXPECT_EQ(lines_in(r.err), 1) << c.args << " -> " << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << c.args << " -> " << r.err;
    }
}

TEST(Runner, BadInputWritesNoTrace) {
    const auto dir = temp_dir();
    write_file(dir / "bad2.txt", "1 touch 0 10 x down\n");
    const auto trace = dir / "none.jsonl";
    // A file left from before would make the last check fail wrongly; removing one that does not
    // exist is no error.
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
    // Must stop the test here on a mismatch, since lines[11] is read below.
    ASSERT_EQ(lines.size(), 12u);
    // rfind with position 0 matches at the start of the line and nowhere else. Steps count from 1.
    EXPECT_EQ(lines[0].rfind("{\"step\":1,\"room\":\"rm_training_field\"", 0), 0u) << lines[0];
    for (const char* key : {"\"room_size\":", "\"globals\":", "\"training\":", "\"player_character\":\"tavrin\"",
                            "\"enemy_character\":\"tavrin\"", "\"special_alpha\":", "\"restart\":", "\"factor\":",
                            "\"display_w\":", "\"player\":", "\"enemy\":", "\"view\":", "\"counts\":", "\"sounds\":",
                            "\"stopped\":", "\"effects\":", "\"ads\":", "\"status\":", "\"shows\":"})
        EXPECT_NE(lines[11].find(key), std::string::npos) << key;
    // The comma after 12 keeps a longer number such as 120 from matching.
    EXPECT_EQ(lines[11].rfind("{\"step\":12,", 0), 0u);
}

// The effects list follows what a special lays: tavrin's special 1 (down, back, Z) in
// training makes a smoke 5 px ahead of the fighter and 10 px up, and the smoke brings the
// clone 10 px below itself. Every line lists exactly the live instances that are not
// fighters, solids or controllers, as many of each type as the counts say; a menu room
// lists none.
TEST(Runner, TraceListsTheEffectsASpecialLays) {
    const auto dir = temp_dir();
    // Each key is held for one step and released before the next goes down, the last press coming
    // at step 64.
    write_file(dir / "special_1.txt", "60 key 40 down\n61 key 40 up\n62 key 37 down\n63 key 37 up\n64 key 90 down\n65 key 90 up\n");
    const auto trace = dir / "effects.jsonl";
    const auto r = run_game("--headless --steps 120 --seed 1 --room rm_training_field --training 1 --input " +
                            (dir / "special_1.txt").string() + " --trace " + trace.string());
    ASSERT_EQ(r.code, 0) << r.err;
    const auto lines = read_lines(trace);
    ASSERT_EQ(lines.size(), 120u);

    // Used twice: these types must not appear in the effects list, and they are left out when the
    // list is compared with the counts.
    const std::set<std::string> never = {"tavrin",   "tavrin_AI", "block_pa", "wall",  "screen_controller",
                                         "game_controller", "camera", "control_controller", "pause",
                                         "player_health_and_chakra", "enemy_health_and_chakra"};
    // Proves that the counts are really parsed; with an empty map the comparison loop below would
    // check nothing and pass.
    ASSERT_EQ(counts_of(lines[0])["wall"], 2) << lines[0];
    // -1 means not seen yet, so positions are checked at the first appearance and later movement
    // does not matter.
    int smoke_step = -1, clone_step = -1;
    Listed smoke{};
    for (size_t i = 0; i < lines.size(); ++i) {
        const auto listed = effects_of(lines[i]);
        std::map<std::string, int> by_type;
        for (const auto& e : listed) {
            ++by_type[e.type];
            EXPECT_FALSE(never.count(e.type)) << "step " << i + 1 << " lists " << e.type;
            if (e.type == "player_smoke" && smoke_step < 0) {
                smoke_step = static_cast<int>(i + 1), smoke = e;
                // Multiplying by the facing puts the smoke ahead on either side: from x 100 it is
                // 105 at facing 1 and 95 at facing -1.
                EXPECT_EQ(e.x, player_field(lines[i], "x") + 5 * player_field(lines[i], "facing"));
                EXPECT_EQ(e.y, player_field(lines[i], "y") - 10);
            }
            if (e.type == "tavrin_player_clone" && clone_step < 0) {
                clone_step = static_cast<int>(i + 1);
                // Compared with the position saved when the smoke appeared, so the smoke need not
                // be listed in this step.
                EXPECT_EQ(e.x, smoke.x);
                EXPECT_EQ(e.y, smoke.y + 10);
            }
        }
        for (const auto& [type, n] : counts_of(lines[i]))
            if (!never.count(type)) {
                // A type that is counted but not listed reads as 0 here, so an instance missing
                // from the list fails.
                EXPECT_EQ(by_type[type], n) << "step " << i + 1 << ": " << type;
            }
    }
    // A smoke that was not seen leaves -1, which fails here too.
    EXPECT_GT(smoke_step, 65) << "the smoke never showed";
    EXPECT_GT(clone_step, smoke_step) << "the clone never showed after the smoke";

    const auto menu_trace = dir / "menu.jsonl";
    ASSERT_EQ(run_game("--headless --steps 5 --room rm_main_menu --trace " + menu_trace.string()).code, 0);
    for (const auto& line : read_lines(menu_trace)) {
        EXPECT_NE(line.find("\"effects\":[]"), std::string::npos) << line;
        // The room still has counted instances, so the empty list comes from leaving them out and
        // not from an empty room.
        EXPECT_FALSE(counts_of(line).empty());
    }
}
