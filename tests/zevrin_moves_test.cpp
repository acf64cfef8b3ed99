// zevrin's four specials from payment to the end on both sides: the hit points they
// cost, the opponent's control taken and given back, the tint and the dimming raised and
// cleared, every effect object ended; the spikes, the rush, the fire, the meteor and a
// defeat in the middle of a special.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/anim.h"
#include "core/globals.h"
#include "engine/colors.h"
#include "tests/zevrin_support.h"
#include "tests/support/special_run.h"
#include "tests/zevrin_support.h"

namespace {

using game::Fighter;
using game::Side;
using zevrin_test::Duel;

std::string pre(Side s) { return s == Side::player ? "player_" : "enemy_"; }

struct Seen : testing_support::SpecialRun {
    int meteors = 0, parts = 0, sources = 0;  // meteors burst, fragments made, damage sources laid
};

// Steps until nothing of the side's special is left (at most `limit` steps).
Seen run_out(Duel& d, Side s, int limit = 400) {
    Seen seen;
    int sources_before = 0;
    testing_support::run_special_out(d, s, seen, [&] { return d.running(s); }, limit, [&] {
        // Each burst plays the meteor's sound once and each fragment its own.
        seen.meteors += d.started("snd_zevrin_meteor_1");
        seen.parts += d.started("snd_zevrin_meteor_2");
        const int sources = d.count(pre(s) + "hadrel_vekt_dmg");
        seen.sources += std::max(0, sources - sources_before);
        sources_before = sources;
    });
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
    // 1: made of fall hitboxes only: the spikes fell the victim and cost special_damage 500.
    // 2: from close, seven strikes at 2000 (frames 26-29); from afar or exactly at the
    //    reach, one more strike in the step it locks on; the finisher costs nothing.
    // 3: twenty steps of the damage source at 1000; the knock-down costs nothing.
    // 4: the damage source from t = 59 to 129 at 500; the knock-down costs nothing.
    const Case cases[] = {
        {Side::player, 1, 20, 500, false},      {Side::enemy, 1, 20, 500, false},
        {Side::player, 2, 20, 7 * 2000, true},  {Side::enemy, 2, 20, 7 * 2000, true},
        {Side::player, 2, 300, 8 * 2000, true}, {Side::enemy, 2, 300, 8 * 2000, true},
        {Side::player, 2, 110, 8 * 2000, true}, {Side::enemy, 2, 110, 8 * 2000, true},
        {Side::player, 3, 60, 20 * 1000, true}, {Side::enemy, 3, 60, 20 * 1000, true},
        {Side::player, 4, 60, 71 * 500, true},  {Side::enemy, 4, 60, 71 * 500, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "side " << int(c.side) << " special " << c.special << " gap " << c.gap);
        Duel d;
        d.place_enemy_ahead(c.gap);
        Fighter& a = d.side(c.side);
        Fighter& v = d.side(game::other(c.side));
        v.control = 1;
        d.g().color = eng::kGrey;
        const double cha = a.cha;
        d.start_special_in_place(c.side, c.special);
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
            EXPECT_EQ(seen.tint_colour, eng::kBlue);
            EXPECT_NEAR(seen.min_alpha, 0.1, 1e-9) << "the tint stays up through the whole move";
            EXPECT_NEAR(seen.max_alpha, 0.1, 1e-9);
            EXPECT_EQ(d.g().special_color, eng::kBlue) << "the colour stays blue afterwards";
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

// Steps until the flag is 1 (the step in which it is set counts as t = 0).
void until_flag(Duel& d, Fighter& f, const std::string& name, int limit = 200) {
    for (int i = 0; i < limit && game::flag(f, name) != 1; ++i) d.step();
    ASSERT_EQ(game::flag(f, name), 1) << name;
}

// The spikes and the crack stand 40 px ahead; zevrin is free at t = 13, and the spikes
// fell the opponent on their 15th step (t = 15) from 4 px ahead of themselves.
TEST(ZevrinSpecials, SpikesFellTheOpponentAfterZevrinIsFree) {
    for (Side s : {Side::player, Side::enemy}) {
        SCOPED_TRACE(int(s));
        Duel d;
        d.place_enemy_ahead(20);
        Fighter& a = d.side(s);
        Fighter& v = d.side(game::other(s));
        d.start_special_in_place(s, 1);
        until_flag(d, a, "special_1_1");
        eng::Instance* spikes = d.first(pre(s) + "zevrin_brivel");
        eng::Instance* crack = d.first(pre(s) + "zevrin_earth_shake");
        ASSERT_TRUE(spikes && crack);
        EXPECT_DOUBLE_EQ(spikes->x, a.x + 40 * a.facing());
        EXPECT_DOUBLE_EQ(spikes->y, a.y + 2);
        EXPECT_DOUBLE_EQ(crack->x, a.x + 40 * a.facing());
        EXPECT_DOUBLE_EQ(crack->y, a.y - 6);
        const double sx = spikes->x;
        int freed = -1, felled = -1;
        for (int t = 1; t <= 20; ++t) {
            d.step();
            if (freed < 0 && a.special_true == 0) freed = t;
            if (felled < 0 && v.fall == 1) {
                felled = t;
                eng::Instance* h = d.first(pre(s) + "fall_hitbox");
                ASSERT_TRUE(h);
                EXPECT_DOUBLE_EQ(h->x, sx + 4 * a.facing());
                EXPECT_DOUBLE_EQ(v.xspeed, 10 / 2 * a.facing());
            }
        }
        EXPECT_EQ(freed, 13);
        EXPECT_EQ(a.can_att, 1);
        EXPECT_EQ(felled, 15);
        EXPECT_FALSE(d.exists(pre(s) + "zevrin_brivel"));
        EXPECT_FALSE(d.exists(pre(s) + "zevrin_earth_shake"));
    }
}

// From afar zevrin runs at 110 px per step; in the first step within the reach it locks
// itself 35 px before the opponent and strikes in every step up to frame 29, with one
// armour flash and one companion, which end by themselves.
TEST(ZevrinSpecials, RushRunsInLocksOnAndStrikesEveryStep) {
    for (Side s : {Side::player, Side::enemy}) {
        SCOPED_TRACE(int(s));
        Duel d;
        d.place_enemy_ahead(300);
        Fighter& a = d.side(s);
        Fighter& v = d.side(game::other(s));
        d.start_special_in_place(s, 2);
        ASSERT_EQ(a.special_2, 1);
        EXPECT_EQ(a.special_true, 0) << "the start does not stage";
        until_flag(d, a, "special_2_1");
        EXPECT_EQ(a.special_true, 1) << "its first phase does, in the same step";
        until_flag(d, a, "special_2_2");
        EXPECT_DOUBLE_EQ(a.xspeed, 110 * a.facing());
        const double x0 = a.x;
        d.step();
        EXPECT_DOUBLE_EQ(std::abs(a.x - x0), 110);
        int strikes = 0, flashes = 0, companions = 0;
        bool locked = false;
        while (game::flag(a, "special_2_2") == 1) {
            d.step();
            const bool struck = d.exists(pre(s) + "special_hitbox");
            strikes += struck;
            if (struck) {
                EXPECT_DOUBLE_EQ(a.x, v.x - 35 * a.facing());
                locked = true;
            }
            flashes = std::max(flashes, d.count(pre(s) + "zevrin_galvorn_1"));
            companions = std::max(companions, d.count(pre(s) + "zevrin_galvorn_2"));
        }
        EXPECT_TRUE(locked);
        EXPECT_EQ(strikes, 8);
        EXPECT_EQ(flashes, 1);
        EXPECT_EQ(companions, 1);
        EXPECT_EQ(v.hurt, 3);
        run_out(d, s);
        EXPECT_EQ(v.fall, 1) << "the finisher fells a victim struck on the ground";
        EXPECT_EQ(d.effects(s), 0);
    }
}

// An opponent kept in the air takes no strike, so no finisher comes, and the rush still
// ends.
TEST(ZevrinSpecials, RushAgainstAnOpponentInTheAirCostsNothing) {
    for (Side s : {Side::player, Side::enemy}) {
        SCOPED_TRACE(int(s));
        Duel d;
        d.place_enemy_ahead(20);
        Fighter& a = d.side(s);
        Fighter& v = d.side(game::other(s));
        d.start_special_in_place(s, 2);
        until_flag(d, a, "special_2_1");
        int steps = 0;
        while (d.running(s) && steps < 200) {
            v.y = a.y - 20;  // hovers just above the ground, never touching it
            v.yspeed = 0;
            d.step(), ++steps;
        }
        EXPECT_LT(steps, 200);
        EXPECT_DOUBLE_EQ(v.hp, 100000);
        EXPECT_EQ(v.fall, 0);
        EXPECT_EQ(v.control, 1);
    }
}

// The blast stands 17 px ahead and 23 px up (on the computer side at the player's height)
// and outlives the move; the damage source sits on the opponent until the move's end.
TEST(ZevrinSpecials, FireBlastOutlivesTheMoveAndTheSourceEndsWithIt) {
    for (Side s : {Side::player, Side::enemy}) {
        SCOPED_TRACE(int(s));
        Duel d;
        d.place_enemy_ahead(60);
        Fighter& a = d.side(s);
        Fighter& v = d.side(game::other(s));
        d.start_special_in_place(s, 3);
        until_flag(d, a, "special_3_1");
        eng::Instance* blast = d.first(pre(s) + "zevrin_mulven_fennet_oskren");
        eng::Instance* source = d.first(pre(s) + "zevrin_mulven_damage");
        ASSERT_TRUE(blast && source);
        EXPECT_DOUBLE_EQ(blast->x, a.x + 17 * a.facing());
        EXPECT_DOUBLE_EQ(blast->y, (s == Side::player ? a.y : v.y) - 23);
        EXPECT_DOUBLE_EQ(source->x, v.x);
        EXPECT_DOUBLE_EQ(source->y, v.y - 20);
        int t = 0;
        while (a.special_true == 1) d.step(), ++t;
        EXPECT_EQ(t, 21);
        EXPECT_EQ(v.fall, 1);
        EXPECT_FALSE(d.exists(pre(s) + "zevrin_mulven_damage"));
        EXPECT_TRUE(d.exists(pre(s) + "zevrin_mulven_fennet_oskren"));
        d.step(8);
        EXPECT_FALSE(d.exists(pre(s) + "zevrin_mulven_fennet_oskren")) << "gone at its 29th step";
    }
}

// The meteor's timeline: meteors at t = 58 and 97, 845 px above the opponent, each
// bursting on its 16th step at y 388 into ten fragments 50 px off on both axes; the aura
// goes at t = 120 and the move ends at t = 130.
TEST(ZevrinSpecials, MeteorTimeline) {
    for (Side s : {Side::player, Side::enemy}) {
        SCOPED_TRACE(int(s));
        Duel d;
        d.place_enemy_ahead(60);
        Fighter& a = d.side(s);
        Fighter& v = d.side(game::other(s));
        d.start_special_in_place(s, 4);
        EXPECT_TRUE(d.exists(pre(s) + "zevrin_galvorn_3"));
        EXPECT_TRUE(d.exists(pre(s) + "zevrin_galvorn_4"));
        until_flag(d, a, "special_4_1");
        // 845 px above the opponent, 50 px per step: the 16th step is the first at 350 or
        // more (388 over an opponent at 433, 391 over zevrin at 436).
        const double burst_y = v.y - 845 + 16 * 50;
        std::vector<int> made, burst, aura_gone;
        int end = -1;
        double last_y = 0;
        for (int t = 1; t <= 140 && end < 0; ++t) {
            d.step();
            eng::Instance* m = d.first(pre(s) + "zevrin_meteor");
            if (m && (made.empty() || made.size() == burst.size())) {
                made.push_back(t);
                EXPECT_DOUBLE_EQ(m->x, v.x - 1 * a.facing());
                EXPECT_DOUBLE_EQ(m->y, v.y - 845);
            }
            if (m) last_y = m->y;
            if (d.started("snd_zevrin_meteor_1") == 1) {
                burst.push_back(t);
                EXPECT_FALSE(m);
                EXPECT_DOUBLE_EQ(last_y + 50, burst_y);
                int parts = 0;
                d.w().each(d.w().type(pre(s) + "zevrin_meteor_parts"), [&](eng::Instance& p) {
                    ++parts;
                    // Made 50 px off the burst on both axes, then moved once by the motion.
                    const double rad = p.direction * M_PI / 180;
                    EXPECT_NEAR(std::abs(p.x - 50 * std::cos(rad) - (v.x - a.facing())), 50, 1e-6);
                    EXPECT_NEAR(std::abs(p.y + 50 * std::sin(rad) - burst_y), 50, 1e-6);
                    EXPECT_DOUBLE_EQ(p.speed, 50);
                    EXPECT_DOUBLE_EQ(p.angle, std::floor(p.angle));
                    EXPECT_GE(p.frame, 0);
                    EXPECT_LE(p.frame, 3);
                });
                EXPECT_EQ(parts, 10);
                EXPECT_EQ(d.started("snd_zevrin_meteor_2"), 10);
            }
            if (aura_gone.empty() && !d.exists(pre(s) + "zevrin_galvorn_3")) aura_gone.push_back(t);
            if (a.special_true == 0) end = t;
        }
        EXPECT_EQ(made, (std::vector<int>{58, 97}));
        EXPECT_EQ(burst, (std::vector<int>{58 + 16, 97 + 16}));
        EXPECT_EQ(aura_gone, std::vector<int>{120});
        EXPECT_EQ(end, 130);
        EXPECT_EQ(v.fall, 1);
        d.step(15);
        EXPECT_EQ(d.count(pre(s) + "zevrin_meteor_parts"), 0) << "the fragments fade out in 15 steps";
    }
}

// Over an opponent in the air the meteor starts 845 px above its current y and still
// bursts once its y reaches 350.
TEST(ZevrinSpecials, MeteorOverAnOpponentInTheAir) {
    Duel d;
    d.place_enemy_ahead(60);
    Fighter& a = *d.p();
    Fighter& v = *d.e();
    d.start_special_in_place(Side::player, 4);
    until_flag(d, a, "special_4_2");
    while (!d.exists("player_zevrin_meteor")) {
        v.y = a.y - 100;
        v.yspeed = 0;
        d.step();
    }
    EXPECT_DOUBLE_EQ(d.first("player_zevrin_meteor")->y, a.y - 100 - 845);
    int steps = 0;
    while (d.exists("player_zevrin_meteor") && steps < 40) d.step(), ++steps;
    EXPECT_EQ(steps, 18) << "from y -509 the 18th step is the first at 350 or more";
    run_out(d, Side::player);
    EXPECT_EQ(d.effects(Side::player), 0);
}

// A caster defeated in the middle of a move stops there; the aura and both damage
// sources go, and neither the dimming nor the tint nor the shake stays up.
TEST(ZevrinSpecials, DefeatInTheMiddleOfASpecialClearsWhatItRaised) {
    struct Case {
        int special;
        const char* phase;  // the defeat comes in this phase
    };
    for (Side s : {Side::player, Side::enemy}) {
        for (const Case& c : {Case{1, "special_1_1"}, Case{3, "special_3_1"}, Case{4, "special_4_2"}}) {
            SCOPED_TRACE(testing::Message() << "side " << int(s) << " special " << c.special);
            Duel d;
            d.place_enemy_ahead(60);
            Fighter& a = d.side(s);
            Fighter& v = d.side(game::other(s));
            d.start_special_in_place(s, c.special);
            until_flag(d, a, c.phase);
            d.step(c.special == 4 ? 30 : 3);
            a.defeat = 1;
            d.step();
            EXPECT_EQ(a.special_true, 0);
            EXPECT_EQ(a.cam_shake, 0);
            EXPECT_EQ(d.g().special_alpha, 0);
            for (const char* kind : {"zevrin_galvorn_3", "zevrin_galvorn_4", "zevrin_mulven_damage", "hadrel_vekt_dmg"})
                EXPECT_FALSE(d.exists(pre(s) + kind)) << kind;
            d.step(40);
            const double hp = v.hp;
            d.step(20);
            EXPECT_DOUBLE_EQ(v.hp, hp) << "nothing hurts the winner";
            EXPECT_EQ(d.effects(s), 0) << "the rest ends by itself";
        }
    }
}

}  // namespace
