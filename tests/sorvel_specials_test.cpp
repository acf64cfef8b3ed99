// sorvel's four specials from payment to the end on both sides: the hit points they cost,
// the opponent's control taken and given back, the dimming raised and cleared, and every
// effect object ended; then the moves' own shapes: the key sequences, the air palm's
// reach, the lion glows, the palm circle, the air dust and the dome.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/anim.h"
#include "core/combat/special_effect.h"
#include "game/globals.h"
#include "tests/sorvel_support.h"

namespace {

using game::Fighter;
using game::Side;
using sorvel_test::Duel;

struct Seen {
    int steps = 0;
    bool staged = false;        // special_true was 1 at some step
    bool victim_freed = false;  // the victim had control while the special was staged
    double max_alpha = 0;       // the full-room tint
    bool dimmed_other = false;  // the dimming colour was other than black while staged
};

// Steps until nothing of the side's special is left (at most `limit` steps).
Seen run_out(Duel& d, Side s, int limit = 600) {
    Seen seen;
    Fighter& victim = d.side(game::other(s));
    while (d.running(s) && seen.steps < limit) {
        d.step(), ++seen.steps;
        if (d.side(s).special_true == 1) {
            seen.staged = true;
            seen.victim_freed = seen.victim_freed || victim.control == 1;
            seen.dimmed_other = seen.dimmed_other || d.g().color != 0;
        }
        seen.max_alpha = std::max(seen.max_alpha, d.g().special_alpha);
    }
    return seen;
}

TEST(SorvelSpecials, EachSpecialFromPaymentToTheEndOnBothSides) {
    struct Case {
        int special;
        double gap;      // box gap at the start
        double hp_lost;  // what the victim loses
    };
    // A blow that fells costs the move's special_damage too.
    // 1: five steps of the palm at 1000 wherever the victim stands, the felling blow.
    // 2: near, five flurry steps at 2000 and the finisher; from afar one more step, put
    //    35 px from the victim's x as soon as the gap is below 110.
    // 3: 143 flurry steps at 200 (frames 59-130 at 0.5) and the finisher.
    // 4: 43 steps of the dome at 800, then the closing blow.
    const Case cases[] = {
        {1, 20, 5 * 1000 + 1000},  {1, 300, 5 * 1000 + 1000}, {2, 20, 5 * 2000 + 2000},
        {2, 300, 6 * 2000 + 2000}, {3, 20, 143 * 200 + 200},  {3, 300, 143 * 200 + 200},
        {4, 20, 43 * 800 + 800},   {4, 300, 43 * 800 + 800},
    };
    for (Side s : {Side::player, Side::enemy}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "side " << int(s) << " special " << c.special << " gap " << c.gap);
            Duel d;
            d.place_enemy_ahead(c.gap);
            Fighter& a = d.side(s);
            Fighter& v = d.side(game::other(s));
            v.control = 1;
            const double cha = a.cha;
            d.start_special(s, c.special);
            EXPECT_DOUBLE_EQ(a.cha, cha - game::kSpecialCost[c.special]);
            // Every key freezes the opponent at once; the computer's special 1 does not.
            const bool keeps_control = s == Side::enemy && c.special == 1;
            EXPECT_EQ(v.control, keeps_control ? 1 : 0);
            const Seen seen = run_out(d, s);
            ASSERT_LT(seen.steps, 600) << "the special ends";
            EXPECT_DOUBLE_EQ(v.hp, 100000 - c.hp_lost);
            EXPECT_EQ(v.fall, 1) << "the last blow fells the victim";
            EXPECT_TRUE(seen.staged);
            EXPECT_EQ(seen.victim_freed, keeps_control);
            EXPECT_FALSE(seen.dimmed_other) << "dimmed in black";
            EXPECT_EQ(seen.max_alpha, 0) << "sorvel raises no tint";
            EXPECT_EQ(v.control, 1);
            EXPECT_EQ(a.special_true, 0);
            EXPECT_EQ(a.can_att, 1);
            EXPECT_EQ(a.snd, 0);
            EXPECT_EQ(d.effects(s), 0);
            EXPECT_EQ(d.effects(game::other(s)), 0);
            // Nothing is left to start the move again.
            d.step(40);
            EXPECT_FALSE(d.running(s));
        }
    }
}

// The attack key pays, freezes the opponent at once and leaves the buffer; which special
// a text asks for depends on the side on which the opponent stands.
TEST(SorvelSpecials, KeySequencesByTheOpponentsSide) {
    struct Case {
        const char* keys;
        bool opponent_left;
        int special;
    };
    const Case cases[] = {
        {"sa", false, 1}, {"as", false, 1}, {"sa", true, 2},  {"sd", false, 2}, {"sd", true, 1},
        {"ssd", false, 3}, {"dss", false, 3}, {"ssa", true, 3}, {"ssa", false, 4}, {"ass", false, 4},
        {"dss", true, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.keys << (c.opponent_left ? " left" : " right"));
        Duel d;
        if (c.opponent_left) {
            d.e()->x = d.e()->xprevious = d.p()->x - 60;
            d.step();
        } else {
            d.place_enemy_ahead(20);
        }
        Fighter& p = *d.p();
        for (const char* k = c.keys; *k; ++k)
            d.press(*k == 'a' ? game::kKeyLeft : *k == 'd' ? game::kKeyRight : game::kKeyDown);
        ASSERT_EQ(p.special, c.keys);
        d.key_down(game::kKeyZ);
        d.step();
        d.key_up(game::kKeyZ);
        // The start frames begin on the same step for the frame-led starts; the run-in
        // starts clear their flag only at the opponent, so look at the payment.
        EXPECT_DOUBLE_EQ(p.cha, 10000 - game::kSpecialCost[c.special]);
        EXPECT_EQ(d.e()->control, 0);
        EXPECT_EQ(p.timer[3] > 0, true);
        double flags = 0;
        for (int n = 1; n <= 4; ++n) flags += game::flag(p, "special_" + std::to_string(n));
        const bool started = game::flag(p, "special_" + std::to_string(c.special)) == 1 ||
                             p.flags.at("special_" + std::to_string(c.special) + "_1") == 1;
        EXPECT_TRUE(started);
        EXPECT_LE(flags, 1);
    }
}

// Special 1 keeps its start flag through the whole move, so it cannot be bought again
// before it has ended.
TEST(SorvelSpecials, AirPalmCannotBeBoughtAgainWhileItRuns) {
    Duel d;
    d.place_enemy_ahead(20);
    Fighter& p = *d.p();
    d.start_special(Side::player, 1);
    d.step(8);
    ASSERT_EQ(p.special_1, 1);
    p.special = "sa";  // as if typed again
    d.press(game::kKeyZ);
    EXPECT_DOUBLE_EQ(p.cha, 10000 - 3000);
    run_out(d, Side::player);
    EXPECT_DOUBLE_EQ(p.cha, 10000 - 3000);
}

// The palm strikes at the opponent's x at the caster's height for five steps; the fall
// blow only finds an opponent whose stagger it raised. One high in the air is neither hit
// nor felled.
TEST(SorvelSpecials, AirPalmHasNoRangeButStaysAtTheCastersHeight) {
    for (double up : {0.0, 250.0}) {
        SCOPED_TRACE(up);
        Duel d;
        d.place_enemy_ahead(350);
        Fighter& p = *d.p();
        Fighter& v = *d.e();
        d.start_special(Side::player, 1);
        while (p.animation_current < 32.5) d.step();  // the step before frame 33
        v.y -= up;
        int palm_steps = 0;
        d.step();
        while (p.flags.at("special_1_2") == 1) {
            if (eng::Instance* h = d.first("player_special_hitbox")) {
                ++palm_steps;
                EXPECT_DOUBLE_EQ(h->x, v.x);
                EXPECT_DOUBLE_EQ(h->y, p.y);
            }
            d.step();
        }
        EXPECT_EQ(palm_steps, 5);
        run_out(d, Side::player);
        EXPECT_EQ(v.fall, up > 0 ? 0 : 1);
        EXPECT_DOUBLE_EQ(v.hp, up > 0 ? 100000 : 94000);
    }
}

// The air dust shows counter values 0, 1.4, 2.8, 4.2 and 5.6 and is gone when the counter
// meets 7: frames 3, 6 and 7 never show.
TEST(SorvelSpecials, AirDustEndsItselfAfterFiveDrawnSteps) {
    for (Side s : {Side::player, Side::enemy}) {
        Duel d;
        d.place_enemy_ahead(20);
        Fighter& a = d.side(s);
        d.start_special(s, 1);
        const std::string kind = Duel::prefix(s) + "sorvel_air_dust";
        while (!d.exists(kind)) d.step();
        auto* dust = static_cast<game::SpecialEffect*>(d.first(kind));
        EXPECT_DOUBLE_EQ(dust->x, a.x - 30 * a.facing());
        EXPECT_DOUBLE_EQ(dust->y, a.y - 30);
        EXPECT_EQ(dust->xscale, a.facing());
        std::vector<double> shown;
        while (d.exists(kind)) {
            d.step();
            if (d.exists(kind)) shown.push_back(std::floor(dust->animation_current));
        }
        EXPECT_EQ(shown, (std::vector<double>{0, 1, 2, 4, 5}));
    }
}

}  // namespace
