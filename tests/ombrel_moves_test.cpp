// ombrel's four specials from payment to the end on both sides: hit points lost, the
// opponent's control taken and given back, the dimming, tint and camera shake raised and
// cleared, every quake effect ended; the rush from afar, the heal and its tint, and a
// rush held off the ground past its timer that must still end.
#include <gtest/gtest.h>

#include "core/globals.h"
#include "engine/colors.h"
#include "engine/keys.h"
#include "tests/ombrel_support.h"
#include "tests/support/special_run.h"

namespace {

using game::Side;
using ombrel_test::OmbrelFight;

constexpr int kMagenta = 16711935;

struct MoveRun {
    int steps = 0;
    bool staged_seen = false;     // special_true was 1 at some step
    bool dimmed_black = true;     // color was 0 whenever special_true was 1
    bool shook = false;           // cam_shake was 1 at some step
    double min_control = 1;       // lowest control of the victim during the move
};

// Steps until the attacker's special and its effects are over (at most `limit` steps).
MoveRun run_out(OmbrelFight& d, Side s, int limit = 300) {
    testing_support::SpecialRun seen;
    const game::Fighter& a = d.side(s);
    testing_support::run_special_out(d, s, seen, [&] { return OmbrelFight::staged(a) || d.effects_alive(s); }, limit);
    return {seen.steps, seen.staged, !seen.dimmed_other, seen.shook, seen.min_victim_control};
}

TEST(OmbrelSpecials, EachSpecialFromPaymentToTheEndOnBothSides) {
    struct Case {
        Side side;
        int special;
        double victim_hp_lost;
        bool takes_control;  // the computer's special 1 leaves the player its control
        bool shakes;
    };
    // 1: made of fall hitboxes only: one of the strike's three fall blows fells and costs
    // special_damage 1000; 2: eight steps of rush contact at 2000, the finisher's fall blow
    // at no cost; 3: made of fall hitboxes only: the quake under the opponent fells once at
    // 4000; 4: no blow at all.
    const Case cases[] = {
        {Side::player, 1, 1000, true, true},   {Side::player, 2, 8 * 2000, true, false},
        {Side::player, 3, 4000, true, true},   {Side::player, 4, 0, true, false},
        {Side::enemy, 1, 1000, false, true},   {Side::enemy, 2, 8 * 2000, true, false},
        {Side::enemy, 3, 4000, true, true},    {Side::enemy, 4, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "side " << int(c.side) << " special " << c.special);
        OmbrelFight d;
        d.place_enemy_ahead(10);
        game::Fighter& a = d.side(c.side);
        game::Fighter& v = d.side(game::other(c.side));
        EXPECT_EQ(d.g().special_color, eng::kBlue);
        a.hp = a.hp_damage = 50000;
        d.start_special(c.side, c.special);
        EXPECT_EQ(a.cha, 10000 - game::kSpecialCost[c.special]);
        const MoveRun r = run_out(d, c.side);
        ASSERT_LT(r.steps, 300) << "the special never ended";
        EXPECT_EQ(v.hp, 100000 - c.victim_hp_lost);
        EXPECT_EQ(r.min_control, c.takes_control ? 0 : 1);
        EXPECT_EQ(v.control, 1);
        EXPECT_TRUE(r.staged_seen);
        EXPECT_TRUE(r.dimmed_black);
        EXPECT_EQ(r.shook, c.shakes);
        EXPECT_EQ(a.special_true, 0);
        EXPECT_EQ(a.cam_shake, 0);
        EXPECT_EQ(a.can_att, 1);
        EXPECT_EQ(d.g().special_alpha, 0);
        EXPECT_EQ(a.hp, c.special == 4 ? 90000 : 50000);
        EXPECT_EQ(a.hp_damage, c.special == 4 ? 90000 : 50000);
        if (c.special != 4) {
            EXPECT_EQ(v.fall, 1) << "the last blow fells the opponent";
        }
    }
}

// The player side is put next to a far opponent at once; the computer side runs at 110 px
// per step until within reach, then strikes as the player side does.
TEST(OmbrelSpecials, RushFromAfar) {
    for (Side s : {Side::player, Side::enemy}) {
        SCOPED_TRACE(int(s));
        OmbrelFight d;
        d.place_enemy_ahead(300);
        game::Fighter& a = d.side(s);
        const char* hitbox = s == Side::player ? "player_special_hitbox" : "enemy_special_hitbox";
        d.start_special(s, 2);
        while (a.flags.at("special_2_2") == 0) d.step();
        if (s == Side::player) {
            EXPECT_LT(d.gap(), 35);
            EXPECT_EQ(d.count(hitbox), 1) << "struck in the step it was put there";
        } else {
            EXPECT_DOUBLE_EQ(a.xspeed, 110 * a.facing());
            EXPECT_EQ(d.count(hitbox), 0);
            d.step(3);
            EXPECT_LT(d.gap(), 35);
        }
        const MoveRun r = run_out(d, s);
        ASSERT_LT(r.steps, 300);
        EXPECT_EQ(d.side(game::other(s)).control, 1);
        EXPECT_LT(d.side(game::other(s)).hp, 100000);
    }
}

// Special 2 is refused for the whole move, since its start flag stays up to the end.
TEST(OmbrelSpecials, RushRefusedUntilItEnds) {
    OmbrelFight d;
    d.place_enemy_ahead(10);
    d.start_special(Side::player, 2);
    game::Fighter& p = *d.p();
    int tries = 0;
    while (OmbrelFight::staged(p)) {
        p.special = "sd";
        d.press(eng::kKeyZ);
        EXPECT_EQ(p.cha, 7000);
        ++tries;
    }
    EXPECT_GT(tries, 10);
    p.special = "sd";
    d.press(eng::kKeyZ);
    EXPECT_EQ(p.cha, 4000);
}

// A heal at full health, never hit before: the hit points stay at the maximum and the
// delayed value rises 40000 above it; the magenta tint shows at 0.1 from the start pose's
// last frame to the end and the colour stays magenta.
TEST(OmbrelSpecials, HealAtFullHealthAndItsTint) {
    for (Side s : {Side::player, Side::enemy}) {
        SCOPED_TRACE(int(s));
        OmbrelFight d;
        game::Fighter& a = d.side(s);
        d.start_special(s, 4);
        while (a.flags.at("special_4_1") == 0) {
            EXPECT_EQ(d.g().special_alpha, 0);
            d.step();
        }
        int heal_steps = 0, tinted = 0;
        while (OmbrelFight::staged(a)) {
            heal_steps += a.flags.at("special_4_1") == 1;
            tinted += d.g().special_alpha > 0;
            EXPECT_NEAR(d.g().special_alpha, 0.1, 1e-9);
            EXPECT_EQ(d.g().special_color, kMagenta);
            d.step();
        }
        EXPECT_EQ(heal_steps, 20);
        EXPECT_GT(tinted, 20);
        EXPECT_EQ(d.g().special_alpha, 0);
        EXPECT_EQ(d.g().special_color, kMagenta);
        EXPECT_EQ(a.hp, 100000);
        EXPECT_EQ(a.hp_damage, 140000);
    }
}

// The rush ends only through timer 5. A computer-side rush whose phase 2_1 is held off the
// ground until that timer has run out must still end and give the player control back.
TEST(OmbrelSpecials, RushHeldInTheAirPastItsTimerStillEnds) {
    OmbrelFight d;
    d.place_enemy_ahead(10);
    game::Fighter& e = *d.e();
    d.start_special(Side::enemy, 2);
    while (e.flags.at("special_2_1") == 0) d.step();
    e.y -= 200;  // some 14 steps of falling: timer 5 runs out in the air
    e.ground = 0;
    const MoveRun r = run_out(d, Side::enemy);
    ASSERT_LT(r.steps, 300) << "the rush never ended";
    EXPECT_EQ(d.p()->control, 1);
    EXPECT_EQ(e.special_true, 0);
}

// The quakes: the strike's blows come 60 px apart as it ends after 11 steps, the quake
// under the opponent strikes on its 5th step and is gone on its 11th, and the one at the
// caster's feet lives as long and strikes nothing.
TEST(OmbrelSpecials, QuakeEffectsStrikeAndEnd) {
    struct Case {
        const char* kind;
        int blow_step;
        std::vector<double> offsets;
    };
    const Case cases[] = {
        {"ombrel_earth_shake", 11, {60, 0, -60}},
        {"ombrel_earth_shake_2", 5, {10, 0, -10}},
        {"ombrel_earth_shake_1", 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        OmbrelFight d;
        d.e()->x = d.p()->x + 400;  // out of reach: the blows strike no one
        d.step();
        const std::string type = OmbrelFight::effect(Side::player, c.kind);
        eng::Instance* fx = d.w().create(d.w().type(type), 500, d.p()->y);
        const double facing = fx->xscale;
        int life = 0;
        std::vector<double> blows;
        while (d.count(type) > 0 && life < 50) {
            d.step();
            ++life;
            d.w().each(d.w().type("player_fall_hitbox"), [&](eng::Instance& h) {
                EXPECT_EQ(life, c.blow_step);
                blows.push_back((h.x - 500) * facing);
            });
        }
        EXPECT_EQ(life, 11);
        EXPECT_EQ(blows, c.offsets);
    }
}

}  // namespace
