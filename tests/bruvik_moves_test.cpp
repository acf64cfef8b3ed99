// bruvik's four specials from the payment to the end on both sides: hit points lost, the
// opponent's control taken and given back, the tint and the dimming, and every effect
// object ended; then the rules of each special that the whole runs do not show.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "core/anim.h"
#include "core/combat/special_effect.h"
#include "core/globals.h"
#include "engine/colors.h"
#include "tests/bruvik_support.h"

namespace {

using bruvik_test::BruvikFight;
using game::Fighter;
using game::Side;

struct SpecialRun {
    int steps = 0;              // steps after the payment until nothing of it is staged
    double peak_alpha = 0;      // strongest tint seen
    int tint_colour = -1;       // special_color in the last staged step
    bool dim_unchanged = true;  // the dimming colour kept its value before the payment
    bool dimmed_black = true;   // the dimming colour was black in every staged step
    bool control_kept = true;   // the victim had control in every staged step
    bool control_taken = true;  // the victim had no control in any staged step
    std::set<int> ids[4];       // instances seen of the dogs, the wolf, the vortex, the damage source
};

const char* const kKinds[4] = {"bruvik_dogs", "bruvik_wolf", "bruvik_yelvor", "bruvik_damage"};

SpecialRun run_to_end(BruvikFight& d, Side s, int dim_before) {
    SpecialRun r;
    Fighter& a = d.side(s);
    Fighter& v = d.side(game::other(s));
    while (BruvikFight::staged(a) && r.steps < 400) {
        r.control_taken = r.control_taken && v.control == 0;
        r.control_kept = r.control_kept && v.control == 1;
        r.dimmed_black = r.dimmed_black && d.g().color == 0;
        r.dim_unchanged = r.dim_unchanged && d.g().color == dim_before;
        r.tint_colour = d.g().special_color;
        r.peak_alpha = std::max(r.peak_alpha, d.g().special_alpha);
        for (int k = 0; k < 4; ++k)
            d.w().each(d.w().type(BruvikFight::effect(s, kKinds[k])), [&](eng::Instance& i) { r.ids[k].insert(i.id); });
        d.step();
        ++r.steps;
    }
    return r;
}

TEST(BruvikSpecials, EachFromPaymentToTheEndOnBothSides) {
    struct Case {
        int special;
        int steps;           // the last step of the special, counted from the payment
        double hp_lost;
        bool takes_control;  // specials 2 to 4 take it at the payment on both sides
        bool dims;           // the dimming colour set to black
        int tint;            // special_color while it runs
        double alpha;        // strongest tint
        std::array<size_t, 4> effects;  // dogs, wolves, vortices, damage sources made
    };
    // 1: made of fall hitboxes only: the closing one costs special_damage (200) as it fells.
    // 2: eight strike steps of 2000; the finisher fells the staggered victim at no cost.
    // 3: made of fall hitboxes only: the wolf deals nothing, the closing fall hitbox 2000.
    // 4: the damage source strikes in each of the 15 steps of the warp; the release fells
    //    at no cost.
    const Case cases[] = {
        {1, 33, 200, false, false, eng::kWhite, 0, {1, 0, 0, 0}},
        {2, 28, 8 * 2000, true, true, eng::kWhite, 0, {0, 0, 0, 0}},
        {3, 28, 2000, true, true, 0, 0, {0, 1, 0, 0}},
        {4, 20, 15 * 2000, true, true, 255, 0.1, {0, 0, 1, 1}},
    };
    for (Side s : {Side::player, Side::enemy}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "side " << int(s) << " special " << c.special);
            BruvikFight d;
            d.place_enemy_ahead(20);
            Fighter& a = d.side(s);
            Fighter& v = d.side(game::other(s));
            v.control = 1;
            d.g().color = eng::kGrey;
            d.start_special(s, c.special);
            const SpecialRun r = run_to_end(d, s, eng::kGrey);
            EXPECT_EQ(r.steps, c.steps);
            EXPECT_DOUBLE_EQ(100000 - v.hp, c.hp_lost);
            EXPECT_EQ(v.fall, 1) << "the last phase fells the victim";
            EXPECT_EQ(v.control, 1);
            if (c.takes_control) {
                EXPECT_TRUE(r.control_taken);
            } else {
                EXPECT_TRUE(r.control_kept);
            }
            if (c.dims) {
                EXPECT_TRUE(r.dimmed_black);
            } else {
                EXPECT_TRUE(r.dim_unchanged);
            }
            EXPECT_EQ(r.tint_colour, c.tint);
            EXPECT_NEAR(r.peak_alpha, c.alpha, 1e-9);
            EXPECT_EQ(d.g().special_alpha, 0);
            EXPECT_EQ(a.special_true, 0);
            EXPECT_EQ(a.can_att, 1);
            for (int k = 0; k < 4; ++k) EXPECT_EQ(r.ids[k].size(), c.effects[k]) << kKinds[k];
            // The dogs vanish in the step after special 1 ends. A wolf made on top of a
            // close opponent runs past it and ends when it leaves the room.
            int extra = 0;
            while (d.effects_alive(s) && extra < 30) d.step(), ++extra;
            EXPECT_FALSE(d.effects_alive(s));
        }
    }
}

// The strike of special 2 from 300 px away: the player stands at the opponent at once and
// strikes in all eight steps; the computer runs at 110 px per step and strikes fewer times.
TEST(BruvikSpecials, LightningRushFromAfar) {
    struct Case {
        Side side;
        int hits;
    };
    // From 300 px the computer runs in the first two strike steps (300, then 190) and is
    // within reach (80) in the third.
    for (const Case c : {Case{Side::player, 8}, Case{Side::enemy, 6}}) {
        SCOPED_TRACE(int(c.side));
        BruvikFight d;
        d.place_enemy_ahead(300);
        Fighter& a = d.side(c.side);
        Fighter& v = d.side(game::other(c.side));
        d.start_special(c.side, 2);
        int strikes = 0;
        bool stood_at_50 = true;
        while (BruvikFight::staged(a)) {
            const double hp = v.hp;
            d.step();
            if (a.flags.at("special_2_2") == 1 && v.hp < hp) {
                ++strikes;
                stood_at_50 = stood_at_50 && std::abs(a.x - (v.x - 50 * a.facing())) < 1e-9;
            }
            if (c.side == Side::player && a.flags.at("special_2_2") == 1) {
                EXPECT_EQ(a.xspeed, 0) << "the player side never runs";
            }
        }
        EXPECT_EQ(strikes, c.hits);
        EXPECT_TRUE(stood_at_50);
        EXPECT_DOUBLE_EQ(100000 - v.hp, c.hits * 2000);  // the finisher fells at no cost
        EXPECT_EQ(v.fall, 1);
    }
}

// An opponent in the air through the whole strike is not hurt, is not staggered, and the
// finish lets it go standing.
TEST(BruvikSpecials, LightningRushMissesAnOpponentInTheAir) {
    BruvikFight d;
    d.place_enemy_ahead(20);
    d.start_special(Side::player, 2);
    while (BruvikFight::staged(*d.p())) {
        d.e()->y = 200;  // held high above the floor
        d.e()->yspeed = 0;
        d.step();
    }
    EXPECT_EQ(d.e()->hp, 100000);
    EXPECT_EQ(d.e()->fall, 0);
    EXPECT_EQ(d.e()->control, 1);
}

// The computer's charge held back off the ground until timer 5 has run out would reach
// the strike with nothing to end it; it goes to the finish instead.
TEST(BruvikSpecials, ComputerChargeHeldPastTimerFiveStillEnds) {
    BruvikFight d;
    d.place_enemy_ahead(20);
    d.start_special(Side::enemy, 2);
    Fighter& a = *d.e();
    while (a.flags.at("special_2_1") == 0) d.step();
    a.y -= 300;  // thrown up: the charge waits for the ground
    int steps = 0;
    while (BruvikFight::staged(a) && steps < 200) d.step(), ++steps;
    EXPECT_LT(steps, 200);
    EXPECT_EQ(a.flags.at("special_2_2"), 0);
    EXPECT_EQ(d.p()->control, 1);
    EXPECT_EQ(a.special_true, 0);
}

// The dogs appear where the opponent stood when the ambush began, stay there, and leave a
// clone smoke as they vanish; the opponent keeps its control on the player side, walks
// away, and the closing fall hitbox still finds it.
TEST(BruvikSpecials, DogAmbushStaysWhereTheOpponentStood) {
    BruvikFight d;
    d.place_enemy_ahead(20);
    Fighter& p = *d.p();
    Fighter& e = *d.e();
    d.start_special(Side::player, 1);
    while (d.count("player_bruvik_dogs") == 0) d.step();
    eng::Instance* dogs = d.first("player_bruvik_dogs");
    EXPECT_DOUBLE_EQ(dogs->x, e.x - 5 * p.facing());
    EXPECT_DOUBLE_EQ(dogs->y, p.y + 45);
    EXPECT_EQ(dogs->xscale, p.facing());
    const double dogs_x = dogs->x, dogs_y = dogs->y;
    e.xspeed = 8;  // walks away during the ambush
    int life = 0;
    while (d.count("player_bruvik_dogs") == 1) {
        EXPECT_DOUBLE_EQ(d.first("player_bruvik_dogs")->x, dogs_x);
        d.step(), ++life;
    }
    EXPECT_EQ(life, 27);
    ASSERT_EQ(d.count("player_clone_smoke"), 1);
    EXPECT_DOUBLE_EQ(d.first("player_clone_smoke")->x, dogs_x);
    EXPECT_DOUBLE_EQ(d.first("player_clone_smoke")->y, dogs_y - 55);
    EXPECT_GT(e.x, dogs_x + 50);
    EXPECT_EQ(e.fall, 1) << "felled at its own x";
    EXPECT_EQ(e.hp, 100000 - 200);
}

// The wolf is set on its target 10 px before the opponent; the player side's wolf from a
// box gap below 10 px, the computer's from below 40. The opponent is placed so that the
// wolf's first 60 px leave a box gap of 25 px (half widths: wolf 24, fighter 12).
TEST(BruvikSpecials, WolfSnapsWithinTenOrForty) {
    for (Side s : {Side::player, Side::enemy}) {
        SCOPED_TRACE(int(s));
        BruvikFight d;
        Fighter& a = d.side(s);
        Fighter& v = d.side(game::other(s));
        d.place_enemy_ahead(150);
        d.start_special(s, 3);
        const std::string wolf = BruvikFight::effect(s, "bruvik_wolf");
        while (d.count(wolf) == 0) d.step();
        eng::Instance* w = d.first(wolf);
        const double x0 = w->x;
        v.x = x0 + (60 + 24 + 25 + 12) * a.facing();
        const double target = v.x - 10 * a.facing();
        d.step();  // the wolf's first step
        if (s == Side::player) {
            EXPECT_DOUBLE_EQ(w->x, x0 + 60 * a.facing()) << "runs on from a 25 px gap";
            d.step();
        }
        EXPECT_DOUBLE_EQ(w->x, target);
        // It takes the strike frames in the next step and reads 7.5 to 10 in the six after
        // it, when it ends; no second wolf follows.
        d.step(6);
        EXPECT_EQ(d.count(wolf), 1);
        d.step();
        EXPECT_EQ(d.count(wolf), 0);
        while (BruvikFight::staged(a)) {
            EXPECT_EQ(d.count(wolf), 0);
            d.step();
        }
        EXPECT_EQ(v.fall, 1);
        EXPECT_EQ(v.hp, 100000 - 2000) << "the wolf itself costs nothing";
    }
}

// The wolf's 60 px steps never carry it past an opponent standing in its way: from
// fighters touching to 180 px apart, on both sides, it is set on its target before the
// opponent, strikes there and ends by itself, never beyond the opponent or off the stage.
TEST(BruvikSpecials, WolfStrikesAnOpponentAtEveryGap) {
    for (Side s : {Side::player, Side::enemy}) {
        for (double gap = 0; gap <= 180; gap += 4) {
            SCOPED_TRACE(std::string(s == Side::player ? "player" : "computer") + " gap " + std::to_string(int(gap)));
            BruvikFight d;
            Fighter& a = d.side(s);
            Fighter& v = d.side(game::other(s));
            d.place_enemy_ahead(gap);
            ASSERT_NEAR(d.gap(), gap, 1e-9);
            d.start_special(s, 3);
            const std::string wolf = BruvikFight::effect(s, "bruvik_wolf");
            for (int i = 0; i < 40 && d.count(wolf) == 0; ++i) d.step();
            ASSERT_EQ(d.count(wolf), 1);
            const auto* w = static_cast<const game::SpecialEffect*>(d.first(wolf));
            const int id = w->id;
            bool struck = false, beyond = false;
            int life = 0;
            while (d.count(wolf) == 1 && d.first(wolf)->id == id && life < 40) {
                struck = struck || (w->animation_start == 7 && w->x == v.x - 10 * a.facing());
                beyond = beyond || (w->x - v.x) * a.facing() > 0;
                d.step(), ++life;
            }
            EXPECT_TRUE(struck) << "the wolf strikes the opponent";
            EXPECT_FALSE(beyond) << "it never runs past the opponent";
            EXPECT_LT(life, 12) << "it ends by itself after its strike";
        }
    }
}

// A wolf that misses the opponent (it went behind bruvik) runs out of the room and ends
// there; the special still ends and fells the opponent where it stands.
TEST(BruvikSpecials, WolfThatMissesEndsOutsideTheRoom) {
    BruvikFight d;
    d.place_enemy_ahead(200);
    Fighter& p = *d.p();
    Fighter& e = *d.e();
    d.start_special(Side::player, 3);
    while (d.count("player_bruvik_wolf") == 0) d.step();
    e.x = p.x - 100;  // now behind bruvik, away from the wolf's run
    int steps = 0;
    while (d.count("player_bruvik_wolf") == 1 && steps < 100) d.step(), ++steps;
    EXPECT_LT(steps, 40);
    while (BruvikFight::staged(p)) d.step();
    EXPECT_EQ(e.fall, 1);
    EXPECT_EQ(e.control, 1);
}

// The vortex is made once, where the opponent stood, turns 3 degrees a step and does not
// follow; the damage source is made again whenever none exists; a tint already at 0.3
// is not raised.
TEST(BruvikSpecials, WarpVortex) {
    BruvikFight d;
    d.place_enemy_ahead(20);
    Fighter& e = *d.e();
    d.g().special_alpha = 0.3;
    d.start_special(Side::player, 4);
    while (d.count("player_bruvik_yelvor") == 0) d.step();
    eng::Instance* v = d.first("player_bruvik_yelvor");
    EXPECT_DOUBLE_EQ(v->x, e.x);
    EXPECT_DOUBLE_EQ(v->y, e.y);
    EXPECT_DOUBLE_EQ(d.g().special_alpha, 0.3);
    EXPECT_EQ(d.g().special_color, 255);
    const double x0 = v->x;
    e.x += 30;
    d.step(2);
    EXPECT_DOUBLE_EQ(v->x, x0);
    EXPECT_DOUBLE_EQ(v->angle, 6);
    const int first_source = d.first("player_bruvik_damage")->id;
    d.first("player_bruvik_damage")->destroy();
    d.step();
    ASSERT_EQ(d.count("player_bruvik_damage"), 1);
    EXPECT_NE(d.first("player_bruvik_damage")->id, first_source);
    EXPECT_EQ(d.count("player_bruvik_yelvor"), 1);
    EXPECT_FALSE(d.first("player_bruvik_damage")->visible);
    while (BruvikFight::staged(*d.p())) d.step();
    EXPECT_EQ(d.g().special_alpha, 0);
}

// bruvik defeated during the warp: the phases stop, the vortex ends by itself in its
// 151st step and still hands the control back and lifts the tint; the damage source
// stops striking the winner at once.
TEST(BruvikSpecials, WarpCutShortByDefeat) {
    BruvikFight d;
    d.place_enemy_ahead(20);
    Fighter& p = *d.p();
    Fighter& e = *d.e();
    d.start_special(Side::player, 4);
    while (d.count("player_bruvik_yelvor") == 0) d.step();
    d.step(2);  // the vortex's second step
    p.defeat = 1;
    d.step();
    EXPECT_EQ(d.count("player_bruvik_damage"), 0);
    const double hp = e.hp;
    int life = 3;
    while (d.count("player_bruvik_yelvor") == 1 && life < 400) {
        EXPECT_EQ(e.control, 0);
        d.step(), ++life;
    }
    EXPECT_EQ(life, 151);
    EXPECT_EQ(e.hp, hp);
    EXPECT_EQ(e.control, 1);
    EXPECT_EQ(p.special_true, 0);
    EXPECT_EQ(d.g().special_alpha, 0);
}

}  // namespace
