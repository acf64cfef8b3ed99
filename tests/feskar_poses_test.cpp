// feskar's pre-intro and intro, the victory hold, the stand-up voice, its combo 30 px
// ahead with the snake impacts, and the computer side's single timer-2 firing.
#include <gtest/gtest.h>

#include "core/anim.h"
#include "core/globals.h"
#include "core/movement.h"
#include "engine/keys.h"
#include "tests/feskar_support.h"

namespace {

using feskar_test::Duel;
using game::Fighter;

// Frame 74 with the voice from the first Step; the intro plays 74-75, holds 75 and ends
// only once the voice has stopped. The computer's timer 2 fires once; the player's loops.
TEST(FeskarPoses, IntroWaitsForItsVoiceAndTheComputerTimer2FiresOnce) {
    testing_support::Duel g({.player = "feskar", .enemy = "feskar", .intro_done = false});
    g.step(2);  // made in step 1; its first Step is step 2
    Fighter& p = *g.p();
    // One voice: the second fighter hears it already playing.
    EXPECT_EQ(g.started("snd_feskar_intro"), 1);
    EXPECT_EQ(p.intro_begin, 1);
    g.step();
    EXPECT_TRUE(game::at_frame(p, 74));
    EXPECT_EQ(p.animation_speed, 0);
    int steps = 3, voices = 0;
    bool held_75 = false;
    while (p.start == 0 && steps < 200) {
        g.step(), ++steps;
        voices += g.started("snd_feskar_intro");
        if (p.intro == 1 && game::at_frame(p, 75) && p.animation_speed == 0) held_75 = true;
        if (steps == 6) {
            EXPECT_EQ(g.e()->timer[2], -1) << "fired once and rests";
            EXPECT_GT(p.timer[2], 0) << "the player's loop re-arms";
        }
    }
    EXPECT_EQ(voices, 0) << "the voice is not started again";
    EXPECT_TRUE(held_75);
    EXPECT_FALSE(p.playing("snd_feskar_intro"));
    EXPECT_GE(steps, 32) << "the 30-step voice from step 2 sounds through step 31";
}

// The victory pose plays 76-80 and holds at 80 while the loser is out; the hold clears
// what a special left staged.
TEST(FeskarPoses, VictoryHoldClearsAStagedSpecial) {
    Duel d("feskar", "tavrin", 0);
    Fighter& p = *d.p();
    Fighter& e = *d.e();
    p.control = 0;
    int voices = 0;
    for (int i = 0; i < 30; ++i) {
        p.victory = 1;
        p.special_true = 1;
        p.cam_shake = 1;
        e.fall = 1;
        e.hp = 0;
        d.step();
        voices += d.started("snd_feskar_victory");
    }
    EXPECT_EQ(voices, 1);
    EXPECT_TRUE(game::at_frame(p, 80));
    EXPECT_EQ(p.animation_speed, 0);
    EXPECT_EQ(p.special_true, 0);
    EXPECT_EQ(p.cam_shake, 0);
}

// Getting up plays 68-73 with the stand-up voice, which starts again whenever it stops.
TEST(FeskarPoses, StandUpPlaysItsVoice) {
    Duel d;
    Fighter& p = *d.p();
    p.fall = 1;
    p.standup = 1;
    int voices = 0, steps = 0;
    while (p.fall == 1 && steps < 40) {
        d.step(), ++steps;
        voices += d.started("snd_feskar_standup");
    }
    EXPECT_EQ(p.fall, 0);
    EXPECT_EQ(voices, 1);
    EXPECT_EQ(p.can_hurt, 1);
    // A second knock-down while the voice still sounds does not start it twice.
    p.fall = 1;
    p.standup = 1;
    d.step();
    EXPECT_EQ(d.started("snd_feskar_standup"), 0);
    d.w().sound().stop_all();
    d.step();
    EXPECT_EQ(d.started("snd_feskar_standup"), p.fall == 1 ? 1 : 0);
}

// Three hits, each 30 px ahead (the first 5 px up), each with the swing, its voice and
// the hiss; the victim plays the snake impact for each.
TEST(FeskarPoses, ComboStrikes30AheadWithSnakeImpacts) {
    Duel d;
    d.place_enemy_ahead(4);
    Fighter& p = *d.p();
    Fighter& e = *d.e();
    int impacts = 0, hisses = 0, hitboxes = 0;
    for (int i = 0; i < 60 && hitboxes < 3; ++i) {
        if (p.can_att == 1 && p.combo < 3) d.key_down(eng::kKeyZ);
        d.step();
        d.key_up(eng::kKeyZ);
        impacts += d.started("snd_hit_snake");
        hisses += d.started("snd_snakes");
        if (eng::Instance* h = d.first("player_hitbox")) {
            ++hitboxes;
            EXPECT_DOUBLE_EQ(h->x, p.x + 30 * p.facing()) << "hit " << hitboxes;
            EXPECT_DOUBLE_EQ(h->y, p.y - (hitboxes == 1 ? 5 : 0));
        }
    }
    EXPECT_EQ(hitboxes, 3);
    EXPECT_EQ(hisses, 3);
    EXPECT_EQ(impacts, 3);
    EXPECT_DOUBLE_EQ(e.hp, 100000 - 3000);
}

}  // namespace
