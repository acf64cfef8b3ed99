// Start flags that a smoke clears before their special has run: the opponent's control
// that the payment took and what the start phase raised come back, unless another special
// of the same fighter still holds them.
#include <gtest/gtest.h>

#include "core/combat/specials.h"
#include "core/combat/start_flags.h"
#include "core/globals.h"
#include "engine/keys.h"
#include "tests/support/duel.h"

namespace {

using testing_support::Duel;
using game::Fighter;
using game::Side;

Fighter& caster(Duel& d, Side s) { return s == Side::player ? *d.p() : *d.e(); }
Fighter& target(Duel& d, Side s) { return s == Side::player ? *d.e() : *d.p(); }

// Pays special n by the game's own payment of the side: the key handler's or the
// computer's special start.
void pay(Duel& d, Side s, int n) { d.pay(s, n); }

// Steps until the side's smoke appears (at most `limit` steps); answers whether it did.
bool until_smoke(Duel& d, Side s, int limit = 40) {
    const std::string smoke = s == Side::player ? "player_smoke" : "enemy_smoke";
    for (int i = 0; i < limit; ++i) {
        if (d.count(smoke) > 0) return true;
        d.step();
    }
    return d.count(smoke) > 0;
}

// Played as a person plays it: the clone keyed on the ground, a jump during its start
// phase, the orb rush keyed in the air. Both wait for the ground; on landing they run the
// same start frames, and the clone's smoke clears the orb rush before it ran.
TEST(CombatStartFlags, OrbRushKeyedInTheAirAndClearedByTheClonesSmokeGivesControlBack) {
    Duel d;
    Fighter& a = *d.p();
    d.type("sa");
    d.press(eng::kKeyZ);
    ASSERT_EQ(a.special_1, 1);
    while (a.combo != 0) d.step();  // the key's cue swing ends before the jump
    d.press(eng::kKeyUp);
    ASSERT_EQ(a.ground, 0);
    d.step(11);  // the jump's arrow empties the buffer 10 steps after it
    d.type("sd");
    d.press(eng::kKeyZ);
    ASSERT_EQ(a.special_2, 1) << "paid in the air";
    ASSERT_EQ(a.ground, 0);
    ASSERT_EQ(d.e()->control, 0);
    ASSERT_TRUE(until_smoke(d, Side::player));
    d.step();
    EXPECT_EQ(a.special_2, 0);
    EXPECT_EQ(d.e()->control, 1) << "the opponent gets its control back";
    EXPECT_EQ(a.can_att, 1) << "the orb rush's start no longer holds the fighter";
    d.step(20);
    EXPECT_EQ(d.e()->control, 1);
    d.press(eng::kKeyZ);
    EXPECT_EQ(a.combo, 1) << "the fighter swings again";
}

// The computer pays the clone and the orb rush a few steps apart, as its decisions may:
// both starts play the same frames, and the clone's smoke clears the orb rush.
TEST(CombatStartFlags, ComputersOrbRushClearedByItsClonesSmokeGivesThePlayerControlBack) {
    Duel d;
    Fighter& a = *d.e();
    pay(d, Side::enemy, 1);
    d.step(3);
    pay(d, Side::enemy, 2);
    ASSERT_TRUE(until_smoke(d, Side::enemy));
    d.step();
    EXPECT_EQ(a.special_2, 0);
    EXPECT_EQ(d.p()->control, 1);
    EXPECT_EQ(a.can_att, 1);
    d.step(60);
    EXPECT_EQ(d.p()->control, 1);
}

// Each row pays the listed specials on one side and lets some steps of their start phases
// run (0: none, the flags are still waiting), then makes a smoke of that side by hand.
TEST(CombatStartFlags, WhatASmokeGivesBackAndWhatAnotherSpecialStillHolds) {
    struct Case {
        const char* what;
        Side side;
        std::vector<int> paid;
        int steps_before;          // steps of the start phases before the smoke
        const char* running_phase; // a phase of another special that runs, "" none
        bool control_back;         // the opponent's control right after the smoke
    };
    const Case cases[] = {
        {"a waiting orb rush", Side::player, {2}, 0, "", true},
        {"an orb rush that started", Side::player, {2}, 3, "", true},
        {"the barrage that started", Side::player, {4}, 3, "", true},
        {"a claw rush still waits (the player's smoke leaves it)", Side::player, {2, 3}, 0, "", false},
        {"the computer's claw rush (its smoke clears it too)", Side::enemy, {3}, 0, "", true},
        {"the computer's orb rush beside a claw rush that started", Side::enemy, {2, 3}, 3, "", true},
        {"a phase of another special runs", Side::player, {2}, 0, "special_3_1", false},
        {"the computer's orb rush while its barrage gathers", Side::enemy, {2}, 0, "special_4_1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Duel d;
        d.place_enemy_ahead(300);
        Fighter& a = caster(d, c.side);
        Fighter& v = target(d, c.side);
        for (int n : c.paid) pay(d, c.side, n);
        if (*c.running_phase) a.flags.at(c.running_phase) = 1;
        d.step(c.steps_before);
        ASSERT_EQ(v.control, 0);
        d.w().create(c.side == Side::player ? "player_smoke" : "enemy_smoke", a.x, a.y - 10);
        d.step();
        EXPECT_EQ(v.control, c.control_back ? 1 : 0);
    }
}

// While another special holds the control, the dropped one leaves it to that special's end.
TEST(CombatStartFlags, TheSpecialThatStillHoldsTheControlGivesItBackAtItsEnd) {
    Duel d;
    d.place_enemy_ahead(300);
    Fighter& a = *d.p();
    pay(d, Side::player, 2);
    pay(d, Side::player, 3);
    d.w().create("player_smoke", a.x, a.y - 10);
    d.step();
    EXPECT_EQ(d.e()->control, 0);
    EXPECT_EQ(a.special_3, 1);
    int steps = 0;
    while ((a.special_3 == 1 || a.special_true == 1 || d.pflag("special_3_1") == 1 || d.pflag("special_3_2") == 1) &&
           steps < 200)
        d.step(), ++steps;
    EXPECT_LT(steps, 200);
    EXPECT_EQ(d.e()->control, 1);
}

// What a start phase raised in the steps it ran is lifted with the drop: the staged state
// of the computer's claw rush, the shake of the barrage, the fighter held from swinging.
TEST(CombatStartFlags, WhatTheDroppedStartPhaseRaisedIsLifted) {
    struct Case {
        Side side;
        int special;
    };
    for (const Case c : {Case{Side::enemy, 3}, Case{Side::player, 4}, Case{Side::enemy, 4}, Case{Side::player, 2}}) {
        SCOPED_TRACE(std::to_string(int(c.side)) + " special " + std::to_string(c.special));
        Duel d;
        d.place_enemy_ahead(300);
        Fighter& a = caster(d, c.side);
        pay(d, c.side, c.special);
        d.step(3);
        ASSERT_EQ(a.can_att, 0);
        ASSERT_TRUE(a.special_true == 1 || a.cam_shake == 1 || c.special == 2);
        d.w().create(c.side == Side::player ? "player_smoke" : "enemy_smoke", a.x, a.y - 10);
        d.step();
        EXPECT_EQ(a.special_true, 0);
        EXPECT_EQ(a.cam_shake, 0);
        EXPECT_EQ(a.can_att, 1);
        EXPECT_EQ(target(d, c.side).control, 1);
    }
}

// A decided match: the match controller has taken both controls, and a smoke of the
// defeated side gives the winner nothing back.
TEST(CombatStartFlags, ADecidedMatchGivesNoControlBack) {
    Duel d;
    Fighter& a = *d.e();
    pay(d, Side::enemy, 2);
    a.defeat = 1;
    d.p()->victory = 1;
    d.w().create("enemy_smoke", a.x, a.y - 10);
    d.step(3);
    EXPECT_EQ(d.p()->control, 0);
}

}  // namespace
