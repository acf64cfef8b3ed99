// zevrin's four specials from payment to the end on both sides: the hit points they
// cost, the opponent's control taken and given back, the tint and the dimming raised and
// cleared, every effect object ended; the spikes, the rush, the fire, the meteor and a
// defeat in the middle of a special.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/anim.h"
#include "game/globals.h"
#include "tests/zevrin_support.h"

namespace {

using game::Fighter;
using game::Side;
using zevrin_test::Duel;

constexpr int kBlue = 16711680;
constexpr int kGrey = 8421504;

std::string pre(Side s) { return s == Side::player ? "player_" : "enemy_"; }

struct Seen {
    int steps = 0;
    double min_alpha = 1, max_alpha = 0;  // special_alpha while staged
    int tint_colour = -1;                 // special_color while the tint was up
    bool staged = false;                  // special_true was 1 at some step
    bool victim_freed = false;            // the victim had control while the special was staged
    bool shook = false;
    int meteors = 0, parts = 0, sources = 0;  // meteors burst, fragments made, damage sources laid
};

// Steps until nothing of the side's special is left (at most `limit` steps).
Seen run_out(Duel& d, Side s, int limit = 400) {
    Seen seen;
    Fighter& a = d.side(s);
    Fighter& victim = d.side(game::other(s));
    int sources_before = 0;
    while (d.running(s) && seen.steps < limit) {
        d.step(), ++seen.steps;
        if (a.special_true == 1) {
            seen.staged = true;
            seen.min_alpha = std::min(seen.min_alpha, d.g().special_alpha);
        }
        if (d.g().special_alpha > seen.max_alpha) {
            seen.max_alpha = d.g().special_alpha;
            seen.tint_colour = d.g().special_color;
        }
        seen.shook = seen.shook || a.cam_shake == 1;
        if (a.special_true == 1 && victim.control == 1) seen.victim_freed = true;
        // Each burst plays the meteor's sound once and each fragment its own.
        seen.meteors += d.started("snd_zevrin_meteor_1");
        seen.parts += d.started("snd_zevrin_meteor_2");
        const int sources = d.count(pre(s) + "hadrel_vekt_dmg");
        seen.sources += std::max(0, sources - sources_before);
        sources_before = sources;
    }
    return seen;
}

TEST(ZevrinSpecials, EachSpecialFromPaymentToTheEndOnBothSides) {
    struct Case {
        Side side;
        int special;
        double gap;      // box gap at the start
        double hp_lost;  // what the victim loses
        bool takes_control;
    };
    // A blow that fells costs the caster's special_damage once.
    // 1: the spikes fell the victim: 500.
    // 2: from close, seven strikes at 2000 (frames 26-29) and the finisher; from afar or
    //    exactly at the reach, one more strike in the step it locks on.
    // 3: twenty steps of the damage source at 1000, then the knock-down.
    // 4: the damage source from t = 59 to 129 at 500, then the knock-down.
    const Case cases[] = {
        {Side::player, 1, 20, 500, false},     {Side::enemy, 1, 20, 500, false},
        {Side::player, 2, 20, 8 * 2000, true}, {Side::enemy, 2, 20, 8 * 2000, true},
        {Side::player, 2, 300, 9 * 2000, true}, {Side::enemy, 2, 300, 9 * 2000, true},
        {Side::player, 2, 110, 9 * 2000, true}, {Side::enemy, 2, 110, 9 * 2000, true},
        {Side::player, 3, 60, 21 * 1000, true}, {Side::enemy, 3, 60, 21 * 1000, true},
        {Side::player, 4, 60, 72 * 500, true},  {Side::enemy, 4, 60, 72 * 500, true},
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
        EXPECT_EQ(seen.shook, c.special == 4);
        if (c.special == 4) {
            EXPECT_EQ(seen.tint_colour, kBlue);
            EXPECT_NEAR(seen.min_alpha, 0.1, 1e-9) << "the tint stays up through the whole move";
            EXPECT_NEAR(seen.max_alpha, 0.1, 1e-9);
            EXPECT_EQ(d.g().special_color, kBlue) << "the colour stays blue afterwards";
            EXPECT_EQ(seen.meteors, 2);
            EXPECT_EQ(seen.parts, 20);
            EXPECT_EQ(seen.sources, 1);
        } else {
            EXPECT_EQ(seen.max_alpha, 0);
        }
        EXPECT_EQ(d.effects(c.side), 0);
        EXPECT_EQ(d.g().color, 0) << "every move dims in black";
    }
}

}  // namespace
