// jeskel's four specials from payment to the end on both sides: the hit points they cost,
// the opponent's control taken and given back, the dimming, the tint and the camera
// shake raised and cleared, the teleports, the aerial orb's suspended gravity and every
// effect object ended.
#include <gtest/gtest.h>

#include <cmath>

#include "core/globals.h"
#include "engine/colors.h"
#include "engine/keys.h"
#include "tests/jeskel_support.h"
#include "tests/support/special_run.h"

namespace {

using game::Fighter;
using game::Side;
using jeskel_test::JeskelFight;

struct Seen : testing_support::SpecialRun {
    double highest_tint = 0;  // the highest full-room tint
};

// Steps until nothing of the side's special is left (at most `limit` steps).
Seen run_out(JeskelFight& d, Side s, int limit = 400) {
    Seen seen;
    testing_support::run_special_out(d, s, seen, [&] { return d.running(s); }, limit);
    seen.highest_tint = seen.max_alpha;
    return seen;
}

TEST(JeskelSpecials, EachSpecialFromPaymentToTheEndOnBothSides) {
    struct Case {
        int special;
        double gap;      // box gap at the start
        double hp_lost;  // what the victim loses
        bool shakes;
        bool lifts;      // the caster hangs at y 375
    };
    // 1: made of fall hitboxes only: the mark's fall hitbox costs special_damage 200.
    // 2: seven steps of grinding at 1000 (one on frames 46, then 46.5 to 49); the finisher
    //    fells at no cost.
    // 3: thirteen steps of the orb at 1000 (frames 63 to 69); the finisher costs nothing.
    // 4: the binding from its fifth step to the cut's end, 56 steps at 500; the last fall
    //    hitbox costs nothing.
    const Case cases[] = {
        {1, 20, 200, false, false},
        {2, 20, 7 * 1000, false, false},
        {2, 300, 7 * 1000, false, false},  // teleports in at once
        {2, 110, 8 * 1000, false, false},  // exactly at the reach: the near branch, one step on 44-46 first
        {3, 20, 13 * 1000, false, true},
        {3, 60, 13 * 1000, false, true},   // between 35 and 110 px: teleports, then strikes
        {3, 300, 13 * 1000, false, true},
        {4, 20, 56 * 500, true, false},
    };
    for (Side s : {Side::player, Side::enemy}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "side " << int(s) << " special " << c.special << " gap " << c.gap);
            JeskelFight d;
            d.place_enemy_ahead(c.gap);
            Fighter& a = d.side(s);
            Fighter& v = d.side(game::other(s));
            v.control = 1;
            const double cha = a.cha, floor_y = a.y;
            d.start_special(s, c.special);
            EXPECT_DOUBLE_EQ(a.cha, cha - game::kSpecialCost[c.special]);
            EXPECT_EQ(v.control, c.special == 1 ? 1 : 0) << "special 1 leaves the opponent its control";
            const Seen seen = run_out(d, s);
            ASSERT_LT(seen.steps, 400);
            EXPECT_DOUBLE_EQ(v.hp, 100000 - c.hp_lost);
            EXPECT_EQ(v.fall, 1) << "the last blow fells the victim";
            EXPECT_TRUE(seen.staged);
            EXPECT_EQ(seen.victim_freed, c.special == 1);
            EXPECT_EQ(v.control, 1);
            EXPECT_EQ(a.special_true, 0);
            EXPECT_EQ(a.can_att, 1);
            EXPECT_EQ(a.cam_shake, 0);
            EXPECT_EQ(seen.shook, c.shakes);
            EXPECT_EQ(seen.highest_tint, 0) << "no special of jeskel raises the tint";
            EXPECT_EQ(d.g().special_color, eng::kWhite);
            EXPECT_EQ(d.g().color, 0);
            EXPECT_EQ(d.effects(s), 0);
            EXPECT_EQ(seen.lowest_y < floor_y - 50, c.lifts);
            // Back on the floor by gravity.
            d.step(10);
            EXPECT_DOUBLE_EQ(a.y, floor_y);
            EXPECT_EQ(a.ground, 1);
        }
    }
}

}  // namespace

namespace {

TEST(JeskelSpecials, MarkFollowsTheFreeOpponentAndFellsItWhereItNowStands) {
    JeskelFight d;
    d.place_enemy_ahead(20);
    Fighter& a = *d.p();
    Fighter& v = *d.e();
    v.control = 1;
    d.start_special(Side::player, 1);
    while (!d.exists("player_jeskel_kestvel")) d.step();
    const double mark_x = v.x, mark_y = v.y - 17;
    EXPECT_DOUBLE_EQ(d.first("player_jeskel_kestvel")->x, mark_x);
    EXPECT_DOUBLE_EQ(d.first("player_jeskel_kestvel")->y, mark_y);
    int life = 0, rings = 0;
    double hit_x = 0, hit_y = 0;
    while (d.exists("player_jeskel_kestvel")) {
        eng::Instance* mark = d.first("player_jeskel_kestvel");
        EXPECT_DOUBLE_EQ(mark->x, mark_x) << "the mark stays where it was made";
        // The opponent keeps its control and walks off; jeskel keeps beside it.
        v.x = v.xprevious = v.x + 2;
        d.step(), ++life;
        rings += d.started("snd_combo_3");
        if (eng::Instance* h = d.first("player_fall_hitbox")) hit_x = h->x, hit_y = h->y;
        if (a.flags.at("special_1_1") == 1) {
            EXPECT_DOUBLE_EQ(a.x, v.x - 45 * a.facing());
        }
        EXPECT_EQ(v.control, 1);
    }
    EXPECT_EQ(life, 29);
    EXPECT_EQ(rings, 4) << "10 steps after it appears, then every 5";
    EXPECT_DOUBLE_EQ(hit_x, mark_x + 2 * life);
    EXPECT_DOUBLE_EQ(hit_y, mark_y);
    EXPECT_EQ(v.fall, 1);
    int marks_again = 0;
    while (d.running(Side::player)) {
        d.step();
        marks_again += d.count("player_jeskel_kestvel");
    }
    EXPECT_EQ(marks_again, 0) << "the phase hands on before a second mark";
    EXPECT_EQ(v.control, 1);
}

TEST(JeskelSpecials, AerialOrbHangsOnlyWhileStrikingThenDropsAndLands) {
    for (Side s : {Side::player, Side::enemy}) {
        SCOPED_TRACE(int(s));
        JeskelFight d;
        d.place_enemy_ahead(60);  // between the strike band and the reach
        Fighter& a = d.side(s);
        Fighter& v = d.side(game::other(s));
        const double floor_y = a.y;
        d.start_special(s, 3);
        while (a.flags.at("special_3_2") == 0) d.step();
        // The first step of the phase only teleports beside the opponent.
        EXPECT_DOUBLE_EQ(a.y, floor_y);
        EXPECT_DOUBLE_EQ(a.animation_start, 62);
        EXPECT_DOUBLE_EQ(a.x, v.x - 35 * a.facing());
        int hung = 0;
        while (a.flags.at("special_3_2") == 1 || a.flags.at("special_3_3") == 1) {
            d.step();
            if (a.flags.at("special_3_2") == 1 || a.flags.at("special_3_3") == 1) {
                EXPECT_DOUBLE_EQ(a.y, 375);
                EXPECT_EQ(a.ground, 1) << "still counts as standing";
                EXPECT_EQ(a.yspeed, 0);
                ++hung;
            }
        }
        EXPECT_EQ(hung, 13 + 9) << "thirteen strikes, then 70.5 to 74.5 of the drop";
        EXPECT_DOUBLE_EQ(a.y, 432);
        d.step(5);
        EXPECT_DOUBLE_EQ(a.y, floor_y);
        EXPECT_EQ(v.control, 1);
    }
}

TEST(JeskelSpecials, SealHoldsOneFigureOneBindingAndSixGlowsUntilItsCut) {
    for (Side s : {Side::player, Side::enemy}) {
        SCOPED_TRACE(int(s));
        JeskelFight d;
        d.place_enemy_ahead(20);
        Fighter& a = d.side(s);
        Fighter& v = d.side(game::other(s));
        const std::string pre = s == Side::player ? "player_" : "enemy_";
        d.g().special_alpha = 0.5;  // whatever the tint was, the seal ends it at 0
        d.start_special(s, 4);
        while (!d.exists(pre + "jeskel_norvel_glessen_1")) {
            d.step();
            EXPECT_EQ(a.cam_shake, 1);
        }
        EXPECT_DOUBLE_EQ(a.x, v.x - 55 * a.facing());
        eng::Instance* fig = d.first(pre + "jeskel_norvel_glessen_1");
        EXPECT_DOUBLE_EQ(fig->x, a.x);
        EXPECT_DOUBLE_EQ(fig->y, a.y - 100);
        EXPECT_DOUBLE_EQ(fig->xscale, 0.8 * a.facing());
        EXPECT_EQ(d.count(pre + "jeskel_norvel_glessen_2"), 6);
        const double glow_spots[6][2] = {{-70, 20}, {50, 20}, {-120, 140}, {100, 140}, {-70, 170}, {50, 170}};
        int k = 0;
        d.w().each(d.w().type(pre + "jeskel_norvel_glessen_2"), [&](eng::Instance& g) {
            EXPECT_DOUBLE_EQ(g.x, a.x + glow_spots[k][0] * a.facing()) << k;
            EXPECT_DOUBLE_EQ(g.y, a.y - glow_spots[k][1]) << k;
            ++k;
        });
        int step = 0, binding_at = 0, first_loss = 0, end_at = 0;
        const double hp = v.hp;
        while (d.running(s) && step < 200) {
            d.step(), ++step;
            if (!binding_at && d.exists(pre + "jeskel_norvel_glessen_3")) {
                binding_at = step;
                eng::Instance* b = d.first(pre + "jeskel_norvel_glessen_3");
                EXPECT_DOUBLE_EQ(b->x, a.x + 40 * a.facing());
                EXPECT_DOUBLE_EQ(b->y, a.y - 10);
            }
            if (!first_loss && v.hp < hp) first_loss = step;
            if (a.special_true == 1) {
                EXPECT_EQ(d.count(pre + "jeskel_norvel_glessen_1"), 1);
                EXPECT_EQ(d.count(pre + "jeskel_norvel_glessen_2"), 6);
                EXPECT_LE(d.count(pre + "jeskel_norvel_glessen_3"), 1);
                EXPECT_EQ(a.cam_shake, 1);
                EXPECT_EQ(v.control, 0);
            } else if (!end_at) {
                end_at = step;
                EXPECT_EQ(d.effects(s), 0) << "all removed at once";
            }
        }
        EXPECT_EQ(binding_at, 10);
        EXPECT_EQ(first_loss, 15) << "the binding's fifth step";
        EXPECT_EQ(end_at, 71) << "the cut 60 steps after the figure, then 10 steps to its frame 5";
        EXPECT_EQ(d.g().special_alpha, 0);
        EXPECT_EQ(a.cam_shake, 0);
        EXPECT_EQ(v.fall, 1);
        EXPECT_EQ(v.control, 1);
    }
}

TEST(JeskelSpecials, OrbsSpareAFelledOpponentAndEndWithoutTheFinisher) {
    for (Side s : {Side::player, Side::enemy}) {
        for (int n : {2, 3, 4}) {
            SCOPED_TRACE(testing::Message() << "side " << int(s) << " special " << n);
            JeskelFight d;
            d.place_enemy_ahead(20);
            Fighter& v = d.side(game::other(s));
            v.fall = 1;       // lying down, and kept down
            v.timer[8] = -1;
            d.start_special(s, n);
            int finishers = 0, steps = 0;
            while (d.running(s) && steps < 400) {
                d.step(), ++steps;
                finishers += d.count(game::side_type(s, "fall_hitbox"));
            }
            EXPECT_LT(steps, 400);
            EXPECT_DOUBLE_EQ(v.hp, 100000);
            EXPECT_EQ(finishers, n == 4 ? 1 : 0) << "only the seal's end strikes whatever the stagger";
            EXPECT_EQ(v.control, 1);
        }
    }
}

TEST(JeskelSpecials, StartTypedInTheAirWaitsForTheLanding) {
    JeskelFight d;
    d.place_enemy_ahead(20);
    Fighter& a = *d.p();
    Fighter& v = *d.e();
    v.control = 1;
    d.press(eng::kKeyUp);
    d.step(10);  // the buffer forgets the jump
    d.start_special(Side::player, 2);
    ASSERT_EQ(a.ground, 0);
    EXPECT_EQ(a.special_2, 1);
    EXPECT_EQ(v.control, 0);
    while (a.ground == 0) {
        EXPECT_EQ(a.special_2, 1);
        EXPECT_EQ(a.special_true, 0);
        d.step();
    }
    const Seen seen = run_out(d, Side::player);
    EXPECT_LT(seen.steps, 400);
    EXPECT_LT(v.hp, 100000);
    EXPECT_EQ(v.control, 1);
}

// A jeskel felled in the middle of a special (its hit points gone, the fight's end called
// by the match controller) leaves nothing behind: not the staged state, nor the seal
// that would go on hurting the winner, nor the hang of the aerial orb.
TEST(JeskelSpecials, FelledMidSpecialItLeavesNothingBehind) {
    for (Side s : {Side::player, Side::enemy}) {
        for (int n : {1, 3, 4}) {
            SCOPED_TRACE(testing::Message() << "side " << int(s) << " special " << n);
            JeskelFight d("jeskel", "jeskel", 0);
            d.place_enemy_ahead(20);
            Fighter& a = d.side(s);
            Fighter& v = d.side(game::other(s));
            const double floor_y = a.y;
            d.start_special(s, n);
            const char* deep = n == 1 ? "special_1_1" : n == 3 ? "special_3_3" : "special_4_1_2";
            while (a.flags.at(deep) == 0 || (n == 4 && !d.exists(game::side_type(s, "jeskel_norvel_glessen_3"))))
                d.step();
            a.hp = 0;
            a.yspeed = -5;  // the knock-out flight's rise
            d.step(2);
            ASSERT_EQ(a.defeat, 1);
            EXPECT_EQ(a.special_true, 0);
            EXPECT_EQ(a.cam_shake, 0);
            EXPECT_FALSE(d.exists(game::side_type(s, "jeskel_norvel_glessen_1")));
            EXPECT_FALSE(d.exists(game::side_type(s, "jeskel_norvel_glessen_3")));
            EXPECT_FALSE(d.exists(game::side_type(s, "jeskel_kestvel")));
            const double hp = v.hp;
            d.step(40);
            EXPECT_DOUBLE_EQ(v.hp, hp) << "the winner takes no more hits";
            EXPECT_DOUBLE_EQ(a.y, floor_y) << "back on the floor";
            EXPECT_FALSE(d.running(s));
        }
    }
}

}  // namespace
