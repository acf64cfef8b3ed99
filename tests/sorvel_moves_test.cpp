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
#include "core/globals.h"
#include "engine/keys.h"
#include "tests/sorvel_support.h"
#include "tests/support/special_run.h"

namespace {

using game::Fighter;
using game::Side;
using sorvel_test::Duel;

using Seen = testing_support::SpecialRun;

// Steps until nothing of the side's special is left (at most `limit` steps).
Seen run_out(Duel& d, Side s, int limit = 600) {
    Seen seen;
    testing_support::run_special_out(d, s, seen, [&] { return d.running(s); }, limit);
    return seen;
}

TEST(SorvelSpecials, EachSpecialFromPaymentToTheEndOnBothSides) {
    struct Case {
        int special;
        double gap;      // box gap at the start
        double hp_lost;  // what the victim loses
    };
    // Every special of sorvel strikes with special hitboxes, so its fall hitboxes only fell.
    // 1: five steps of the palm at 1000 wherever the victim stands; the felling blow.
    // 2: near, five flurry steps at 2000 and the finisher; from afar one more step, put
    //    35 px from the victim's x as soon as the gap is below 110.
    // 3: 143 flurry steps at 200 (frames 59-130 at 0.5) and the finisher.
    // 4: 43 steps of the dome at 800, then the closing blow.
    const Case cases[] = {
        {1, 20, 5 * 1000},  {1, 300, 5 * 1000}, {2, 20, 5 * 2000}, {2, 300, 6 * 2000},
        {3, 20, 143 * 200}, {3, 300, 143 * 200}, {4, 20, 43 * 800}, {4, 300, 43 * 800},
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
            d.press(*k == 'a' ? eng::kKeyLeft : *k == 'd' ? eng::kKeyRight : eng::kKeyDown);
        ASSERT_EQ(p.special, c.keys);
        d.key_down(eng::kKeyZ);
        d.step();
        d.key_up(eng::kKeyZ);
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
    d.press(eng::kKeyZ);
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
        EXPECT_DOUBLE_EQ(v.hp, up > 0 ? 100000 : 95000);  // five palms; the felling blow costs nothing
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

// Special 2: the start frames are not dimmed; glows 1_1 and 1_2 from frame 42 follow the
// caster until the run; from afar glow 3_1 trails the run and goes at the flurry, glows 2_1
// and 2_2 flank the flurry and glow 3_2 the finisher; within 110 px no glow 3_1 is made.
TEST(SorvelSpecials, LionGlowsComeAndGoWithTheirPhases) {
    for (double gap : {20.0, 300.0}) {
        for (Side s : {Side::player, Side::enemy}) {
            SCOPED_TRACE(testing::Message() << "side " << int(s) << " gap " << gap);
            Duel d;
            d.place_enemy_ahead(gap);
            Fighter& a = d.side(s);
            const std::string pre = Duel::prefix(s) + "sorvel_lion_";
            d.start_special(s, 2);
            while (a.special_2 == 1) {
                EXPECT_EQ(a.special_true, 0) << "the start frames are not dimmed";
                EXPECT_EQ(d.exists(pre + "1_1"), a.animation_current >= 42);
                d.step();
            }
            ASSERT_EQ(a.flags.at("special_2_1"), 1);
            // Glows 1_1 (as the caster faces) and 1_2 (mirrored) ride on the caster.
            auto* g11 = d.first(pre + "1_1");
            auto* g12 = d.first(pre + "1_2");
            ASSERT_TRUE(g11 && g12);
            a.x += 7;  // the glows follow in their next Step
            d.step();
            EXPECT_DOUBLE_EQ(g11->x, a.x - 5 * a.facing());
            EXPECT_DOUBLE_EQ(g11->y, a.y + 8);
            EXPECT_DOUBLE_EQ(g12->x, a.x + 15 * a.facing());
            EXPECT_EQ(g11->xscale, a.facing());
            EXPECT_EQ(g12->xscale, -a.facing());
            a.x -= 7;
            bool trailed = false, flanked = false, closing = false;
            while (d.running(s)) {
                if (a.flags.at("special_2_2") == 1) {
                    EXPECT_FALSE(d.exists(pre + "1_1"));
                    EXPECT_FALSE(d.exists(pre + "1_2"));
                }
                trailed = trailed || d.exists(pre + "3_1");
                flanked = flanked || (d.exists(pre + "2_1") && d.exists(pre + "2_2"));
                closing = closing || d.exists(pre + "3_2");
                EXPECT_LE(d.count(pre + "3_1"), 1);
                d.step();
            }
            EXPECT_EQ(trailed, gap > 110);
            EXPECT_TRUE(flanked);
            EXPECT_TRUE(closing);
            EXPECT_EQ(d.effects(s), 0);
        }
    }
}

// The palm circle lies at (x, y + 35) under the caster, shows frame 0 for 15 steps and
// frame 1 after, stays put while the caster moves, is not made twice, belongs to its side
// only, and goes at the move's last frame.
TEST(SorvelSpecials, PalmCircleLiesStillAndGoesWithTheMove) {
    for (int n : {3, 4}) {
        SCOPED_TRACE(n);
        Duel d;
        d.place_enemy_ahead(20);
        Fighter& p = *d.p();
        // A circle of the other side, and one of the caster's own laid before the move.
        d.w().create("enemy_sorvel_quelt", 600, 468);
        d.w().create("player_sorvel_quelt", p.x + 40, p.y + 35);
        d.start_special(Side::player, n);
        const std::string phase = n == 3 ? "special_3_2" : "special_4_2";
        while (p.flags.at(phase) == 0) d.step();
        EXPECT_EQ(d.count("player_sorvel_quelt"), 1) << "the existing circle serves";
        d.w().destroy_all(d.w().type("player_sorvel_quelt"));
        d.step();
        ASSERT_EQ(d.count("player_sorvel_quelt"), 1);
        eng::Instance* c = d.first("player_sorvel_quelt");
        const double cx = c->x, cy = c->y;
        EXPECT_DOUBLE_EQ(cx, p.x);
        EXPECT_DOUBLE_EQ(cy, p.y + 35);
        EXPECT_DOUBLE_EQ(c->xscale, 0.9);
        EXPECT_DOUBLE_EQ(c->yscale, 0.15);
        EXPECT_DOUBLE_EQ(c->alpha, 0.6);
        int zero_steps = 0;
        while (c->frame == 0 && zero_steps < 40) d.step(), ++zero_steps;
        EXPECT_EQ(zero_steps, 15) << "drawn at frame 0 in the 15 steps from the one it was made in";
        EXPECT_EQ(c->frame, 1);
        p.x += 12;  // moved by the flurry: the circle stays
        while (d.running(Side::player) && d.exists("player_sorvel_quelt")) {
            EXPECT_DOUBLE_EQ(c->x, cx);
            EXPECT_DOUBLE_EQ(c->y, cy);
            d.step();
        }
        run_out(d, Side::player);
        EXPECT_FALSE(d.exists("player_sorvel_quelt"));
        EXPECT_EQ(d.count("enemy_sorvel_quelt"), 1) << "the other side's circle is left alone";
    }
}

// The dome: its striking layer makes a special hitbox on the opponent in every step, the
// glow layer rises 50 px above the caster; a new swing sound starts on every step of 4_3.
TEST(SorvelSpecials, DomeStrikesEveryStepAndTheSwingSoundRepeats) {
    for (Side s : {Side::player, Side::enemy}) {
        SCOPED_TRACE(int(s));
        Duel d;
        d.place_enemy_ahead(20);
        Fighter& a = d.side(s);
        Fighter& v = d.side(game::other(s));
        d.start_special(s, 4);
        while (a.flags.at("special_4_3") == 0) d.step();
        const std::string pre = Duel::prefix(s);
        eng::Instance* glow = d.first(pre + "sorvel_marvosk_1");
        eng::Instance* dome = d.first(pre + "sorvel_marvosk_2");
        ASSERT_TRUE(glow && dome);
        EXPECT_DOUBLE_EQ(glow->y, a.y - 50);
        EXPECT_DOUBLE_EQ(dome->y, a.y);
        int swings = 0, phase_steps = 0, strikes = 0;
        while (a.flags.at("special_4_3") == 1) {
            d.step(), ++phase_steps;
            swings += d.started("snd_tavrin_combo");
            if (eng::Instance* h = d.first(pre + "special_hitbox")) {
                ++strikes;
                EXPECT_DOUBLE_EQ(h->x, v.x);
                EXPECT_DOUBLE_EQ(h->y, v.y);
            }
        }
        EXPECT_EQ(swings, phase_steps) << "one a step, whether or not the last still sounds";
        EXPECT_EQ(strikes, phase_steps);
        while (a.flags.at("special_4_4") == 1) {
            EXPECT_TRUE(d.exists(pre + "sorvel_marvosk_2"));
            d.step();
        }
        EXPECT_FALSE(d.exists(pre + "sorvel_marvosk_1"));
        EXPECT_FALSE(d.exists(pre + "sorvel_marvosk_2"));
        EXPECT_EQ(v.fall, 1);
        EXPECT_DOUBLE_EQ(v.xspeed, 0) << "felled where it stands";
    }
}

// A defeat in the middle of a move stops its phases where they are; what it laid stays.
TEST(SorvelSpecials, DefeatMidMoveStopsThePhases) {
    Duel d;
    d.place_enemy_ahead(20);
    Fighter& p = *d.p();
    d.start_special(Side::player, 3);
    while (p.flags.at("special_3_3") == 0) d.step();
    d.step(5);
    p.defeat = 1;
    const double hp = d.e()->hp;
    d.step(200);
    EXPECT_EQ(p.flags.at("special_3_3"), 1);
    EXPECT_TRUE(d.exists("player_sorvel_quelt"));
    EXPECT_DOUBLE_EQ(d.e()->hp, hp);
}

// The computer's run and flurry wait while it is off the ground, then go on.
TEST(SorvelSpecials, ComputerFlurryWaitsOffTheGround) {
    Duel d;
    d.place_enemy_ahead(20);
    Fighter& a = *d.e();
    d.start_special(Side::enemy, 2);
    while (a.flags.at("special_2_2") == 0) d.step();
    const double hp = d.p()->hp;
    a.y -= 40;
    d.step();
    int airborne = 0;
    while (a.ground == 0 && airborne < 30) {
        EXPECT_EQ(a.flags.at("special_2_2"), 1);
        EXPECT_DOUBLE_EQ(d.p()->hp, hp) << "no strike while airborne";
        d.step(), ++airborne;  // the landing step strikes again
    }
    EXPECT_GT(airborne, 2);
    const Seen seen = run_out(d, Side::enemy);
    EXPECT_LT(seen.steps, 600);
    EXPECT_LT(d.p()->hp, hp);
    EXPECT_EQ(d.p()->control, 1);
}

}  // namespace
