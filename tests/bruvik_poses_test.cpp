// bruvik's pre-intro, intro and victory poses, and its three-hit combo 28 px ahead.
#include <gtest/gtest.h>

#include <set>

#include "core/anim.h"
#include "core/globals.h"
#include "engine/keys.h"
#include "tests/bruvik_support.h"

namespace {

using bruvik_test::BruvikFight;
using game::Fighter;

// The pre-intro plays 63-65 from the first step and holds at 65 in the 6th; the voice
// starts in the first step; the intro holds 65 until the voice has ended.
TEST(BruvikPoses, PreIntroHoldsAndTheIntroWaitsForTheVoice) {
    BruvikFight d("bruvik", "tavrin", 1, false);
    d.step(2);  // made in step 1; its first Step is step 2
    Fighter& p = *d.p();
    EXPECT_EQ(d.started("snd_bruvik_intro"), 1);
    EXPECT_EQ(p.intro_begin, 1);
    d.step(4);
    EXPECT_LT(p.animation_current, 65);
    d.step();  // its 6th Step
    EXPECT_TRUE(game::at_frame(p, 65));
    EXPECT_EQ(p.animation_speed, 0);
    d.step(5);
    EXPECT_TRUE(game::at_frame(p, 65)) << "held, not looping";
    int steps = 12;
    while (p.start == 0 && steps < 200) {
        if (p.intro == 1) {
            EXPECT_EQ(p.intro_begin, 0);
            EXPECT_TRUE(game::at_frame(p, 65));
        }
        d.step(), ++steps;
    }
    EXPECT_FALSE(p.playing("snd_bruvik_intro"));
    EXPECT_GE(steps, 32) << "the 30-step voice from step 2 sounds through step 31";
    EXPECT_EQ(p.intro, 0);
}

// The victory pose plays 66-70 and holds at 70 only while the loser's hit points are at
// most 0; its voice plays once.
TEST(BruvikPoses, VictoryHoldsOnlyWhileTheLoserIsOut) {
    for (double loser_hp : {0.0, 500.0}) {
        SCOPED_TRACE(loser_hp);
        BruvikFight d("bruvik", "tavrin", 0);
        Fighter& p = *d.p();
        Fighter& e = *d.e();
        int voices = 0;
        bool held = false, looped = false;
        p.control = 0;  // a decided fight leaves neither fighter control
        for (int i = 0; i < 40; ++i) {
            p.victory = 1;
            e.fall = 1;
            e.hp = loser_hp;
            d.step();
            voices += d.started("snd_bruvik_victory");
            if (i > 15) {
                held = held || (game::at_frame(p, 70) && p.animation_speed == 0);
                looped = looped || p.animation_current < 69;
            }
        }
        EXPECT_EQ(voices, 1);
        EXPECT_EQ(held, loser_hp <= 0);
        EXPECT_EQ(looped, loser_hp > 0);
    }
}

// Each of the three hits makes exactly one hitbox, 28 px ahead at the fighter's height;
// the lunges are 1, 2 and 1 px per step.
TEST(BruvikPoses, ComboHitsMakeOneHitboxEach28Ahead) {
    BruvikFight d;
    d.place_enemy_ahead(200);  // out of reach: nothing is hit, nothing pushes
    Fighter& p = *d.p();
    std::set<int> seen;
    int hitboxes_per_hit[4] = {};
    bool third = false;  // one combo only: no press once the third hit has started
    for (int i = 0; i < 60; ++i) {
        third = third || p.combo == 3;
        if (!third && p.can_att == 1 && p.combo < 3) d.key_down(eng::kKeyZ);
        d.step();
        d.key_up(eng::kKeyZ);
        d.w().each(d.w().type("player_hitbox"), [&](eng::Instance& h) {
            if (!seen.insert(h.id).second) return;
            EXPECT_DOUBLE_EQ(h.x, p.x + 28 * p.facing());
            EXPECT_DOUBLE_EQ(h.y, p.y);
            const int hit = static_cast<int>(p.combo);
            ++hitboxes_per_hit[hit];
            const double lunge[4] = {0, 1, 2, 1};
            EXPECT_DOUBLE_EQ(p.xspeed, lunge[hit] * p.facing()) << "hit " << hit;
        });
    }
    EXPECT_EQ(hitboxes_per_hit[1], 1);
    EXPECT_EQ(hitboxes_per_hit[2], 1);
    EXPECT_EQ(hitboxes_per_hit[3], 1);
}

}  // namespace
