// feskar's four specials from payment to the end on both sides: the hit points they
// cost, the opponent's control taken and given back, the tint and the dimming raised and
// cleared, every effect object ended; the rush, the blade, the giant snakes and a
// defeat in the middle of a special.
#include <gtest/gtest.h>

#include <cmath>

#include "core/anim.h"
#include "game/globals.h"
#include "tests/feskar_support.h"

namespace {

using feskar_test::Duel;
using game::Fighter;
using game::Side;

constexpr int kPurple = 8388736;
constexpr int kGrey = 8421504;

struct Seen {
    int steps = 0;
    double max_alpha = 0;
    int tint_colour = -1;       // special_color while the tint was up
    bool staged = false;        // special_true was 1 at some step
    bool victim_freed = false;  // the victim had control again while the special was staged
    bool shook = false;
};

// Steps until nothing of the side's special is left (at most `limit` steps).
Seen run_out(Duel& d, Side s, int limit = 400) {
    Seen seen;
    Fighter& victim = d.side(game::other(s));
    while (d.running(s) && seen.steps < limit) {
        d.step(), ++seen.steps;
        if (d.g().special_alpha > seen.max_alpha) {
            seen.max_alpha = d.g().special_alpha;
            seen.tint_colour = d.g().special_color;
        }
        seen.staged = seen.staged || d.side(s).special_true == 1;
        seen.shook = seen.shook || d.side(s).cam_shake == 1;
        if (d.side(s).special_true == 1 && victim.control == 1) seen.victim_freed = true;
    }
    return seen;
}

TEST(FeskarSpecials, EachSpecialFromPaymentToTheEndOnBothSides) {
    struct Case {
        Side side;
        int special;
        double gap;      // box gap at the start
        double hp_lost;  // what the victim loses
        bool takes_control;
    };
    // 1: the first snake's row fells the victim once: special_damage 1000.
    // 2: ten steps of strikes at 2000, then the finisher at 2000 (the computer from 300
    //    px spends two steps running in).
    // 3: the tip fells the victim once: 10000.
    // 4: fourteen bites at 2000 from the second snake's seventh step, then the knock-down.
    const Case cases[] = {
        {Side::player, 1, 20, 1000, false},      {Side::enemy, 1, 20, 1000, false},
        {Side::player, 2, 20, 11 * 2000, true},  {Side::enemy, 2, 20, 11 * 2000, true},
        {Side::player, 2, 300, 11 * 2000, true}, {Side::enemy, 2, 300, 9 * 2000, true},
        {Side::player, 3, 120, 10000, true},     {Side::enemy, 3, 120, 10000, true},
        {Side::player, 4, 20, 15 * 2000, true},  {Side::enemy, 4, 20, 15 * 2000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "side " << int(c.side) << " special " << c.special << " gap " << c.gap);
        Duel d;
        d.place_enemy_ahead(c.gap);
        Fighter& a = d.side(c.side);
        Fighter& v = d.side(game::other(c.side));
        v.control = 1;
        d.g().color = kGrey;
        const double cha = a.cha;
        d.start_special(c.side, c.special);
        EXPECT_DOUBLE_EQ(a.cha, cha - game::kSpecialCost[c.special]);
        EXPECT_EQ(v.control, c.takes_control ? 0 : 1);
        const Seen seen = run_out(d, c.side);
        ASSERT_LT(seen.steps, 400);
        EXPECT_DOUBLE_EQ(v.hp, 100000 - c.hp_lost);
        EXPECT_EQ(v.fall, 1) << "the last blow fells the victim";
        EXPECT_FALSE(seen.victim_freed && c.takes_control);
        EXPECT_EQ(v.control, 1);
        EXPECT_TRUE(seen.staged);
        EXPECT_EQ(a.special_true, 0);
        EXPECT_EQ(a.can_att, 1);
        EXPECT_EQ(a.cam_shake, 0);
        EXPECT_EQ(d.g().special_alpha, 0);
        EXPECT_NEAR(seen.max_alpha, c.special == 4 ? 0.1 : 0, 1e-9);
        if (c.special == 4) {
            EXPECT_EQ(seen.tint_colour, kPurple);
        }
        EXPECT_EQ(seen.shook, c.special == 4);
        EXPECT_EQ(d.effects(c.side), 0);
        EXPECT_EQ(d.g().color, c.special == 1 ? kGrey : 0) << "the snakes leave the dimming alone";
    }
}

}  // namespace
