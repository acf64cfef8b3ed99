// The match controller: the knock-out test and the return to character select.
#include <gtest/gtest.h>

#include "tests/support/duel.h"

namespace {

using testing_support::Duel;

TEST(CoreMatch, KnockOutDecidesAndReturnsAfter80DrawnFrames) {
    Duel f({.training = 0, .intro_done = false});
    f.until_control();
    f.e()->hp = 0;
    f.step();
    EXPECT_EQ(f.p()->victory, 1);
    EXPECT_EQ(f.e()->defeat, 1);
    EXPECT_EQ(f.p()->defeat, 0);
    EXPECT_EQ(f.p()->control, 0);
    EXPECT_EQ(f.e()->control, 0);
    EXPECT_EQ(f.g().start, 0);
    // The knock-out hold keeps the computer fighter without control every step.
    f.e()->control = 1;
    f.step();
    EXPECT_EQ(f.e()->control, 0);
    // The frame of the victory counts as the first of the 80.
    f.step(77);
    EXPECT_EQ(f.w().room_name(), "rm_training_field");
    f.step();
    EXPECT_EQ(f.w().room_name(), "rm_character_select");
}

TEST(CoreMatch, WinnerInASpecialHoldsTheDecision) {
    Duel f({.training = 0, .intro_done = false});
    f.until_control();
    f.p()->special_true = 1;
    f.e()->hp = 0;
    f.step(3);
    EXPECT_EQ(f.p()->victory, 0);
    EXPECT_EQ(f.g().start, 1);
    f.p()->special_true = 0;
    f.step();
    EXPECT_EQ(f.p()->victory, 1);
    EXPECT_EQ(f.e()->defeat, 1);
}

TEST(CoreMatch, BothOutInOneStepBothWinAndLose) {
    Duel f({.training = 0, .intro_done = false});
    f.until_control();
    f.p()->hp = 0;
    f.e()->hp = -300;
    f.step();
    for (game::Fighter* x : {f.p(), f.e()}) {
        EXPECT_EQ(x->victory, 1);
        EXPECT_EQ(x->defeat, 1);
        EXPECT_EQ(x->control, 0);
    }
    f.step(79);
    EXPECT_EQ(f.w().room_name(), "rm_character_select");
}

TEST(CoreMatch, ComputerWinsWhenThePlayerIsOut) {
    Duel f({.training = 0, .intro_done = false});
    f.until_control();
    f.p()->hp = 0;
    f.p()->fall = 1;  // the loser lies down: the winner shows its victory pose
    f.step(2);
    EXPECT_EQ(f.e()->victory, 1);
    EXPECT_EQ(f.p()->defeat, 1);
    EXPECT_DOUBLE_EQ(f.e()->animation_start, 79);
    // A knocked-out fighter never stands up.
    f.p()->standup = 1;
    f.step(30);
    EXPECT_EQ(f.p()->fall, 1);
}

TEST(CoreMatch, NoKnockOutInTraining) {
    Duel f({.intro_done = false});
    f.until_control();
    f.p()->hp = 0;
    f.step();
    EXPECT_EQ(f.e()->victory, 0);
    EXPECT_EQ(f.g().start, 1);
}

}  // namespace
