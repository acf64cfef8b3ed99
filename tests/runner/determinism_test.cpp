// Two headless runs with the same seed and input write byte-identical traces; a run with
// another seed must differ, or the comparison proves nothing.
#include <gtest/gtest.h>

#include "tests/runner/run_process.h"

using runner_test::read_lines;
using runner_test::run_game;
using runner_test::temp_dir;
using runner_test::write_file;

TEST(Determinism, SameSeedSameTraceOtherSeedDiffers) {
    const auto dir = temp_dir();
    // The player walks in, swings, guards and charges while the computer fights back.
    write_file(dir / "fight_input.txt",
               "60 key 39 down\n90 key 39 up\n95 key 90 down\n96 key 90 up\n100 key 90 down\n101 key 90 up\n"
               "200 key 40 down\n260 key 40 up\n300 key 88 down\n360 key 88 up\n400 key 38 down\n402 key 38 up\n");
    auto run = [&](int seed, const std::string& name) {
        const auto trace = dir / name;
        const auto r = run_game("--headless --steps 900 --room rm_training_field --training 0 --seed " +
                                std::to_string(seed) + " --input " + (dir / "fight_input.txt").string() +
                                " --trace " + trace.string());
        EXPECT_EQ(r.code, 0) << r.err;
        return read_lines(trace);
    };
    const auto a = run(11, "a.jsonl");
    const auto b = run(11, "b.jsonl");
    const auto c = run(12, "c.jsonl");
    ASSERT_EQ(a.size(), 900u);
    EXPECT_TRUE(a == b) << "the same seed and input must repeat the run exactly";
    EXPECT_FALSE(a == c) << "a run with another seed must differ where the computer draws random numbers";
}
