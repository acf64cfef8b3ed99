// jeskel's four specials from payment to the end on both sides: the hit points they cost,
// the opponent's control taken and given back, the dimming, the tint and the camera
// shake raised and cleared, the teleports, the aerial orb's suspended gravity and every
// effect object ended.
#include <gtest/gtest.h>

#include <cmath>

#include "game/globals.h"
#include "tests/jeskel_support.h"

namespace {

using game::Fighter;
using game::Side;
using jeskel_test::JeskelFight;

constexpr int kWhite = 16777215;

struct Seen {
    int steps = 0;
    bool staged = false;        // special_true was 1 at some step
    bool victim_freed = false;  // the victim had control while the special was staged
    bool shook = false;
    double highest_tint = 0;
    double lowest_y = 1e9;      // the caster's highest point on screen
};

// Steps until nothing of the side's special is left (at most `limit` steps).
Seen run_out(JeskelFight& d, Side s, int limit = 400) {
    Seen seen;
    Fighter& a = d.side(s);
    Fighter& victim = d.side(game::other(s));
    while (d.running(s) && seen.steps < limit) {
        d.step(), ++seen.steps;
        seen.staged = seen.staged || a.special_true == 1;
        seen.shook = seen.shook || a.cam_shake == 1;
        seen.highest_tint = std::max(seen.highest_tint, d.g().special_alpha);
        seen.lowest_y = std::min(seen.lowest_y, a.y);
        if (a.special_true == 1 && victim.control == 1) seen.victim_freed = true;
    }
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
    // 1: the mark's fall hitbox at special_damage 200.
    // 2: seven steps of grinding at 1000 (one on frames 46, then 46.5 to 49), then the finisher.
    // 3: thirteen steps of the orb at 1000 (frames 63 to 69), then the finisher.
    // 4: the binding from its fifth step to the cut's end, 56 steps at 500, then the last fall hitbox.
    const Case cases[] = {
        {1, 20, 200, false, false},
        {2, 20, 8 * 1000, false, false},
        {2, 300, 8 * 1000, false, false},  // teleports in at once
        {2, 110, 9 * 1000, false, false},  // exactly at the reach: the near branch, one step on 44-46 first
        {3, 20, 14 * 1000, false, true},
        {3, 60, 14 * 1000, false, true},   // between 35 and 110 px: teleports, then strikes
        {3, 300, 14 * 1000, false, true},
        {4, 20, 57 * 500, true, false},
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
            EXPECT_EQ(d.g().special_color, kWhite);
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
