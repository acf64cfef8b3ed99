// kelmor's four specials from payment to the end on both sides: the hit points they
// cost, the opponent's control taken and given back, the tint and the dimming raised and
// cleared, and every effect object ended.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/combat/hooks.h"
#include "core/globals.h"
#include "engine/colors.h"
#include "engine/keys.h"
#include "tests/kelmor_support.h"
#include "tests/support/special_run.h"

namespace {

using game::Side;
using kelmor_test::Duel;

using Seen = testing_support::SpecialRun;

// Steps until nothing of the side's special is left (at most `limit` steps).
Seen run_out(Duel& d, Side s, int limit = 400) {
    Seen seen;
    testing_support::run_special_out(d, s, seen, [&] { return d.running(s); }, limit);
    return seen;
}

TEST(KelmorSpecials, EachSpecialFromPaymentToTheEndOnBothSides) {
    struct Case {
        int special;
        double gap;       // box gap at the start
        double hp_lost;   // what the victim loses
        double alpha;     // highest tint
        int colour;       // tint colour (-1: no tint)
        bool shakes;
    };
    // 1: made of fall hitboxes only: the breath's first fall hitbox costs special_damage 500.
    // 2: five steps of rush contact at 2000; the finisher fells at no cost.
    // 3: 35 steps of flames at 500; the closing fall hitbox costs nothing.
    // 4: made of fall hitboxes only: the light's fall hitbox costs 2000.
    const Case cases[] = {
        {1, 20, 500, 0, -1, false},
        {2, 20, 5 * 2000, 0, -1, false},
        {2, 110, 6 * 2000, 0, -1, false},  // exactly at the reach: snaps at once, one step at frame 54
        {3, 20, 35 * 500, 0.1, eng::kRed, false},
        {4, 20, 2000, 0.1, eng::kBlue, true},
    };
    for (Side s : {Side::player, Side::enemy}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "side " << int(s) << " special " << c.special << " gap " << c.gap);
            Duel d;
            d.place_enemy_ahead(c.gap);
            game::Fighter& a = d.side(s);
            game::Fighter& v = d.side(game::other(s));
            v.control = 1;
            const double cha = a.cha;
            d.start_special(s, c.special);
            EXPECT_DOUBLE_EQ(a.cha, cha - game::kSpecialCost[c.special]);
            // The computer's special 1 leaves the player its control.
            EXPECT_EQ(v.control, s == Side::enemy && c.special == 1 ? 1 : 0);
            const Seen seen = run_out(d, s);
            ASSERT_LT(seen.steps, 400);
            EXPECT_DOUBLE_EQ(v.hp, 100000 - c.hp_lost);
            EXPECT_EQ(v.fall, 1) << "the last blow fells the victim";
            EXPECT_FALSE(seen.victim_freed && !(s == Side::enemy && c.special == 1));
            EXPECT_EQ(v.control, 1);
            EXPECT_TRUE(seen.staged);
            EXPECT_EQ(a.special_true, 0);
            EXPECT_EQ(a.can_att, 1);
            EXPECT_EQ(d.g().special_alpha, 0);
            EXPECT_NEAR(seen.max_alpha, c.alpha, 1e-9);
            if (c.colour >= 0) {
                EXPECT_EQ(seen.tint_colour, c.colour);
            }
            EXPECT_EQ(seen.shook, c.shakes);
            EXPECT_EQ(d.effects(s), 0);
            EXPECT_EQ(d.g().color, 0);
        }
    }
}

TEST(KelmorSpecials, BreathLeavesTheDimmingAsTheLastSpecialSetIt) {
    Duel d;
    d.place_enemy_ahead(20);
    d.g().color = eng::kGrey;
    d.start_special(Side::player, 1);
    run_out(d, Side::player);
    EXPECT_EQ(d.g().color, eng::kGrey);
}

TEST(KelmorSpecials, RushFromAfarRunsThenSnapsAndStrikes) {
    for (Side s : {Side::player, Side::enemy}) {
        Duel d;
        d.place_enemy_ahead(300);
        game::Fighter& a = d.side(s);
        game::Fighter& v = d.side(game::other(s));
        d.start_special(s, 2);
        while (a.flags.at("special_2_2") == 0) d.step();
        EXPECT_DOUBLE_EQ(a.xspeed, 110 * a.facing());
        EXPECT_EQ(a.animation_start, 53);
        int runs = 0;
        while (d.w().distance(a, d.w().type(v.is_player() ? "player_pa" : "enemy_pa")) > 35 && runs < 10) d.step(), ++runs;
        EXPECT_LT(runs, 10);
        EXPECT_DOUBLE_EQ(std::abs(a.x - v.x), 35) << "snapped 35 px from the opponent's x";
        run_out(d, s);
        EXPECT_LT(v.hp, 100000);
        EXPECT_EQ(v.control, 1);
    }
}

TEST(KelmorSpecials, BeastSinksHoversAndLeavesAndTheLightEndsTheSpecial) {
    Duel d;
    d.place_enemy_ahead(20);
    game::Fighter& a = *d.p();
    game::Fighter& v = *d.e();
    v.control = 1;
    d.start_special(Side::player, 4);
    while (a.flags.at("special_4_1") == 0) d.step();
    eng::Instance* beast = d.first("player_kelmor_daskel");
    ASSERT_NE(beast, nullptr);
    EXPECT_DOUBLE_EQ(beast->x, a.x - 30 * a.facing());
    EXPECT_DOUBLE_EQ(beast->y, a.y - 350);
    EXPECT_NEAR(beast->xscale, a.facing(), 1e-9);  // drawn at 0.7 x facing by its spec scale
    d.step(27);
    EXPECT_DOUBLE_EQ(beast->y, 245);
    d.step(10);
    EXPECT_DOUBLE_EQ(beast->y, 245) << "hovers through the summon";
    while (a.flags.at("special_4_2") == 0) d.step();
    EXPECT_DOUBLE_EQ(beast->y, 245 - 80);
    // The strike: the light at the opponent, the shake to the end of the strike.
    while (!d.exists("player_kelmor_light")) d.step();
    EXPECT_DOUBLE_EQ(d.first("player_kelmor_light")->x, v.x);
    while (a.flags.at("special_4_2") == 1) {
        EXPECT_EQ(a.cam_shake, 1);
        d.step();
    }
    EXPECT_EQ(a.cam_shake, 0);
    EXPECT_FALSE(d.exists("player_kelmor_daskel"));
    // Until the light ends, kelmor idles staged under the blue tint and cannot walk.
    ASSERT_TRUE(d.exists("player_kelmor_light"));
    const double x = a.x;
    d.key_down(eng::kKeyLeft);
    while (d.exists("player_kelmor_light")) {
        EXPECT_EQ(a.special_true, 1);
        EXPECT_NEAR(d.g().special_alpha, 0.1, 1e-9);
        EXPECT_EQ(d.g().special_color, eng::kBlue);
        EXPECT_EQ(v.control, 0);
        d.step();
    }
    d.key_up(eng::kKeyLeft);
    EXPECT_DOUBLE_EQ(a.x, x);
    EXPECT_EQ(a.special_true, 0);
    EXPECT_EQ(d.g().special_alpha, 0);
    EXPECT_EQ(v.control, 1);
}

TEST(KelmorSpecials, BreathStrikesThreeFallHitboxesOnceAndCostsOnce) {
    Duel d;
    d.place_enemy_ahead(20);
    d.start_special(Side::player, 1);
    while (!d.exists("player_kelmor_mulven")) d.step();
    int steps = 0, boxes = 0;
    while (d.exists("player_kelmor_mulven")) {
        d.step(), ++steps;
        boxes = std::max(boxes, d.count("player_fall_hitbox"));
    }
    EXPECT_EQ(steps, 13);
    EXPECT_EQ(boxes, 3);
    EXPECT_DOUBLE_EQ(d.e()->hp, 100000 - 500);
    EXPECT_EQ(d.e()->fall, 1);
}

TEST(KelmorSpecials, ComputerPhasesPauseOffTheGroundOrCharging) {
    Duel d;
    d.place_enemy_ahead(20);
    game::Fighter& a = *d.e();
    d.start_special(Side::enemy, 3);
    while (a.flags.at("special_3_1") == 0) d.step();
    d.step(2);
    const double hp = d.p()->hp;
    // Lifted off the floor: the burn does nothing, the flames keep burning the player.
    a.y -= 60;
    a.ground = 0;
    a.yspeed = 0;
    d.step();
    EXPECT_EQ(a.flags.at("special_3_1"), 1);
    EXPECT_LT(d.p()->hp, hp);
    Seen seen = run_out(d, Side::enemy);
    EXPECT_LT(seen.steps, 400);
    EXPECT_EQ(d.p()->control, 1);
    EXPECT_EQ(d.effects(Side::enemy), 0);
}

// A knock-out of kelmor in the middle of a staged special: its phases stop, but the
// staged state, the tint, the shake and the flames do not outlast the fight's end.
TEST(KelmorSpecials, DefeatMidSpecialLiftsTheStagedStateAndPutsOutTheFlames) {
    struct Case {
        int special;
        const char* phase;  // the phase in which the computer kelmor falls to 0 hit points
    };
    const Case cases[] = {{1, "special_1_1"}, {3, "special_3_1"}, {3, "special_3_2"}, {4, "special_4_1"}, {4, "special_4_2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phase);
        Duel d("tavrin", "kelmor", 0);
        d.place_enemy_ahead(20);
        game::Fighter& a = *d.e();
        game::Fighter& v = *d.p();
        d.start_special(Side::enemy, c.special);
        while (a.flags.at(c.phase) == 0) d.step();
        a.hp = 0;  // as a blow landed in this step would leave it
        d.step(2);
        EXPECT_EQ(a.defeat, 1);
        EXPECT_EQ(v.victory, 1);
        d.step();
        EXPECT_EQ(a.special_true, 0);
        EXPECT_EQ(a.cam_shake, 0);
        EXPECT_EQ(d.g().special_alpha, 0);
        EXPECT_FALSE(d.exists("enemy_kelmor_brelloc"));
        const double hp = v.hp;
        d.step(75);  // to just before the return to character select
        // (The breath, a one-shot, still lands when it reaches its last frame.)
        if (c.special != 1) {
            EXPECT_DOUBLE_EQ(v.hp, hp) << "the winner is not burnt";
        }
        EXPECT_EQ(d.effects(Side::enemy), 0) << "the beast and the light end on their own";
        EXPECT_EQ(a.special_true, 0);
    }
}

}  // namespace

namespace {

// Felled in the middle of a special (by a blow that was already on its way), kelmor
// goes on with its phases, which do not look at `fall`, ends the special, gives the
// opponent its control back and stands up afterwards.
TEST(KelmorSpecials, FelledMidSpecialStillEndsItAndStandsUp) {
    struct Case {
        Side side;
        int special;
        const char* phase;
    };
    const Case cases[] = {{Side::enemy, 1, "special_1_1"}, {Side::player, 4, "special_4_1"},
                          {Side::player, 3, "special_3_2"}, {Side::enemy, 2, "special_2_3"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phase);
        Duel d;
        d.place_enemy_ahead(20);
        game::Fighter& a = d.side(c.side);
        game::Fighter& v = d.side(game::other(c.side));
        v.control = 1;
        d.start_special(c.side, c.special);
        while (a.flags.at(c.phase) == 0) d.step();
        game::Hitbox& blow = game::make_hitbox(v.side, game::HitKind::fall, a.x, a.y, v.facing(), 20, 10);
        game::hurt_by(a, blow);  // its collision event
        blow.destroy();
        ASSERT_EQ(a.fall, 1);
        int steps = 0;
        while (d.running(c.side) && steps < 400) d.step(), ++steps;
        EXPECT_LT(steps, 400);
        EXPECT_EQ(a.special_true, 0);
        EXPECT_EQ(v.control, 1);
        EXPECT_EQ(d.g().special_alpha, 0);
        for (int i = 0; i < 200 && a.fall == 1; ++i) d.step();
        EXPECT_EQ(a.fall, 0) << "stands up";
    }
}

}  // namespace
