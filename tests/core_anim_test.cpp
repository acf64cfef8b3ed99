// The frame-range animation: the order of anim_check and its tolerance.
#include <gtest/gtest.h>

#include "core/anim.h"

namespace {

struct Anim {
    double animation_start = 0, animation_final = 0, animation_speed = 0, animation_current = 0;
};

// Steps an animation n times with the range chosen every step, as Step code does.
Anim run(double current, double start, double final, double speed, int steps) {
    Anim a;
    a.animation_current = current;
    for (int i = 0; i < steps; ++i) {
        game::anim_numbs(a, start, final, speed);
        game::anim_check(a);
    }
    return a;
}

TEST(CoreAnim, EntersRangeOnFirstFramePlusSpeed) {
    // Range 13-16 at 0.5 chosen while the counter is below: 13.5, then 14.0.
    Anim a = run(0, 13, 16, 0.5, 1);
    EXPECT_DOUBLE_EQ(a.animation_current, 13.5);
    EXPECT_FALSE(game::at_frame(a, 13));
    a = run(0, 13, 16, 0.5, 2);
    EXPECT_TRUE(game::at_frame(a, 14));
    // From above as well.
    a = run(50, 13, 16, 0.5, 1);
    EXPECT_DOUBLE_EQ(a.animation_current, 13.5);
}

TEST(CoreAnim, ToleranceOfAccumulatedSteps) {
    // 46 + ten steps of 0.3 compares equal to 49 although it draws frame 48.
    Anim a = run(0, 46, 49, 0.3, 10);
    EXPECT_NE(a.animation_current, 49.0);
    EXPECT_TRUE(game::at_frame(a, 49));
    EXPECT_EQ(game::drawn_frame(a.animation_current), 48);

    // 79 + five steps of 0.4 is not above 81: held at 81, it never wraps to 79.
    a = run(0, 79, 81, 0.4, 5);
    EXPECT_TRUE(game::at_frame(a, 81));
    for (int i = 0; i < 5; ++i) {
        game::anim_numbs(a, 79, 81, 0);
        game::anim_check(a);
    }
    EXPECT_TRUE(game::at_frame(a, 81));
}

TEST(CoreAnim, RunsPastTheLastFrameOnceThenWraps) {
    // A counter not held shows its whole part past the last frame, then wraps.
    Anim a;
    a.animation_current = 49.0;
    game::anim_numbs(a, 46, 49, 0.3);
    game::anim_check(a);
    EXPECT_NEAR(a.animation_current, 49.3, 1e-9);
    EXPECT_EQ(game::drawn_frame(a.animation_current), 49);
    game::anim_check(a);
    EXPECT_NEAR(a.animation_current, 46.3, 1e-9);
    // A speed-0 range entered from outside shows its first frame and stays there.
    a = run(3, 12, 12, 0, 4);
    EXPECT_DOUBLE_EQ(a.animation_current, 12);
}

}  // namespace
