// yoreth's intro, victory and charging poses: the intro voice from the first step and the
// intro held until it ends, the victory hold that clears a staged special, and the
// one-frame charge with its aura ahead and no voice.
#include <gtest/gtest.h>

#include "core/anim.h"
#include "core/globals.h"
#include "engine/keys.h"
#include "tests/yoreth_support.h"

namespace {

using game::Fighter;
using yoreth_test::YorethFight;

// The fight is built with intro_done false, so the intro itself is played. Each milestone variable
// keeps 0 until its step is seen, which works because steps count from 1.
TEST(YorethPoses, IntroHoldsItsLastFrameUntilTheVoiceEnds) {
    YorethFight d("yoreth", "yoreth", 1, false);
    int voice_step = 0, end_step = 0, frame_40_step = 0;
    for (int step = 1; step <= 80 && !end_step; ++step) {
        d.step();
        // Fetched anew in each step, since the fighters do not exist at first and the pointer may
        // be null.
        Fighter* p = d.p();
        if (!p) continue;
        if (!voice_step && d.started("snd_yoreth_intro") > 0) {
            voice_step = step;
            EXPECT_EQ(p->intro, 0) << "the voice starts in the pre-intro pose";
            EXPECT_EQ(p->animation_start, 38);
        }
        if (voice_step && step == voice_step + 1) { EXPECT_EQ(p->animation_current, 38); }
        if (!frame_40_step && p->animation_current == 40) frame_40_step = step;
        // end_step is set only below, so the step that ends the intro is checked for frame 40 too.
        if (frame_40_step && !end_step) { EXPECT_EQ(game::drawn_frame(p->animation_current), 40); }
        if (p->start == 1) end_step = step;
    }
    ASSERT_GT(voice_step, 0);
    EXPECT_EQ(voice_step, 2) << "the fighters' first Step follows the step that made them";
    ASSERT_GT(frame_40_step, 0);
    EXPECT_LT(frame_40_step, voice_step + 30) << "the animation ends before the voice";
    // With the voice first heard in step 2, this expects the end in step 32, well inside the
    // loop's limit of 80.
    EXPECT_EQ(end_step, voice_step + 30) << "the intro ends in the first step without its voice";
}

TEST(YorethPoses, VictoryHoldClearsTheStagedSpecial) {
    YorethFight d("yoreth", "yoreth", 0);
    Fighter& p = *d.p();
    Fighter& e = *d.e();
    // Zero hit points and the fall are set by hand, so the knock-out needs no blow.
    e.hp = 0;
    e.fall = 1;
    d.step();  // the match controller's End Step calls the knock-out
    ASSERT_EQ(p.victory, 1);
    EXPECT_EQ(d.started("snd_yoreth_victory"), 0);
    // A special left staged and shaking: the held pose clears both.
    p.special_true = 1;
    p.cam_shake = 1;
    int voices = 0, steps = 0;
    // An animation speed of 0 marks the hold; the limit of 20 ends the loop if it never comes.
    while (p.animation_speed != 0 && steps < 20) {
        d.step(), ++steps;
        voices += d.started("snd_yoreth_victory");
        // Skipped in the step that stops the animation, because the special is cleared by then; in
        // the steps before it the flag must still be 1.
        if (p.animation_speed != 0) { EXPECT_EQ(p.special_true, 1); }
    }
    EXPECT_EQ(steps, 5) << "the range chosen, then 74 entered and 74.5 to 76 at 0.5";
    EXPECT_EQ(voices, 1);
    EXPECT_EQ(p.animation_current, 76);
    EXPECT_EQ(p.special_true, 0);
    EXPECT_EQ(p.cam_shake, 0);
    d.step(3);
    EXPECT_EQ(p.animation_current, 76) << "held while the loser is out";
}

TEST(YorethPoses, ChargeShowsOneFrameWithItsAuraAheadAndNoVoice) {
    YorethFight d;
    Fighter& p = *d.p();
    p.cha = 5000;
    d.key_down(eng::kKeyX);
    int aura_sounds = 0;
    for (int i = 0; i < 8; ++i) {
        d.step();
        aura_sounds += d.started("snd_chakra_charge");
        // The first step, i = 0, is exempt; the other seven must all draw frame 34.
        if (i >= 1) { EXPECT_EQ(game::drawn_frame(p.animation_current), 34) << i; }
    }
    EXPECT_EQ(p.chakra_charge, 1);
    EXPECT_EQ(aura_sounds, 1);
    EXPECT_EQ(p.snd, 0) << "no charge voice, the latch is left alone";
    // Checked with the key still down: after eight steps of charging there is one of each layer,
    // not one per step.
    for (const char* layer : {"player_chakra_charge_back", "player_chakra_charge_front"}) {
        ASSERT_EQ(d.count(layer), 1) << layer;
        EXPECT_DOUBLE_EQ(d.first(layer)->x, p.x + 5 * p.facing());
        EXPECT_DOUBLE_EQ(d.first(layer)->y, p.y - 15);
    }
    d.key_up(eng::kKeyX);
}

}  // namespace
