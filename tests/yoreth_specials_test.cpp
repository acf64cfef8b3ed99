// yoreth's four specials from the payment to the end on both sides: hit points lost, the
// opponent's control taken and given back, the tint and the dimming raised and cleared,
// the shake, and every effect object ended.
#include <gtest/gtest.h>

#include <set>

#include "core/combat/special_effect.h"
#include "game/globals.h"
#include "tests/yoreth_support.h"

namespace {

using game::Fighter;
using game::Side;
using yoreth_test::YorethFight;

struct SpecialRun {
    int staged_steps = 0;       // steps until the special's flags are all down
    int steps = 0;              // steps until its effects have ended too
    double peak_alpha = 0;      // strongest white seen
    bool control_taken = true;  // the victim had no control while the special was staged
    bool shook = false;         // cam_shake seen at 1
    int dim_colour = -1;        // global colour while staged
    std::set<int> sources;      // ids of the damage sources seen
    std::set<int> rings;        // ids of the rings seen
};

SpecialRun run_to_end(YorethFight& d, Side s) {
    SpecialRun r;
    Fighter& a = d.side(s);
    Fighter& v = d.side(game::other(s));
    const auto ids = [&](const char* kind, std::set<int>& into) {
        d.w().each(d.w().type(YorethFight::effect(s, kind)), [&](eng::Instance& i) { into.insert(i.id); });
    };
    while ((YorethFight::staged(a) || d.effects_alive(s) > 0) && r.steps < 600) {
        if (YorethFight::staged(a)) {
            r.control_taken = r.control_taken && v.control == 0;
            r.dim_colour = d.g().color;
            ++r.staged_steps;
        }
        r.shook = r.shook || a.cam_shake == 1;
        r.peak_alpha = std::max(r.peak_alpha, d.g().special_alpha);
        ids("yoreth_morvath_dmg", r.sources);
        ids("yoreth_olvest_vantro_2", r.rings);
        d.step();
        ++r.steps;
    }
    return r;
}

TEST(YorethSpecials, EachFromPaymentToTheEndOnBothSides) {
    struct Case {
        int special;
        double hp_lost;
        bool takes_control;
        bool whites_out;
        bool shakes;
        int dim_colour;
        size_t sources, rings;
        int ends_in;  // the step of the special's last phase, counting the paid step as 1
    };
    // 1: the wave's boxes fell the victim once (special_damage 500 through the fall hitbox).
    // 2: ten steps of the pull at 1000, then the throw fells at stagger 3 (1000 more).
    // 3: the damage source strikes in each of its 33 Steps at 500, the last blow fells (500).
    // 4: the damage source strikes in each of its 25 Steps at 1000, the last blow fells (1000).
    const Case cases[] = {
        {1, 500, false, false, true, 0, 0, 1, 11},
        {2, 11 * 1000, true, false, false, 0, 0, 0, 23},
        {3, 34 * 500, true, true, true, 0, 1, 1, 43},
        {4, 26 * 1000, true, false, false, 8421504, 1, 0, 49},
    };
    for (Side s : {Side::player, Side::enemy}) {
        for (const Case& c : cases) {
            SCOPED_TRACE("side " + std::to_string(int(s)) + " special " + std::to_string(c.special));
            YorethFight d;
            Fighter& a = d.side(s);
            Fighter& v = d.side(game::other(s));
            // Close enough for the wave: 30 px of box gap.
            d.place_enemy_ahead(30);
            d.start(s, c.special);
            EXPECT_EQ(a.cha, 10000 - game::kSpecialCost[c.special]);
            if (c.takes_control) EXPECT_EQ(v.control, 0);
            const SpecialRun r = run_to_end(d, s);
            EXPECT_LT(r.steps, 600) << "the special or one of its effects never ended";
            EXPECT_EQ(r.staged_steps + 1, c.ends_in);
            EXPECT_EQ(100000 - v.hp, c.hp_lost);
            EXPECT_EQ(v.fall, 1) << "the last blow fells the victim";
            if (c.takes_control) EXPECT_TRUE(r.control_taken);
            EXPECT_EQ(v.control, 1);
            EXPECT_EQ(a.special_true, 0);
            EXPECT_EQ(a.cam_shake, 0);
            EXPECT_EQ(a.can_att, 1);
            EXPECT_EQ(r.shook, c.shakes);
            EXPECT_EQ(r.dim_colour, c.dim_colour);
            EXPECT_NEAR(r.peak_alpha, c.whites_out ? 1 : 0, 1e-9);
            EXPECT_EQ(d.g().special_alpha, 0);
            EXPECT_EQ(d.g().special_color, 16777215);
            EXPECT_EQ(r.sources.size(), c.sources);
            EXPECT_EQ(r.rings.size(), c.rings);
        }
    }
}

}  // namespace
