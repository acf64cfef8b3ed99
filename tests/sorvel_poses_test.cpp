// sorvel's intro and victory poses, its stand-up, its charge and its three-hit combo
// 30 px ahead, on the shared fighter frame.
#include <gtest/gtest.h>

#include <set>

#include "core/anim.h"
#include "core/globals.h"
#include "engine/keys.h"
#include "tests/sorvel_support.h"

namespace {

using game::Fighter;
using game::Side;

// The fighters as the match makes them, before the intro.
const testing_support::Duel::Options kFresh = {.player = "sorvel", .enemy = "sorvel", .intro_done = false};

// The pre-pose 178 and its voice from the first Step; the intro plays 179-181, holds 181
// until the voice has ended and only then reports start.
TEST(SorvelPoses, IntroWaitsForItsVoice) {
    for (Side s : {Side::player, Side::enemy}) {
        SCOPED_TRACE(int(s));
        testing_support::Duel d(kFresh);
        d.step(2);  // made in step 1; its first Step is step 2
        Fighter& f = d.side(s);
        EXPECT_EQ(f.intro_begin, 1);
        EXPECT_TRUE(f.playing("snd_sorvel_intro"));
        d.step();  // the range chosen in the first Step shows from the second
        EXPECT_EQ(game::drawn_frame(f.animation_current), 178);
        int steps = 3;
        std::set<double> intro_frames;
        while (f.start == 0 && steps < 200) {
            d.step(), ++steps;
            if (f.intro == 1) intro_frames.insert(game::drawn_frame(f.animation_current));
            if (f.intro == 1 && f.playing("snd_sorvel_intro") && f.animation_current >= 181) {
                EXPECT_EQ(f.animation_speed, 0) << "held at 181";
            }
        }
        EXPECT_EQ(f.start, 1);
        EXPECT_EQ(f.intro, 0);
        EXPECT_EQ(f.intro_begin, 0);
        EXPECT_FALSE(f.playing("snd_sorvel_intro"));
        // 178 shows once more in the step the intro begins, before its range applies.
        EXPECT_EQ(intro_frames, (std::set<double>{178, 179, 180, 181}));
        EXPECT_GE(steps, 31) << "the 30-step voice from step 2 sounds through step 31";
    }
}

// The victory pose plays 182-186 with its voice once and holds 186 once the loser is out;
// while the loser still has hit points it loops.
TEST(SorvelPoses, VictoryHoldsOnceTheLoserIsOut) {
    for (Side s : {Side::player, Side::enemy}) {
        for (double loser_hp : {0.0, 500.0}) {
            SCOPED_TRACE(testing::Message() << "side " << int(s) << " loser hp " << loser_hp);
            sorvel_test::Duel d("sorvel", "sorvel", 0);
            Fighter& f = d.side(s);
            Fighter& l = d.side(game::other(s));
            d.p()->control = 0;
            int voices = 0;
            bool held = false, looped = false;
            for (int i = 0; i < 40; ++i) {
                f.victory = 1;
                l.fall = 1;
                l.hp = loser_hp;
                l.control = 0;
                d.step();
                voices += d.started("snd_sorvel_victory");
                if (i > 15) {
                    held = held || (game::at_frame(f, 186) && f.animation_speed == 0);
                    looped = looped || f.animation_current < 185;
                }
            }
            EXPECT_EQ(voices, 1);
            EXPECT_EQ(held, loser_hp <= 0);
            EXPECT_EQ(looped, loser_hp > 0);
        }
    }
}

// Knocked down it lies at 174; the stand-up plays 174-177 at 0.5 in 6 steps and gives
// everything back at 177.
TEST(SorvelPoses, StandUpTakesSixSteps) {
    sorvel_test::Duel d;
    Fighter& p = *d.p();
    p.fall = 1;
    p.timer[8] = 40;
    d.step(30);
    EXPECT_TRUE(game::at_frame(p, 174));
    while (p.standup == 0) d.step();
    int steps = 0;
    while (p.fall == 1 && steps < 20) d.step(), ++steps;
    EXPECT_EQ(steps, 6);
    EXPECT_EQ(p.can_att, 1);
    EXPECT_EQ(p.can_hurt, 1);
    EXPECT_EQ(p.standup, 0);
}

// Charging plays 139-142 and holds 142, with both aura layers 5 px ahead and 15 px up.
TEST(SorvelPoses, ChargeHoldsWithTheAuraAhead) {
    sorvel_test::Duel d;
    d.place_enemy_ahead(200);
    Fighter& p = *d.p();
    d.key_down(eng::kKeyX);
    d.step(12);
    EXPECT_TRUE(game::at_frame(p, 142));
    EXPECT_EQ(p.animation_speed, 0);
    for (const char* layer : {"player_chakra_charge_back", "player_chakra_charge_front"}) {
        eng::Instance* a = d.first(layer);
        ASSERT_NE(a, nullptr) << layer;
        EXPECT_DOUBLE_EQ(a->x, p.x + 5 * p.facing());
        EXPECT_DOUBLE_EQ(a->y, p.y - 15);
    }
    EXPECT_EQ(d.count("player_chakra_charge_back"), 1);
    d.key_up(eng::kKeyX);
}

// Each of the three hits makes one hitbox 30 px ahead at its hit frame and lunges 1 px.
// Hit 2 reaches its hit frame 8 steps in, after it is ready for the next press (6 steps):
// the next press waits for each hit's blow.
TEST(SorvelPoses, ComboHitsStrike30Ahead) {
    sorvel_test::Duel d;
    d.place_enemy_ahead(200);
    Fighter& p = *d.p();
    std::set<int> seen;
    int per_hit[4] = {};
    double frames[4] = {};
    bool third = false;
    for (int i = 0; i < 60; ++i) {
        third = third || p.combo == 3;
        const bool blow_done = p.combo == 0 || per_hit[static_cast<int>(p.combo)] == 1;
        if (!third && p.can_att == 1 && p.combo < 3 && blow_done) d.key_down(eng::kKeyZ);
        d.step();
        d.key_up(eng::kKeyZ);
        d.w().each(d.w().type("player_hitbox"), [&](eng::Instance& h) {
            if (!seen.insert(h.id).second) return;
            EXPECT_DOUBLE_EQ(h.x, p.x + 30 * p.facing());
            EXPECT_DOUBLE_EQ(h.y, p.y);
            const int hit = static_cast<int>(p.combo);
            ++per_hit[hit];
            frames[hit] = p.animation_current;
            EXPECT_DOUBLE_EQ(p.xspeed, p.facing());
        });
    }
    EXPECT_EQ(per_hit[1], 1);
    EXPECT_EQ(per_hit[2], 1);
    EXPECT_EQ(per_hit[3], 1);
    EXPECT_DOUBLE_EQ(frames[1], 14);
    EXPECT_DOUBLE_EQ(frames[2], 21);
    EXPECT_NEAR(frames[3], 27, 1e-5);
}

// The computer's timer 2 fires once after Create: it stops a special 1 or 2 already
// started and is not armed again.
TEST(SorvelPoses, ComputerTimerTwoFiresOnce) {
    testing_support::Duel d(kFresh);
    d.step();
    Fighter& e = d.side(Side::enemy);
    EXPECT_GT(e.timer[2], 0);
    e.special_2 = 1;
    e.xspeed = 5;
    e.ground = 0;  // keep the start block from running
    d.step(3);
    EXPECT_EQ(e.timer[2], -1);
    EXPECT_EQ(e.xspeed, 0);
}

}  // namespace
