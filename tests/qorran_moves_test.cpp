// qorran's four specials from payment to the end on both sides: the hit points they cost,
// the opponent's control taken and given back, the dimming raised and cleared, and every
// effect object ended; then the moves' own shapes: the rings and the three throws of the
// rotation, the air palm's reach, the run to the opponent, the single palm strike, the
// barrage, the circle, and a defeat in the middle of a move.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "core/combat/hitbox.h"
#include "core/combat/special_effect.h"
#include "core/globals.h"
#include "engine/keys.h"
#include "tests/qorran_support.h"
#include "tests/support/special_run.h"

namespace {

using game::Fighter;
using game::Side;
using qorran_test::Duel;

struct Seen : testing_support::SpecialRun {
    int max_circles = 0;  // palm circles of the caster's side at once
};

// Steps until nothing of the side's special is left (at most `limit` steps).
Seen run_out(Duel& d, Side s, int limit = 600) {
    Seen seen;
    testing_support::run_special_out(d, s, seen, [&] { return d.running(s); }, limit, [&] {
        seen.max_circles = std::max(seen.max_circles, d.count(Duel::prefix(s) + "sorvel_quelt"));
    });
    return seen;
}

// Counts the steps in which the side made a hitbox of a kind (each lives one step).
int hitbox_steps(Duel& d, Side s, game::HitKind kind) {
    return d.exists(game::hitbox_type_name(s, kind)) ? 1 : 0;
}

TEST(QorranSpecials, EachSpecialFromPaymentToTheEndOnBothSides) {
    struct Case {
        int special;
        double gap;      // box gap at the start
        double hp_lost;  // what the victim loses
        bool fells;
    };
    // 1: made of fall hitboxes only: the first of the three fall hitboxes that reaches the
    //    victim costs special_damage 250; none reaches it from afar.
    // 2: five steps of the palm at 1000 wherever the victim stands; the felling blow costs
    //    nothing.
    // 3: the run, one strike of 20000 at frame 59; the finisher costs nothing.
    // 4: 151 strikes at 200 (frames 62, then 63.5 to 138 at 0.5); the finisher costs nothing.
    const Case cases[] = {
        {1, 20, 250, true},       {1, 300, 0, false},       {2, 20, 5 * 1000, true},
        {2, 300, 5 * 1000, true}, {3, 20, 20000, true},     {3, 220, 20000, true},
        {4, 20, 151 * 200, true}, {4, 300, 151 * 200, true},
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
            EXPECT_EQ(v.fall, c.fells ? 1 : 0);
            EXPECT_TRUE(seen.staged);
            EXPECT_EQ(seen.victim_freed, keeps_control);
            EXPECT_FALSE(seen.dimmed_other) << "dimmed in black";
            EXPECT_EQ(seen.max_alpha, 0) << "qorran raises no tint";
            EXPECT_EQ(seen.max_circles, c.special >= 3 ? 1 : 0) << "one circle per move";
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

// The attack key pays and freezes the opponent for every special; which special a text
// asks for depends on the side on which the opponent stands. The start empties the
// buffer, and a special cannot be bought again while its start flag is up.
TEST(QorranSpecials, KeySequencesByTheOpponentsSide) {
    struct Case {
        const char* keys;
        bool opponent_left;
        int special;
    };
    const Case cases[] = {
        {"sa", false, 1},  {"as", false, 1},  {"sd", true, 1},  {"sd", false, 2},  {"ds", false, 2},
        {"sa", true, 2},   {"ssd", false, 3}, {"dss", false, 3}, {"ssa", true, 3}, {"ass", false, 4},
        {"ssa", false, 4}, {"dss", true, 4},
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
        d.press(eng::kKeyZ);
        EXPECT_DOUBLE_EQ(p.cha, 10000 - game::kSpecialCost[c.special]);
        EXPECT_EQ(d.e()->control, 0);
        EXPECT_GT(p.timer[3], 0);
        const std::string start = "special_" + std::to_string(c.special);
        EXPECT_TRUE(game::flag(p, start) == 1 || p.flags.at(start + "_1") == 1);
        EXPECT_EQ(p.special, "") << "the start empties the buffer";
        if (game::flag(p, start) == 1) {
            p.special = c.keys;  // as if typed again
            d.press(eng::kKeyZ);
            EXPECT_DOUBLE_EQ(p.cha, 10000 - game::kSpecialCost[c.special]) << "not bought twice";
        }
    }
}

// The rotation: both rings and a ground shake around him through the start; at frame 39
// the rings go and three fall hitboxes strike, 55 px ahead, at him and 55 px behind, the
// rear one straight up; the victim in front flies 5 px per step along his facing.
TEST(QorranSpecials, RotationRingsShakeAndThreeThrows) {
    for (Side s : {Side::player, Side::enemy}) {
        SCOPED_TRACE(int(s));
        Duel d;
        d.place_enemy_ahead(20);
        Fighter& a = d.side(s);
        Fighter& v = d.side(game::other(s));
        const std::string pre = Duel::prefix(s);
        d.start_special(s, 1);
        // The rings take his facing in the step they are made (the player's, reversed by
        // the back-dash of the typed "a", turns back in the next step).
        const double made_facing = a.facing();
        int start_steps = 0, shaken = 0;
        while (a.special_1 == 1) {
            EXPECT_EQ(d.count(pre + "qorran_dromble"), 1);
            EXPECT_EQ(d.count(pre + "qorran_dromble_2"), 1);
            EXPECT_LE(d.count(pre + "qorran_earth_shake"), 1);
            shaken += d.count(pre + "qorran_earth_shake");
            auto* ring = static_cast<game::SpecialEffect*>(d.first(pre + "qorran_dromble"));
            auto* ring2 = static_cast<game::SpecialEffect*>(d.first(pre + "qorran_dromble_2"));
            EXPECT_DOUBLE_EQ(ring->alpha, 1);
            EXPECT_DOUBLE_EQ(ring2->alpha, 0.5);
            EXPECT_DOUBLE_EQ(ring->y, a.y + 10);
            EXPECT_TRUE(ring->spec.additive && ring->spec.loops);
            EXPECT_EQ(ring->xscale, made_facing);
            EXPECT_EQ(hitbox_steps(d, s, game::HitKind::fall), 0);
            d.step(), ++start_steps;
        }
        // The step of frame 39.
        EXPECT_DOUBLE_EQ(a.animation_current, 39);
        EXPECT_EQ(start_steps, 20);
        EXPECT_GE(shaken, start_steps - 1) << "a new shake follows each that ends";
        EXPECT_FALSE(d.exists(pre + "qorran_dromble"));
        EXPECT_FALSE(d.exists(pre + "qorran_dromble_2"));
        std::vector<std::vector<double>> boxes;
        d.w().each(d.w().type(game::hitbox_type_name(s, game::HitKind::fall)), [&](eng::Instance& i) {
            auto& h = static_cast<game::Hitbox&>(i);
            boxes.push_back({(h.x - a.x) * a.facing(), h.y - a.y, h.dir, h.xpawer, h.ypawer});
        });
        std::sort(boxes.begin(), boxes.end());
        const double f = a.facing();
        EXPECT_EQ(boxes, (std::vector<std::vector<double>>{{-55, 0, f, 0, 15}, {0, 0, f, 10, 15}, {55, 0, f, 10, 15}}));
        EXPECT_EQ(a.flags.at("special_1_2"), 1);
        EXPECT_EQ(v.fall, 1);
        EXPECT_DOUBLE_EQ(v.xspeed, 5 * f);
        EXPECT_DOUBLE_EQ(v.yspeed, -7.5);
        // The last shake ends by itself within its 11 steps.
        run_out(d, s);
        EXPECT_FALSE(d.exists(pre + "qorran_earth_shake"));
    }
}

// While the opponent staggers at 3, a new impact sound starts on every step of the spin.
TEST(QorranSpecials, RotationImpactSoundRepeatsWhileTheOpponentStaggers) {
    Duel d;
    d.place_enemy_ahead(200);
    Fighter& v = *d.e();
    d.start_special(Side::player, 1);
    d.step(3);
    for (int i = 0; i < 4; ++i) {
        v.hurt = 3;
        d.step();
        EXPECT_EQ(d.started("snd_qorran_special_1_3"), 1) << "step " << i;
    }
    v.hurt = 0;
    v.timer[6] = -1;
    d.step();
    EXPECT_EQ(d.started("snd_qorran_special_1_3"), 0);
}

// The air palm strikes at the opponent's x at the caster's height for five steps; the
// felling blow only finds an opponent whose stagger it raised. One high in the air is
// neither hit nor felled. The air dust behind him ends by itself.
TEST(QorranSpecials, AirPalmHasNoRangeButStaysAtTheCastersHeight) {
    for (Side s : {Side::player, Side::enemy})
        for (double up : {0.0, 250.0}) {
            SCOPED_TRACE(testing::Message() << "side " << int(s) << " up " << up);
            Duel d;
            d.place_enemy_ahead(350);
            Fighter& a = d.side(s);
            Fighter& v = d.side(game::other(s));
            const std::string pre = Duel::prefix(s);
            d.start_special(s, 2);
            while (a.animation_current < 48.25) d.step();  // the step before frame 49
            v.y -= up;
            int palm_steps = 0;
            do {
                d.step();
                if (eng::Instance* h = d.first(game::hitbox_type_name(s, game::HitKind::special))) {
                    ++palm_steps;
                    EXPECT_DOUBLE_EQ(h->x, v.x);
                    EXPECT_DOUBLE_EQ(h->y, a.y);
                }
                if (palm_steps == 1) {
                    auto* dust = static_cast<game::SpecialEffect*>(d.first(pre + "qorran_air_dust"));
                    ASSERT_NE(dust, nullptr);
                    EXPECT_DOUBLE_EQ(dust->x, a.x - 30 * a.facing());
                    EXPECT_DOUBLE_EQ(dust->y, a.y - 30);
                }
            } while (a.flags.at("special_2_3") == 0);
            EXPECT_EQ(palm_steps, 5);
            const Seen seen = run_out(d, s);
            EXPECT_LT(seen.steps, 60);
            EXPECT_EQ(v.fall, up > 0 ? 0 : 1);
            EXPECT_DOUBLE_EQ(v.hp, up > 0 ? 100000 : 95000);  // five palms; the felling blow costs nothing
            EXPECT_FALSE(d.exists(pre + "qorran_air_dust"));
        }
}

// Specials 3 and 4 keyed 220 px away: the run goes on at 110 px per step through a gap of
// exactly 110 and stops below 35; the palm strike of special 3 is one special hitbox at
// frame 59, 30 px ahead of a caster put 35 px before the opponent.
TEST(QorranSpecials, RunThenOneStrikeOnTheCircle) {
    for (int n : {3, 4})
        for (Side s : {Side::player, Side::enemy}) {
            SCOPED_TRACE(testing::Message() << "special " << n << " side " << int(s));
            Duel d;
            d.place_enemy_ahead(220);
            Fighter& a = d.side(s);
            Fighter& v = d.side(game::other(s));
            const std::string start = "special_" + std::to_string(n);
            d.start_special(s, n);
            // (The player's typed "d" walked it 24 px nearer first.)
            std::vector<double> gaps{d.gap()};
            while (game::flag(a, start) == 1) {
                EXPECT_DOUBLE_EQ(a.xspeed, 110 * a.facing());
                d.step();
                gaps.push_back(d.gap());
            }
            for (size_t i = 1; i + 1 < gaps.size(); ++i) EXPECT_DOUBLE_EQ(gaps[i - 1] - gaps[i], 110);
            if (s == Side::enemy) {
                EXPECT_EQ(gaps, (std::vector<double>{220, 110, 0})) << "a gap of 110 does not stop the run";
            }
            EXPECT_LT(gaps.back(), 35);
            // The circle under the caster where it stood at the wind-up's end.
            const std::string circle = Duel::prefix(s) + "sorvel_quelt";
            while (!d.exists(circle)) d.step();
            EXPECT_DOUBLE_EQ(d.first(circle)->x, a.x);
            EXPECT_DOUBLE_EQ(d.first(circle)->y, a.y + 35);
            if (n == 4) {
                run_out(d, s);
                continue;
            }
            int strikes = 0;
            while (d.running(s)) {
                d.step();
                if (eng::Instance* h = d.first(game::hitbox_type_name(s, game::HitKind::special))) {
                    ++strikes;
                    EXPECT_DOUBLE_EQ(a.animation_current, 59);
                    EXPECT_DOUBLE_EQ(a.x, v.x - 35 * a.facing());
                    EXPECT_DOUBLE_EQ(h->x, a.x + 30 * a.facing());
                    EXPECT_DOUBLE_EQ(v.hp, 80000);
                    EXPECT_EQ(v.hurt, 3);
                }
            }
            EXPECT_EQ(strikes, 1);
            EXPECT_EQ(v.fall, 1) << "the finisher follows";
        }
}

// A special started while knocked down keeps the facing of the fall. Facing away from the
// opponent, the run-in still goes toward it and the special goes on; along the facing it
// would run away for ever, the leash holding it and the opponent without control.
TEST(QorranSpecials, RunInFromAFallFacingAwayStillReachesTheOpponent) {
    Duel d;
    d.place_enemy_ahead(220);
    Fighter& a = d.side(Side::player);
    a.fall = 1;  // knocked down: the frame no longer turns it toward the opponent
    a.xscale = -1;
    d.pay(Side::player, 3);
    double nearest = d.gap();
    for (int i = 0; i < 30 && game::flag(a, "special_3") == 1; ++i) {
        d.step();
        nearest = std::min(nearest, d.gap());
    }
    EXPECT_LT(nearest, 35);
    EXPECT_EQ(game::flag(a, "special_3"), 0) << "the run-in must hand on";
}

// The barrage: every step of phase 4_3 the caster is put 35 px before the opponent and
// strikes; both hit sounds come back with a swing whenever they have ended.
TEST(QorranSpecials, BarrageStrikesEveryStepOfItsPhase) {
    for (Side s : {Side::player, Side::enemy}) {
        SCOPED_TRACE(int(s));
        Duel d;
        d.place_enemy_ahead(20);
        Fighter& a = d.side(s);
        Fighter& v = d.side(game::other(s));
        d.start_special(s, 4);
        while (a.flags.at("special_4_3") == 0) d.step();
        int steps = 1, strikes = hitbox_steps(d, s, game::HitKind::special);
        int swings = d.started("snd_tavrin_combo");
        while (a.flags.at("special_4_4") == 0) {
            d.step(), ++steps;
            strikes += hitbox_steps(d, s, game::HitKind::special);
            swings += d.started("snd_tavrin_combo");
            EXPECT_DOUBLE_EQ(a.x, v.x - 35 * a.facing());
        }
        EXPECT_EQ(steps, 151);
        EXPECT_EQ(strikes, 151);
        EXPECT_GT(swings, 2);
        EXPECT_DOUBLE_EQ(v.hp, 100000 - 151 * 200);
        run_out(d, s);
        EXPECT_EQ(v.fall, 1);
    }
}

// A knock-out of qorran in the middle of a move: its phases stop where they are, but the
// staged state does not outlast the fight's end; the rings or the circle it laid stay,
// harmless, and the game still returns to character select.
TEST(QorranSpecials, DefeatMidMoveLiftsTheStagedState) {
    struct Case {
        Side side;
        int special;
        const char* phase;  // the phase (or start flag) in which qorran falls to 0 hit points
    };
    const Case cases[] = {{Side::enemy, 1, "special_1"},   {Side::enemy, 2, "special_2_2"},
                          {Side::enemy, 3, "special_3_2"}, {Side::enemy, 4, "special_4_3"},
                          {Side::player, 2, "special_2_3"}, {Side::player, 4, "special_4_2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "side " << int(c.side) << " " << c.phase);
        auto duel = c.side == Side::enemy ? std::make_unique<Duel>("tavrin", "qorran", 0)
                                          : std::make_unique<Duel>("qorran", "tavrin", 0);
        Duel& d = *duel;
        d.place_enemy_ahead(20);
        Fighter& a = d.side(c.side);
        Fighter& v = d.side(game::other(c.side));
        d.start_special(c.side, c.special);
        for (int i = 0; i < 300 && game::flag(a, c.phase) == 0; ++i) d.step();
        ASSERT_EQ(game::flag(a, c.phase), 1);
        a.hp = 0;  // as a blow landed in this step would leave it
        d.step(2);
        EXPECT_EQ(a.defeat, 1);
        EXPECT_EQ(v.victory, 1);
        d.step();
        EXPECT_EQ(a.special_true, 0);
        EXPECT_EQ(d.g().special_alpha, 0);
        const double hp = v.hp;
        const int effects = d.effects(c.side);
        d.step(60);
        EXPECT_DOUBLE_EQ(v.hp, hp) << "the winner is not struck";
        EXPECT_EQ(a.special_true, 0);
        EXPECT_TRUE(d.running(c.side)) << "the move stops where it is";
        EXPECT_LE(d.effects(c.side), effects);
        if (c.special == 1) {
            EXPECT_TRUE(d.exists("enemy_qorran_dromble")) << "the rings stay";
        }
        for (int i = 0; i < 120 && d.w().room_name() != "rm_character_select"; ++i) d.step();
        EXPECT_EQ(d.w().room_name(), "rm_character_select");
    }
}

// The computer's wind-up waits while it is off the ground, then goes on.
TEST(QorranSpecials, ComputerWindUpWaitsOffTheGround) {
    Duel d;
    d.place_enemy_ahead(20);
    Fighter& a = *d.e();
    d.start_special(Side::enemy, 3);
    while (a.flags.at("special_3_1") == 0) d.step();
    a.y -= 60;
    a.ground = 0;
    a.yspeed = 0;
    d.step();
    int airborne = 0;
    while (a.ground == 0 && airborne < 30) {
        EXPECT_EQ(a.flags.at("special_3_1"), 1);
        EXPECT_EQ(a.flags.at("special_3_2"), 0);
        d.step(), ++airborne;
    }
    EXPECT_GT(airborne, 2);
    const Seen seen = run_out(d, Side::enemy);
    EXPECT_LT(seen.steps, 600);
    EXPECT_EQ(d.p()->control, 1);
    EXPECT_DOUBLE_EQ(d.p()->hp, 80000);  // the one strike of 20000; the finisher costs nothing
}

}  // namespace
