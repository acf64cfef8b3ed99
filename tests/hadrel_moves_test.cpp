// hadrel's four specials from the payment to the end on both sides: hit points lost, the
// opponent's control taken and given back, the tint and the dimming raised and cleared,
// the shake, and every effect object ended; then the moves' own shapes.
#include <gtest/gtest.h>

#include <set>

#include "core/anim.h"
#include "core/globals.h"
#include "engine/colors.h"
#include "tests/hadrel_support.h"

namespace {

using game::Fighter;
using game::Side;
using hadrel_test::HadrelFight;

std::string side_name(Side s) { return s == Side::player ? "player" : "enemy"; }

struct SpecialRun {
    int staged_steps = 0;       // steps until the special's flags are all down
    int steps = 0;              // steps until its effects have ended too
    double peak_alpha = 0;      // strongest white seen
    bool control_taken = true;  // the victim had no control while the special was staged
    bool shook = false;         // cam_shake seen at 1
    int dim_colour = -1;        // global colour while staged
    std::set<int> sources;      // ids of the damage sources seen
    std::set<int> bursts;       // ids of the explosions left by the figure or the bird
};

SpecialRun run_to_end(HadrelFight& d, Side s) {
    SpecialRun r;
    Fighter& a = d.side(s);
    Fighter& v = d.side(game::other(s));
    const auto ids = [&](const char* kind, std::set<int>& into) {
        d.w().each(d.w().type(HadrelFight::effect(s, kind)), [&](eng::Instance& i) { into.insert(i.id); });
    };
    while ((HadrelFight::staged(a) || d.effects_alive(s) > 0) && r.steps < 600) {
        if (HadrelFight::staged(a)) {
            r.control_taken = r.control_taken && v.control == 0;
            r.dim_colour = d.g().color;
            ++r.staged_steps;
        }
        r.shook = r.shook || a.cam_shake == 1;
        r.peak_alpha = std::max(r.peak_alpha, d.g().special_alpha);
        ids("hadrel_vekt_dmg", r.sources);
        ids("hadrel_explosion_2", r.bursts);
        d.step();
        ++r.steps;
    }
    return r;
}

TEST(HadrelSpecials, EachFromPaymentToTheEndOnBothSides) {
    struct Case {
        int special;
        double hp_lost;
        bool takes_control;
        bool whites_out;
        bool shakes;
        int tint_after;   // global special_color once the special is over
        size_t sources, bursts;
        int ends_in;      // the step of the special's last phase, counting the paid step as 1
    };
    // 1: made of fall hitboxes only: the explosion's boxes fell the victim and cost
    //    special_damage 500 once.
    // 2, 3: made of fall hitboxes only: the closing blow fells the victim and costs 1000 or
    //    4000; the burst only shows.
    // 4: the damage source strikes in each of its 65 Steps at 500; the closing blow fells
    //    at no cost.
    const Case cases[] = {
        {1, 500, false, false, false, eng::kWhite, 0, 0, 18},
        {2, 1000, true, false, false, 0, 0, 1, 16},
        {3, 4000, true, false, false, 0, 0, 1, 16},
        {4, 65 * 500, true, true, true, eng::kWhite, 1, 0, 135},
    };
    for (Side s : {Side::player, Side::enemy}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(side_name(s) + " special " + std::to_string(c.special));
            HadrelFight d;
            Fighter& a = d.side(s);
            Fighter& v = d.side(game::other(s));
            d.place_enemy_ahead(30);
            d.start_special(s, c.special);
            EXPECT_EQ(a.cha, 10000 - game::kSpecialCost[c.special]);
            EXPECT_EQ(a.special_true, 1);
            if (c.takes_control) { EXPECT_EQ(v.control, 0); }
            const SpecialRun r = run_to_end(d, s);
            EXPECT_LT(r.steps, 600) << "the special or one of its effects never ended";
            EXPECT_EQ(r.staged_steps + 1, c.ends_in);
            EXPECT_EQ(100000 - v.hp, c.hp_lost);
            EXPECT_EQ(v.fall, 1) << "the move fells the victim";
            if (c.takes_control) { EXPECT_TRUE(r.control_taken); }
            EXPECT_EQ(v.control, 1);
            EXPECT_EQ(a.special_true, 0);
            EXPECT_EQ(a.cam_shake, 0);
            EXPECT_EQ(a.can_att, 1);
            EXPECT_EQ(r.shook, c.shakes);
            EXPECT_EQ(r.dim_colour, 0);
            EXPECT_NEAR(r.peak_alpha, c.whites_out ? 1 : 0, 1e-9);
            EXPECT_EQ(d.g().special_alpha, 0);
            EXPECT_EQ(d.g().special_color, c.tint_after);
            EXPECT_EQ(r.sources.size(), c.sources);
            EXPECT_EQ(r.bursts.size(), c.bursts);
        }
    }
}

// Special 1: the explosion 35 px ahead and 10 px up at frame 32, with its smoke; at its
// ninth Step two fall boxes, 30 px ahead and 20 px behind it, knock the victim along the
// caster's facing. A second start while the first explosion lives makes none.
TEST(HadrelSpecials, ClayExplosionStrikesAtItsNinthStepAndIsMadeOnce) {
    for (Side s : {Side::player, Side::enemy}) {
        SCOPED_TRACE(side_name(s));
        HadrelFight d;
        d.place_enemy_ahead(30);
        Fighter& a = d.side(s);
        Fighter& v = d.side(game::other(s));
        const std::string boom = HadrelFight::effect(s, "hadrel_explosion");
        const double control = v.control;
        d.start_special(s, 1);  // step 1
        EXPECT_EQ(v.control, control) << "special 1 leaves the control alone";
        d.step(5);      // step 6: 31.5
        EXPECT_EQ(d.count(boom), 0);
        d.step();       // step 7: 32
        ASSERT_EQ(d.count(boom), 1);
        EXPECT_DOUBLE_EQ(d.first(boom)->x, a.x + 35 * a.facing());
        EXPECT_DOUBLE_EQ(d.first(boom)->y, a.y - 10);
        EXPECT_EQ(d.count(HadrelFight::effect(s, "hadrel_smoke")), 1);
        EXPECT_EQ(d.started("snd_explosion"), 1);
        const double bx = d.first(boom)->x;
        // A second start now: it runs to frame 32 while the first explosion still lives.
        a.special_1 = 1;
        d.step(8);      // the explosion's eighth Step
        EXPECT_EQ(d.count(boom), 1);
        EXPECT_EQ(v.fall, 0);
        d.step();       // its ninth: the boxes, then it goes
        EXPECT_EQ(d.count(boom), 0);
        std::vector<double> xs;
        d.w().each(d.w().type(side_name(s) + "_fall_hitbox"), [&](eng::Instance& h) { xs.push_back(h.x); });
        std::sort(xs.begin(), xs.end());
        std::vector<double> want{bx + 30 * a.facing(), bx - 20 * a.facing()};
        std::sort(want.begin(), want.end());
        EXPECT_EQ(xs, want);
        EXPECT_EQ(v.fall, 1);
        EXPECT_DOUBLE_EQ(v.xspeed, 5 * a.facing());
        EXPECT_DOUBLE_EQ(v.yspeed, -7.5);
        EXPECT_EQ(100000 - v.hp, 500) << "two boxes in one step fell once";
        int made = 0;
        for (int i = 0; i < 40; ++i) {
            d.step();
            made += d.started("snd_explosion");
        }
        EXPECT_EQ(made, 0) << "the second start found the first explosion alive";
        EXPECT_FALSE(HadrelFight::staged(a));
    }
}

// The figure flies 40 px per step along the facing it was made with, stops 15 px short
// of the opponent once its box comes within 10 px of the opponent's, and bursts there
// two or three steps later into the plain explosion.
TEST(HadrelSpecials, FigureStopsShortOfTheOpponentAndBursts) {
    for (Side s : {Side::player, Side::enemy}) {
        SCOPED_TRACE(side_name(s));
        HadrelFight d;
        d.place_enemy_ahead(200);
        Fighter& a = d.side(s);
        Fighter& v = d.side(game::other(s));
        const std::string fig = HadrelFight::effect(s, "hadrel_tolm");
        d.start_special(s, 2);
        while (d.count(fig) == 0) d.step();
        EXPECT_DOUBLE_EQ(d.first(fig)->x, a.x + 19 * a.facing());
        eng::Instance* f = d.first(fig);
        double last = f->x;
        int flying = 0;
        const double target = v.x - 15 * a.facing();
        while (f->x != target && flying < 20) {
            d.step();
            ++flying;
            if (f->x != target) { EXPECT_DOUBLE_EQ(f->x - last, 40 * a.facing()); }
            last = f->x;
        }
        ASSERT_LT(flying, 20);
        int after = 0;
        while (d.count(fig) > 0 && after < 10) d.step(), ++after;
        EXPECT_GE(after, 2);
        EXPECT_LE(after, 3);
        ASSERT_EQ(d.count(HadrelFight::effect(s, "hadrel_explosion_2")), 1);
        EXPECT_DOUBLE_EQ(d.first(HadrelFight::effect(s, "hadrel_explosion_2"))->x, target);
        EXPECT_EQ(d.count(side_name(s) + "_fall_hitbox"), 0) << "the burst only shows";
    }
}

// A figure or a bird that misses its target flies on and is removed once it leaves the
// room, without a burst; neither keeps the move from ending.
TEST(HadrelSpecials, AMissedFigureOrBirdGoesOnLeavingTheRoom) {
    for (const char* kind : {"hadrel_tolm", "hadrel_tolm_eagle"}) {
        SCOPED_TRACE(kind);
        HadrelFight d;
        Fighter& a = *d.p();
        // Made facing away from the opponent: it can never come near it.
        eng::Instance* f = d.w().create(HadrelFight::effect(Side::player, kind), a.x - 30 * a.facing(), a.y);
        f->xscale = -a.facing();
        int steps = 0;
        while (d.count(HadrelFight::effect(Side::player, kind)) > 0 && steps < 60) d.step(), ++steps;
        EXPECT_LT(steps, 60) << "it leaves the room and goes";
        EXPECT_EQ(d.count("player_hadrel_explosion_2"), 0);
    }
}

// Special 4's timeline, counted from the step at which the start reaches frame 46: the
// blast on the caster at 46, the white rising 0.05 a step from 47 to full at 66, the
// damage source on the opponent once at 64, timer 5 at 120 and the closing blow at 130.
TEST(HadrelSpecials, SelfDetonationFollowsItsTimeline) {
    for (Side s : {Side::player, Side::enemy}) {
        SCOPED_TRACE(side_name(s));
        HadrelFight d;
        d.place_enemy_ahead(30);
        Fighter& a = d.side(s);
        Fighter& v = d.side(game::other(s));
        d.start_special(s, 4);
        while (a.flags.at("special_4_1") != 1) d.step();
        // Step 0.
        EXPECT_EQ(a.animation_current, 46);
        EXPECT_EQ(d.g().special_color, eng::kWhite);
        EXPECT_EQ(a.cam_shake, 1);
        std::map<int, double> alpha;
        int blast_at = -1, source_at = -1, phase_3_at = -1, end_at = -1, sources = 0, blows = 0;
        std::set<int> source_ids;
        for (int t = 1; t <= 140 && end_at < 0; ++t) {
            d.step();
            alpha[t] = d.g().special_alpha;
            if (blast_at < 0 && d.count(HadrelFight::effect(s, "hadrel_vekt")) == 1) {
                blast_at = t;
                EXPECT_EQ(d.started("snd_hadrel_plinder_2"), 1);
                EXPECT_EQ(d.started("snd_hadrel_special_4_3"), 1);
                eng::Instance* b = d.first(HadrelFight::effect(s, "hadrel_vekt"));
                EXPECT_DOUBLE_EQ(b->x, a.x - 4 * a.facing());
                EXPECT_DOUBLE_EQ(b->y, a.y - 4);
            }
            d.w().each(d.w().type(HadrelFight::effect(s, "hadrel_vekt_dmg")), [&](eng::Instance& i) {
                source_ids.insert(i.id);
                if (source_at < 0) {
                    source_at = t;
                    EXPECT_DOUBLE_EQ(i.x, v.x);
                    EXPECT_DOUBLE_EQ(i.y, v.y - 20);
                }
            });
            if (phase_3_at < 0 && a.flags.at("special_4_3") == 1) phase_3_at = t;
            blows += d.count(side_name(s) + "_fall_hitbox");
            if (!HadrelFight::staged(a)) end_at = t;
            sources = d.count(HadrelFight::effect(s, "hadrel_vekt_dmg"));
        }
        EXPECT_EQ(blast_at, 46);
        EXPECT_EQ(source_at, 64);
        EXPECT_EQ(source_ids.size(), 1u);
        EXPECT_EQ(phase_3_at, 120);
        EXPECT_EQ(end_at, 130);
        EXPECT_EQ(blows, 1);
        EXPECT_EQ(sources, 0);
        for (int t = 1; t <= 46; ++t) EXPECT_EQ(alpha[t], 0) << t;
        for (int k = 1; k <= 20; ++k) EXPECT_NEAR(alpha[46 + k], 0.05 * k, 1e-9) << 46 + k;
        for (int t = 67; t < 130; ++t) EXPECT_NEAR(alpha[t], 1, 1e-9) << t;
        EXPECT_EQ(alpha[130], 0);
        EXPECT_EQ(a.cam_shake, 0);
    }
}

// A white-out already raised when special 4 begins starts from that value.
TEST(HadrelSpecials, SelfDetonationWhiteStartsFromARaisedTint) {
    HadrelFight d;
    d.place_enemy_ahead(30);
    Fighter& a = *d.p();
    d.start_special(Side::player, 4);
    while (a.flags.at("special_4_2") != 1) d.step();
    d.g().special_alpha = 0.5;
    d.step();
    EXPECT_NEAR(d.g().special_alpha, 0.55, 1e-9);
    d.step(10);
    EXPECT_NEAR(d.g().special_alpha, 1, 1e-9);
}

// The computer side's extra guards: in the air the figure's phase does nothing (no
// figure) while timer 5 keeps counting and still hands over, so the move ends; the player
// side's phase has no such guard.
TEST(HadrelSpecials, ComputerFigurePhaseWaitsInTheAirButTheMoveEnds) {
    for (Side s : {Side::player, Side::enemy}) {
        SCOPED_TRACE(side_name(s));
        HadrelFight d;
        d.place_enemy_ahead(30);
        Fighter& a = d.side(s);
        Fighter& v = d.side(game::other(s));
        // Phase 2_1 as the start leaves it, with the caster lifted off the floor.
        a.special_true = 1;
        v.control = 0;
        a.flags.at("special_2_1") = 1;
        a.flags.at("special_2_1_w") = 1;
        a.timer[5] = 5;
        a.y -= 150;
        a.ground = 0;
        d.step();
        EXPECT_EQ(d.count(HadrelFight::effect(s, "hadrel_tolm")), s == Side::player ? 1 : 0);
        EXPECT_EQ(a.timer[5], 4);
        int steps = 0;
        while (HadrelFight::staged(a) && steps < 200) d.step(), ++steps;
        EXPECT_LT(steps, 200);
        EXPECT_EQ(v.control, 1);
        EXPECT_EQ(a.special_true, 0);
    }
}

// A caster beaten in the middle of its special (special 1 leaves the opponent its control)
// stops where it is, but is no longer staged: the room is not left dimmed or shaking. The
// damage source of a beaten caster goes out at once.
TEST(HadrelSpecials, DefeatMidSpecialLiftsTheStagedState) {
    for (Side s : {Side::player, Side::enemy}) {
        SCOPED_TRACE(side_name(s));
        HadrelFight d;
        d.place_enemy_ahead(30);
        Fighter& a = d.side(s);
        Fighter& v = d.side(game::other(s));
        d.start_special(s, 4);
        while (d.count(HadrelFight::effect(s, "hadrel_vekt_dmg")) == 0) d.step();
        d.step(2);
        a.defeat = 1;
        const double hp = v.hp;
        d.step();
        EXPECT_EQ(a.special_true, 0);
        EXPECT_EQ(a.cam_shake, 0);
        EXPECT_EQ(d.g().special_alpha, 0);
        EXPECT_EQ(d.count(HadrelFight::effect(s, "hadrel_vekt_dmg")), 0);
        d.step(5);
        EXPECT_EQ(v.hp, hp) << "the winner is not hurt any more";
        EXPECT_EQ(d.g().special_alpha, 0);
    }
}

}  // namespace
