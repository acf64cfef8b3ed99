// drumel's four specials from the payment to the end on both sides: hit points lost, the
// opponent's control taken and given back, the red tint and the dimming, the inverted
// screen, and every effect object ended.
#include <gtest/gtest.h>

#include <set>

#include "core/combat/special_effect.h"
#include "core/globals.h"
#include "tests/drumel_support.h"

namespace {

using drumel_test::DrumelFight;
using game::Fighter;
using game::Side;

struct SpecialRun {
    int steps = 0;            // steps until nothing of the special is left
    double peak_alpha = 0;    // strongest tint seen
    bool dimmed_black = true; // the dimming colour stayed black
    bool control_taken = true;// the victim had no control while the special was staged
    bool inverted = false;    // drumel_halvorn seen at 1
    int special_color = -1;   // tint colour while staged
    std::set<int> breaths;    // ids of the fire breaths seen
};

SpecialRun run_to_end(DrumelFight& d, Side s) {
    SpecialRun r;
    Fighter& a = d.side(s);
    Fighter& v = d.side(game::other(s));
    while ((DrumelFight::staged(a) || d.effects_alive(s)) && r.steps < 400) {
        if (DrumelFight::staged(a)) {
            r.control_taken = r.control_taken && v.control == 0;
            r.dimmed_black = r.dimmed_black && d.g().color == 0;
            if (a.special_true == 1) r.special_color = d.g().special_color;
        }
        r.peak_alpha = std::max(r.peak_alpha, d.g().special_alpha);
        r.inverted = r.inverted || a.flags.at("drumel_halvorn") == 1;
        d.w().each(d.w().type(DrumelFight::effect(s, "drumel_mulven")), [&](eng::Instance& i) { r.breaths.insert(i.id); });
        d.step();
        ++r.steps;
    }
    return r;
}

TEST(DrumelSpecials, EachFromPaymentToTheEndOnBothSides) {
    struct Case {
        int special;
        std::array<double, 2> hp_lost;  // player side, computer side; see below
        bool tinted;        // red tint raised once by 0.1
        bool takes_control; // the victim's control is taken while it runs
        bool inverts;
    };
    // 1: made of fall hitboxes only: the first breath fells and costs its special_damage
    //    once; the second finds the victim down.
    // 2: ten strikes of 2000 until timer 5; the finisher fells at stagger 3 at no cost.
    // 3: twenty steps of flames at 1000; the fall hitbox of the finish costs nothing.
    // 4: the damage source strikes in every step of the illusion and the release, 1000 each:
    //    31 steps with the phases at 0.3 on the player side (the release reaches frame 6
    //    in its third step), 33 with them at 0.5 on the computer side (fifth step); the
    //    raven fells at no cost.
    const Case cases[] = {
        {1, {1000, 1000}, false, false, false},
        {2, {10 * 2000, 10 * 2000}, true, true, false},
        {3, {20 * 1000, 20 * 1000}, true, true, false},
        {4, {31 * 1000, 33 * 1000}, true, true, true},
    };
    for (Side s : {Side::player, Side::enemy}) {
        for (const Case& c : cases) {
            SCOPED_TRACE("side " + std::to_string(int(s)) + " special " + std::to_string(c.special));
            DrumelFight d;
            Fighter& a = d.side(s);
            Fighter& v = d.side(game::other(s));
            // 75 px apart: the breath stands on the victim.
            d.p()->x = 300;
            d.e()->x = 375;
            d.step();
            const int colour_before = d.g().special_color;
            d.g().color = 0;
            d.start_special(s, c.special);
            EXPECT_EQ(a.cha, 10000 - game::kSpecialCost[c.special]);
            // Count the steps with a live damage source of the illusion.
            int source_steps = 0;
            SpecialRun r;
            if (c.special == 4) {
                while (d.count(DrumelFight::effect(s, "drumel_halvorn")) == 0 && r.steps < 100) d.step(), ++r.steps;
                while (d.count(DrumelFight::effect(s, "drumel_halvorn")) == 1 && source_steps < 200)
                    d.step(), ++source_steps;
            }
            const SpecialRun rest = run_to_end(d, s);
            EXPECT_LT(rest.steps, 400) << "the special never ended";
            // The source strikes from the step after it is made until the step it is removed.
            if (c.special == 4) { EXPECT_GT(source_steps, 30) << "the illusion and the release"; }
            if (c.special == 4) { EXPECT_EQ(1000.0 * (source_steps - 1), c.hp_lost[int(s)]); }
            EXPECT_EQ(v.hp, 100000 - c.hp_lost[int(s)]);
            EXPECT_EQ(v.fall, 1) << "the special ends with the victim felled";
            EXPECT_EQ(v.control, 1);
            EXPECT_EQ(a.special_true, 0);
            EXPECT_EQ(a.can_att, 1);
            EXPECT_FALSE(DrumelFight::staged(a));
            EXPECT_EQ(a.flags.at("drumel_halvorn"), 0);
            EXPECT_EQ(d.g().special_alpha, 0);
            EXPECT_FALSE(d.effects_alive(s));
            if (c.special != 4) {
                EXPECT_EQ(rest.control_taken, c.takes_control || s == Side::player);  // the frozen computer has none
                EXPECT_NEAR(rest.peak_alpha, c.tinted ? 0.1 : 0, 1e-9);
                EXPECT_EQ(rest.inverted, c.inverts);
                EXPECT_EQ(rest.special_color, c.tinted ? 255 : colour_before);
                EXPECT_TRUE(rest.dimmed_black);
            }
            if (c.special == 1) { EXPECT_EQ(rest.breaths.size(), 2u) << "a second breath follows the first"; }
        }
    }
}

TEST(DrumelSpecials, IllusionInvertsTheScreenAndTintsRed) {
    for (Side s : {Side::player, Side::enemy}) {
        DrumelFight d;
        Fighter& a = d.side(s);
        d.start_special(s, 4);
        // Frames 0-3, then 3-6, at 0.3 (the computer at 0.5).
        const double speed = s == Side::player ? 0.3 : 0.5;
        EXPECT_EQ(a.animation_final, 3);
        EXPECT_EQ(a.animation_speed, speed);
        int before = 0;
        while (a.flags.at("drumel_halvorn") == 0 && before < 50) d.step(), ++before;
        EXPECT_LT(before, 50);
        EXPECT_EQ(a.animation_start, 3);
        EXPECT_EQ(a.animation_final, 6);
        EXPECT_EQ(a.animation_speed, speed);
        EXPECT_EQ(a.flags.at("special_4_1"), 1);
        EXPECT_NEAR(d.g().special_alpha, 0.1, 1e-9);
        EXPECT_EQ(d.g().special_color, 255);
        int inverted = 0;
        while (a.flags.at("drumel_halvorn") == 1 && inverted < 200) d.step(), ++inverted;
        EXPECT_GT(inverted, 30) << "thirty steps of illusion, then the release";
        EXPECT_EQ(d.count(DrumelFight::effect(s, "drumel_raven")), 1);
        EXPECT_EQ(d.count(DrumelFight::effect(s, "drumel_halvorn")), 0);
        EXPECT_EQ(d.side(game::other(s)).control, 1) << "control comes back before the raven fells";
        EXPECT_EQ(d.side(game::other(s)).fall, 0);
        d.step(10);
        EXPECT_EQ(d.count(DrumelFight::effect(s, "drumel_raven")), 1);
        d.step();  // its 11th step
        EXPECT_EQ(d.count(DrumelFight::effect(s, "drumel_raven")), 0);
        EXPECT_EQ(d.side(game::other(s)).fall, 1);
    }
}

TEST(DrumelSpecials, SideStrikeThePlayerJumpsAndTheComputerRuns) {
    for (Side s : {Side::player, Side::enemy}) {
        SCOPED_TRACE(int(s));
        DrumelFight d;
        d.place_enemy_ahead(300);
        Fighter& a = d.side(s);
        Fighter& v = d.side(game::other(s));
        d.start_special(s, 2);
        while (a.flags.at("special_2_2") == 0) d.step();
        int strike = 0;
        if (s == Side::player) {
            // Beside the opponent from the first step of the strike.
            EXPECT_DOUBLE_EQ(a.x, v.x - 35 * a.facing());
            EXPECT_EQ(a.xspeed, 0);
        } else {
            EXPECT_DOUBLE_EQ(a.xspeed, 110 * a.facing());
            d.step(), ++strike;
            EXPECT_EQ(a.animation_current, 37) << "running on frame 37";
            for (int i = 0; i < 5 && a.xspeed != 0; ++i) d.step(), ++strike;
            EXPECT_DOUBLE_EQ(a.x, v.x - 35 * a.facing());
        }
        // The strike lasts until timer 5 hands on, ten steps after frame 36.
        while (a.flags.at("special_2_2") == 1) d.step(), ++strike;
        EXPECT_EQ(strike, 10);
        EXPECT_EQ(a.flags.at("special_2_3"), 1);
        EXPECT_EQ(a.flags.at("special_2_1"), 0);
    }
}

TEST(DrumelSpecials, SideStrikeFinisherNeedsStaggerThree) {
    DrumelFight d;
    Fighter& a = *d.p();
    Fighter& v = *d.e();
    d.start_special(Side::player, 2);
    // An opponent that cannot be hurt never reaches stagger 3: released standing.
    for (int i = 0; i < 200 && DrumelFight::staged(a); ++i) {
        v.can_hurt = 0;
        d.step();
    }
    EXPECT_FALSE(DrumelFight::staged(a));
    EXPECT_EQ(v.fall, 0);
    EXPECT_EQ(v.hp, 100000);
    EXPECT_EQ(v.control, 1);
}

TEST(DrumelSpecials, FlamesFinishInTheSecondStepOfTheirPhase) {
    for (Side s : {Side::player, Side::enemy}) {
        DrumelFight d;
        Fighter& a = d.side(s);
        d.start_special(s, 3);
        while (a.flags.at("special_3_2") == 0) d.step();
        EXPECT_EQ(d.count(DrumelFight::effect(s, "drumel_brelloc")), 1);
        d.step();
        EXPECT_EQ(a.flags.at("special_3_2"), 0);
        EXPECT_EQ(d.count(DrumelFight::effect(s, "drumel_brelloc")), 0);
        EXPECT_EQ(d.side(game::other(s)).fall, 1);
    }
}

TEST(DrumelSpecials, SecondBreathStillBurnsWhenTheBreathPhaseEnds) {
    DrumelFight d;
    Fighter& a = *d.p();
    d.start_special(Side::player, 1);
    EXPECT_EQ(a.special_true, 1);
    d.e()->control = 1;  // special 1 does not take it on the player side
    d.step();
    EXPECT_EQ(d.e()->control, 1);
    int first = -1;
    while (a.flags.at("special_1_2") == 0) {
        if (auto* m = d.first("player_drumel_mulven"); m && first < 0) first = m->id;
        d.step();
    }
    ASSERT_NE(d.first("player_drumel_mulven"), nullptr);
    EXPECT_NE(d.first("player_drumel_mulven")->id, first);
    while (DrumelFight::staged(a)) d.step();
    EXPECT_EQ(d.count("player_drumel_mulven"), 0) << "the breath ends by itself with the recovery";
}

}  // namespace
