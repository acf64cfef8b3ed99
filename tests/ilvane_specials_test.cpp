// ilvane's four specials from payment to the end on both sides: the hit points they
// cost, the opponent's control taken and given back, the dimming, tint and camera shake
// raised and cleared, and every effect object ended.
#include <gtest/gtest.h>

#include <cmath>

#include "core/combat/special_effect.h"
#include "game/globals.h"
#include "tests/ilvane_support.h"

namespace {

using game::Side;
using ilvane_test::Duel;

constexpr int kGrey = 8421504;

struct Seen {
    int steps = 0;
    double max_alpha = 0;
    bool staged = false;        // special_true was 1 at some step
    bool victim_freed = false;  // the victim had control again while the special was staged
    bool shook = false;
    int max_effects = 0;
    int max_leaves = 0;
};

// Steps until nothing of the side's special is left (at most `limit` steps).
Seen run_out(Duel& d, Side s, int limit = 400) {
    Seen seen;
    game::Fighter& victim = d.side(game::other(s));
    while (d.running(s) && seen.steps < limit) {
        d.step(), ++seen.steps;
        seen.max_alpha = std::max(seen.max_alpha, d.g().special_alpha);
        seen.staged = seen.staged || d.side(s).special_true == 1;
        seen.shook = seen.shook || d.side(s).cam_shake == 1;
        seen.max_effects = std::max(seen.max_effects, d.effects(s));
        seen.max_leaves = std::max(seen.max_leaves, d.leaves(s));
        if (d.side(s).special_true == 1 && victim.control == 1) seen.victim_freed = true;
    }
    return seen;
}

TEST(IlvaneSpecials, EachSpecialFromPaymentToTheEndOnBothSides) {
    struct Case {
        int special;
        double gap;        // box gap at the start
        double hp_lost;    // what the victim loses
        int dim;           // the dimming colour the start sets
        bool shakes;
        bool takes_control;
        int most_effects;  // effect objects alive at once at most
    };
    const Case cases[] = {
        // 1: the spear's throw fells the victim and costs special_damage 1000.
        {1, 20, 1000, 0, true, false, 1},
        // 2: the rush strikes every step of contact at 1000, the finisher 1000 more.
        {2, 20, 10 * 1000 + 1000, 0, false, true, 0},
        // 2 from afar: two run steps at 110 px, then eight steps of contact and the finisher.
        {2, 300, 8 * 1000 + 1000, 0, false, true, 0},
        // 2 exactly at the reach: it snaps at once.
        {2, 110, 10 * 1000 + 1000, 0, false, true, 0},
        // 3: the shuriken only looks; the closing throw costs 6000.
        {3, 20, 6000, 0, false, true, 1},
        // 4: the thrown spear raises special_damage to 10000 for the closing throw.
        {4, 20, 10000, kGrey, true, true, 15},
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
            EXPECT_EQ(v.control, c.takes_control ? 0 : 1);
            const Seen seen = run_out(d, s);
            ASSERT_LT(seen.steps, 400);
            EXPECT_DOUBLE_EQ(v.hp, 100000 - c.hp_lost);
            EXPECT_EQ(v.fall, 1) << "the last blow fells the victim";
            EXPECT_FALSE(seen.victim_freed && c.takes_control);
            EXPECT_EQ(v.control, 1);
            EXPECT_TRUE(seen.staged);
            EXPECT_EQ(a.special_true, 0);
            EXPECT_EQ(a.cam_shake, 0);
            EXPECT_EQ(a.can_att, 1);
            EXPECT_EQ(d.g().special_alpha, 0);
            EXPECT_EQ(seen.max_alpha, 0) << "ilvane never raises the tint";
            EXPECT_EQ(seen.shook, c.shakes);
            EXPECT_EQ(d.g().color, c.dim);
            EXPECT_EQ(seen.max_effects, c.most_effects);
            EXPECT_EQ(d.effects(s), 0);
            // The leaves the papers left fade by themselves.
            d.step(50);
            EXPECT_EQ(d.leaves(s), 0);
        }
    }
}

}  // namespace
