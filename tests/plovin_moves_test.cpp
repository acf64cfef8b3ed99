// plovin's four specials from the payment to the end on both sides: hit points lost, the
// opponent's control taken and given back, the dimming, the shake, and every effect object
// ended; then the rules of each special that the whole runs do not show.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>

#include "core/anim.h"
#include "core/combat/hitbox.h"
#include "core/globals.h"
#include "engine/colors.h"
#include "tests/plovin_support.h"

namespace {

using game::Fighter;
using game::Side;
using plovin_test::kKinds;
using plovin_test::PlovinFight;

constexpr size_t kKindCount = std::size(kKinds);

struct SpecialRun {
    int steps = 0;               // steps after the payment until nothing of it is staged
    double peak_alpha = 0;       // strongest full-room tint seen
    std::set<int> dims;          // dimming colours seen while staged
    bool control_kept = true;    // the victim had control in every staged step
    bool control_taken = true;   // the victim had no control in any staged step
    bool shook = false;          // cam_shake was 1 in some step
    std::array<std::set<int>, kKindCount> ids;  // instances seen of each effect kind
};

SpecialRun run_to_end(PlovinFight& d, Side s) {
    SpecialRun r;
    Fighter& a = d.side(s);
    Fighter& v = d.side(game::other(s));
    auto look = [&] {
        for (size_t k = 0; k < kKindCount; ++k)
            d.w().each(d.w().type(PlovinFight::effect(s, kKinds[k])), [&](eng::Instance& i) { r.ids[k].insert(i.id); });
    };
    while (PlovinFight::staged(a) && r.steps < 400) {
        r.control_taken = r.control_taken && v.control == 0;
        r.control_kept = r.control_kept && v.control == 1;
        if (a.special_true == 1) r.dims.insert(d.g().color);
        r.peak_alpha = std::max(r.peak_alpha, d.g().special_alpha);
        r.shook = r.shook || a.cam_shake == 1;
        look();
        d.step();
        ++r.steps;
    }
    look();
    return r;
}

TEST(PlovinSpecials, EachFromPaymentToTheEndOnBothSides) {
    struct Case {
        int special;
        int steps;           // the last step of the special, counted from the payment
        double hp_lost;
        bool takes_control;  // specials 2 to 4 take it at the payment on both sides
        int dim;             // the dimming colour while staged
        bool shakes;
        std::array<size_t, kKindCount> effects;  // shadow 1, line, shadow 2, 3, 4, explosions made
    };
    // 1, 3, 4 are made of fall hitboxes only, and their fall boxes cost special_damage:
    // 1: the shadow's fall boxes fell the victim once: 500.
    // 2: from 20 px the strike lands in one step (2000), the counter standing on 52 from
    //    phase 2_1; the finisher fells at no cost.
    // 3: the first fall box of shadow 2 fells and costs 2500; the others find it down.
    // 4: the explosions deal nothing; the closing fall box costs 700.
    const Case cases[] = {
        {1, 24, 500, false, eng::kGrey, false, {1, 0, 0, 0, 0, 0}},
        {2, 36, 2000, true, 0, false, {0, 0, 0, 0, 0, 0}},
        {3, 34, 2500, true, eng::kGrey, false, {0, 1, 1, 0, 0, 0}},
        {4, 53, 700, true, eng::kGrey, true, {0, 1, 0, 1, 1, 4}},
    };
    for (Side s : {Side::player, Side::enemy}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "side " << int(s) << " special " << c.special);
            PlovinFight d;
            d.place_enemy(20);
            Fighter& a = d.side(s);
            Fighter& v = d.side(game::other(s));
            v.control = 1;
            d.g().color = eng::kRed;
            d.start_special(s, c.special);
            d.set_gap(20);  // the player's arrow keys walked it
            const SpecialRun r = run_to_end(d, s);
            EXPECT_EQ(r.steps, c.steps);
            EXPECT_DOUBLE_EQ(100000 - v.hp, c.hp_lost);
            EXPECT_EQ(v.fall, 1) << "every special fells the victim";
            EXPECT_EQ(v.control, 1);
            if (c.takes_control) {
                EXPECT_TRUE(r.control_taken);
            } else {
                EXPECT_TRUE(r.control_kept);
            }
            EXPECT_EQ(r.dims, std::set<int>{c.dim});
            EXPECT_EQ(r.shook, c.shakes);
            EXPECT_EQ(a.cam_shake, 0);
            EXPECT_EQ(r.peak_alpha, 0) << "no special raises the tint";
            EXPECT_EQ(d.g().special_color, eng::kWhite);
            EXPECT_EQ(a.special_true, 0);
            EXPECT_EQ(a.can_att, 1);
            for (size_t k = 0; k < kKindCount; ++k) EXPECT_EQ(r.ids[k].size(), c.effects[k]) << kKinds[k];
            int extra = 0;
            while (d.effects_alive(s) && extra < 30) d.step(), ++extra;
            EXPECT_FALSE(d.effects_alive(s));
        }
    }
}

}  // namespace

namespace {

// The shadow line is measured and made in the first step of the bind with the fighters
// more than 1 px apart, 20 px ahead at y + 35, facing the opponent; it keeps that length.
// While they touch no line is made; the first wider step makes it.
TEST(PlovinSpecials, ShadowLineIsMeasuredOnceTheFightersStandApart) {
    for (bool right : {true, false}) {
        SCOPED_TRACE(right);
        PlovinFight d;
        d.place_enemy(0, right);
        Fighter& a = *d.e();
        Fighter& v = *d.p();
        d.start_special(Side::enemy, 3);
        while (a.flags.at("special_3_1") == 0) d.step();
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(d.count("enemy_plovin_shadow_line"), 0) << "touching";
            d.step();
        }
        d.set_gap(60);
        d.step();
        eng::Instance* line = d.first("enemy_plovin_shadow_line");
        ASSERT_NE(line, nullptr);
        EXPECT_DOUBLE_EQ(a.flags.at("special_3dtp"), 60);
        EXPECT_DOUBLE_EQ(line->x, a.x + 20 * a.facing());
        EXPECT_DOUBLE_EQ(line->y, a.y + 35);
        EXPECT_EQ(line->xscale, a.facing());
        EXPECT_EQ(a.facing(), right ? -1 : 1);
        v.x += 40 * (right ? 1 : -1);  // the gap widens: the line keeps its length
        d.step(2);
        EXPECT_DOUBLE_EQ(a.flags.at("special_3dtp"), 60);
        EXPECT_EQ(d.count("enemy_plovin_shadow_line"), 1);
    }
}

// An opponent that still staggers from a special hit (hurt 3) gets no shadow under it in
// the bind; the blade sound plays instead, once while it sounds.
TEST(PlovinSpecials, BindMakesNoShadowUnderAStaggeredOpponent) {
    PlovinFight d;
    d.place_enemy(20);
    d.start_special(Side::player, 3);
    d.set_gap(20);
    Fighter& v = *d.e();
    int blades = 0;
    while (PlovinFight::staged(*d.p())) {
        if (d.p()->flags.at("special_3_1") == 1 || d.p()->special_3 == 1) v.hurt = 3;
        d.step();
        blades += d.started("snd_feskar_lomast_3");
        EXPECT_EQ(d.count("player_plovin_shadow_2"), 0);
    }
    EXPECT_GE(blades, 1);
    EXPECT_EQ(v.fall, 0);
    EXPECT_DOUBLE_EQ(v.hp, 100000);
    EXPECT_EQ(v.control, 1);
}

// Shadow 4 bursts into four explosions at the same offsets whatever the caster's facing,
// taking the shadow line with it.
TEST(PlovinSpecials, ExplosionsSitAtFixedOffsets) {
    for (bool right : {true, false}) {
        SCOPED_TRACE(right);
        PlovinFight d;
        d.place_enemy(20, right);
        d.start_special(Side::player, 4);
        d.set_gap(20);
        while (d.count("player_plovin_shadow_4") == 0) d.step();
        const eng::Instance* full = d.first("player_plovin_shadow_4");
        const double x = full->x, y = full->y;
        EXPECT_DOUBLE_EQ(x, d.e()->x + 2 * d.p()->facing());
        EXPECT_DOUBLE_EQ(y, d.p()->y - 2);
        while (d.count("player_hadrel_explosion_2") == 0) d.step();
        EXPECT_EQ(d.count("player_plovin_shadow_4"), 0);
        EXPECT_EQ(d.count("player_plovin_shadow_line"), 0);
        std::set<std::pair<double, double>> at;
        d.w().each(d.w().type("player_hadrel_explosion_2"), [&](eng::Instance& i) { at.insert({i.x - x, i.y - y}); });
        const std::set<std::pair<double, double>> expected = {{-16, -8}, {-24, 12}, {22, -13}, {28, 16}};
        EXPECT_EQ(at, expected);
    }
}

// The blade rush from afar runs at 110 px per step and strikes once it is within reach.
// Reaching a gap of exactly 110 px on its run it runs on for one more step, up to the
// opponent, and strikes from there; begun standing at exactly 110 px it strikes at once,
// so the rush cannot stall.
TEST(PlovinSpecials, BladeRushRunsInAndNeverStalls) {
    struct Case {
        double gap;
        int runs;     // strike-phase steps spent running
        int strikes;  // steps of contact at 2000 until frame 52
    };
    const Case cases[] = {
        {300, 2, 4},  // 300 -> 190 -> 80: strikes on 4-9 twice, then 51.5 and 52
        {220, 2, 3},  // 220 -> 110, carried on to touching: on 4-9 once, then 51.5 and 52
        {110, 0, 1},  // standing at the reach: the counter stands on 52 from phase 2_1
    };
    for (Side s : {Side::player, Side::enemy}) {
        for (const Case c : cases) {
            SCOPED_TRACE(testing::Message() << int(s) << " gap " << c.gap);
            PlovinFight d;
            d.place_enemy(20);
            Fighter& a = d.side(s);
            Fighter& v = d.side(game::other(s));
            d.start_special(s, 2);
            while (a.flags.at("special_2_1") == 0) d.step();
            d.set_gap(c.gap);
            int runs = 0, steps = 0;
            while (PlovinFight::staged(a) && steps < 200) {
                d.step(), ++steps;
                if (a.flags.at("special_2_2") == 1 && std::abs(a.xspeed) == 110) ++runs;
            }
            EXPECT_LT(steps, 200);
            EXPECT_EQ(runs, c.runs);
            EXPECT_DOUBLE_EQ(100000 - v.hp, c.strikes * 2000) << "struck; the finisher costs nothing";
            EXPECT_EQ(v.fall, 1);
            EXPECT_EQ(v.control, 1);
            EXPECT_LE(a.depth, -30 + 1e-9) << "the finish lowers the depth by 10 a step";
        }
    }
}

// Beaten in the middle of its bind, the computer plovin stops there: the staged state and
// its shadows do not outlast the fight's end, and the winner is not thrown again.
TEST(PlovinSpecials, DefeatMidBindLiftsTheStagedStateAndTheShadows) {
    PlovinFight d("tavrin", "plovin", 0);
    d.place_enemy(20);
    Fighter& a = *d.e();
    Fighter& v = *d.p();
    d.start_special(Side::enemy, 3);
    while (d.count("enemy_plovin_shadow_2") == 0) d.step();
    a.hp = 0;  // as a blow landed in this step would leave it
    d.step(2);
    EXPECT_EQ(a.defeat, 1);
    EXPECT_EQ(v.victory, 1);
    d.step();
    EXPECT_EQ(a.special_true, 0);
    EXPECT_EQ(d.g().special_alpha, 0);
    for (int i = 0; i < 60 && v.fall == 1; ++i) d.step();
    EXPECT_EQ(v.fall, 0) << "the winner gets up";
    d.step(10);
    EXPECT_EQ(v.fall, 0) << "and stays up";
    EXPECT_FALSE(d.effects_alive(Side::enemy));
}

}  // namespace
