// wenlo's four specials from payment to the end on both sides: the hit points they cost,
// the opponent's control taken and given back, the grey dimming raised and cleared, and
// every ink effect ended; then the ink effects one by one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/combat/hooks.h"
#include "core/globals.h"
#include "engine/colors.h"
#include "tests/wenlo_support.h"
#include "tests/support/special_run.h"
#include "tests/wenlo_support.h"

namespace {

using game::Side;
using wenlo_test::Duel;

struct Seen : testing_support::SpecialRun {
    bool dimmed = false;            // the dimming colour was grey while staged
    std::vector<std::string> made;  // effect kinds seen
};

// Steps until nothing of the side's special is left (at most `limit` steps).
Seen run_out(Duel& d, Side s, int limit = 400) {
    Seen seen;
    testing_support::run_special_out(d, s, seen, [&] { return d.running(s); }, limit, [&] {
        for (const char* k : wenlo_test::kEffects)
            if (d.exists(Duel::prefix(s) + k) && std::find(seen.made.begin(), seen.made.end(), k) == seen.made.end())
                seen.made.push_back(k);
    });
    seen.dimmed = seen.dim_colours.count(eng::kGrey) > 0;
    return seen;
}

TEST(WenloSpecials, EachSpecialFromPaymentToTheEndOnBothSides) {
    struct Case {
        int special;
        double gap[2];   // box gap at the start, player side and computer side
        double hp_lost;  // what the victim loses
        std::vector<std::string> made;
    };
    // Special 1's three special hitboxes cost 2000 each in the splash's first step; its fall
    // hitboxes only fell at its end. Specials 2 to 4 are made of fall hitboxes only: their
    // one fall hitbox costs the caster's special_damage to a standing victim. The splash
    // lands on the victim: the player's "a" of "sa" runs it back 30 px first.
    const Case cases[] = {
        {1, {21, 51}, 3 * 2000, {"wenlo_ink_splash"}},
        {2, {20, 20}, 2000, {"wenlo_ink_splash_2", "wenlo_lion", "big_ink_splash"}},
        {3, {20, 20}, 1200, {"wenlo_ink_splash_2", "wenlo_snake", "wenlo_snake_2", "grand_ink_splash"}},
        {4, {20, 20}, 3000, {"wenlo_ink_splash_2", "wenlo_lion", "wenlo_bird", "big_ink_splash", "grand_ink_splash"}},
        {4, {300, 300}, 3000, {"wenlo_ink_splash_2", "wenlo_lion", "wenlo_bird", "big_ink_splash", "grand_ink_splash"}},
    };
    for (Side s : {Side::player, Side::enemy}) {
        for (const Case& c : cases) {
            const double gap = c.gap[int(s)];
            SCOPED_TRACE(testing::Message() << "side " << int(s) << " special " << c.special << " gap " << gap);
            Duel d;
            d.place_enemy_ahead(gap);
            game::Fighter& a = d.side(s);
            game::Fighter& v = d.side(game::other(s));
            v.control = 1;
            const double cha = a.cha;
            d.start_special(s, c.special);
            EXPECT_DOUBLE_EQ(a.cha, cha - game::kSpecialCost[c.special]);
            // Special 1 leaves the opponent its control; the others take it at once.
            EXPECT_EQ(v.control, c.special == 1 ? 1 : 0);
            const Seen seen = run_out(d, s);
            ASSERT_LT(seen.steps, 400);
            EXPECT_DOUBLE_EQ(v.hp, 100000 - c.hp_lost);
            EXPECT_EQ(v.fall, 1) << "the last blow fells the victim";
            if (c.special != 1) { EXPECT_FALSE(seen.victim_freed); }
            EXPECT_EQ(v.control, 1);
            EXPECT_TRUE(seen.staged);
            EXPECT_TRUE(seen.dimmed);
            EXPECT_EQ(seen.max_alpha, 0);
            EXPECT_EQ(a.special_true, 0);
            EXPECT_EQ(a.can_att, 1);
            EXPECT_EQ(a.snd, 0);
            EXPECT_EQ(d.effects(s), 0);
            std::vector<std::string> made = seen.made, want = c.made;
            std::sort(made.begin(), made.end());
            std::sort(want.begin(), want.end());
            EXPECT_EQ(made, want);
        }
    }
}

TEST(WenloSpecials, StartAndPhaseTimingsAndSounds) {
    struct Case {
        int special;
        double first, last;   // start frames
        double damage;
        const char* phase;
        int phase_steps;      // steps the first phase runs (timer 5)
    };
    const Case cases[] = {
        {1, 32, 34, 2000, "special_1_1", 1},
        {2, 40, 45, 2000, "special_2_1", 10},
        {3, 40, 45, 1200, "special_3_1", 10},
        {4, 40, 45, 3000, "special_4_1", 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.special);
        Duel d;
        d.place_enemy_ahead(20);
        game::Fighter& a = *d.p();
        d.start_special(Side::player, c.special);
        // The start block: held, the buffer emptied, the damage and the grey dimming set.
        EXPECT_EQ(a.special_true, 1);
        EXPECT_EQ(a.animation_start, c.first);
        EXPECT_EQ(a.animation_final, c.last);
        EXPECT_EQ(a.special_damage, c.damage);
        EXPECT_EQ(a.special, "");
        EXPECT_EQ(d.g().color, eng::kGrey);
        EXPECT_TRUE(d.playing("snd_wenlo_urvan"));
        int steps = 0;
        while (a.flags.at(c.phase) == 0 && steps < 40) d.step(), ++steps;
        ASSERT_EQ(a.flags.at(c.phase), 1);
        EXPECT_DOUBLE_EQ(a.animation_current, c.last);
        int phase = 0, voices = 0;
        while (a.flags.at(c.phase) == 1 && phase < 40) {
            voices += d.started("snd_wenlo_vaskel_torple");
            d.step(), ++phase;
        }
        EXPECT_EQ(phase, c.phase_steps);
        EXPECT_EQ(voices, c.special == 1 ? 0 : 1);
    }
}

TEST(WenloSpecials, SplashAgainstAnOpponentInTheAirCostsNothingButStillFells) {
    Duel d;
    d.place_enemy_ahead(21);
    game::Fighter& v = *d.e();
    d.start_special(Side::player, 1);
    while (!d.exists("player_wenlo_ink_splash")) d.step();
    // The victim is lifted as the splash strikes; it falls back into the fall hitboxes.
    v.y -= 20;
    v.ground = 0;
    v.yspeed = -6;
    d.step();
    EXPECT_DOUBLE_EQ(v.hp, 100000);
    run_out(d, Side::player);
    EXPECT_DOUBLE_EQ(v.hp, 100000);
    EXPECT_EQ(v.fall, 1);
}

TEST(WenloSpecials, SnakeFindingTheOpponentDownLeavesNoCoilAndStillEnds) {
    for (Side s : {Side::player, Side::enemy}) {
        SCOPED_TRACE(int(s));
        Duel d;
        d.place_enemy_ahead(100);
        game::Fighter& a = d.side(s);
        game::Fighter& v = d.side(game::other(s));
        d.start_special(s, 3);
        v.fall = 1;  // knocked down before the snake arrives
        const Seen seen = run_out(d, s);
        EXPECT_EQ(std::count(seen.made.begin(), seen.made.end(), "wenlo_snake_2"), 0);
        EXPECT_DOUBLE_EQ(v.hp, 100000);
        EXPECT_EQ(v.control, 1);
        EXPECT_EQ(a.special_true, 0);
        EXPECT_EQ(d.effects(s), 0);
    }
}

TEST(WenloSpecials, ComputerWindDownWaitsForTheGroundThePlayersDoesNot) {
    for (Side s : {Side::player, Side::enemy}) {
        SCOPED_TRACE(int(s));
        Duel d;
        d.place_enemy_ahead(20);
        game::Fighter& a = d.side(s);
        d.start_special(s, 2);
        while (a.flags.at("special_2_2") == 0) d.step();
        a.y -= 60;  // lifted off the floor; it falls back within a few steps
        a.ground = 0;
        bool ended_in_air = false;
        int steps = 0;
        while (a.flags.at("special_2_2") == 1 && steps < 100) {
            d.step(), ++steps;
            if (a.flags.at("special_2_2") == 0 && a.ground == 0) ended_in_air = true;
            if (s == Side::enemy && a.ground == 0) { EXPECT_EQ(a.flags.at("special_2_2"), 1); }
        }
        EXPECT_LT(steps, 100);
        EXPECT_EQ(ended_in_air, s == Side::player);
        run_out(d, s);
        EXPECT_EQ(d.side(game::other(s)).control, 1);
        EXPECT_EQ(d.effects(s), 0);
    }
}

TEST(WenloSpecials, ADefeatInTheMiddleOfASpecialLiftsTheStagedState) {
    Duel d("wenlo", "wenlo", 0);
    d.place_enemy_ahead(20);
    game::Fighter& a = *d.p();
    d.start_special(Side::player, 3);
    while (a.flags.at("special_3_1") == 0) d.step();
    a.defeat = 1;
    d.step();
    EXPECT_EQ(a.special_true, 0);
    EXPECT_EQ(a.flags.at("special_3_1"), 1) << "its phases stop where they are";
}

}  // namespace
