// wenlo in the shared frame: its pre-intro pose and an intro that does not wait for its
// voice, its victory hold, the one-frame charge, the combo 40 px ahead; and whole fights
// of wenlo against the computer, both ways and against tavrin, fight and training.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "core/combat/combo.h"
#include "core/globals.h"
#include "engine/keys.h"
#include "tests/ai_random_input.h"
#include "tests/wenlo_support.h"

namespace {

using game::Side;
using wenlo_test::Duel;

// Both fighters are wenlo, so one world checks the intro on the player's side and on the
// computer's side at once.
TEST(WenloFrame, PrePoseFromTheFirstStepAndTheIntroEndsAtFrame63WhileTheVoicePlays) {
    testing_support::GameWorld::Setup s;
    s.player = s.enemy = "wenlo";
    testing_support::GameWorld gw(s);
    gw.step(2);  // made by the controller's first Step, their own first Step in the next
    auto* p = gw.first_as<game::Fighter>("player_pa");
    auto* e = gw.first_as<game::Fighter>("enemy_pa");
    ASSERT_NE(p, nullptr);
    const eng::SoundId voice = gw.w().assets().sound("snd_wenlo_intro");
    for (game::Fighter* f : {p, e}) {
        EXPECT_EQ(f->intro_begin, 1);
        EXPECT_EQ(f->animation_start, 60);
        EXPECT_EQ(f->animation_final, 60);
    }
    gw.step();  // the counter enters the chosen range at the next step's animation check
    for (game::Fighter* f : {p, e}) EXPECT_EQ(std::floor(f->animation_current), 60);
    EXPECT_TRUE(gw.w().sound().is_playing(voice));
    // The step that starts the first fighter must leave the second at frame 63 as well. If both
    // start together, the second pass takes no step of its own; one that had started earlier would
    // already be idling and fail the frame check. The cap of 200 steps turns an intro that never
    // ends into a failed assertion instead of a hang.
    for (game::Fighter* f : {p, e}) {
        int i = 0;
        while (f->start == 0 && i < 200) gw.step(), ++i;
        ASSERT_EQ(f->start, 1);
        EXPECT_EQ(f->intro, 0);
        EXPECT_EQ(f->intro_begin, 0);
        EXPECT_DOUBLE_EQ(f->animation_current, 63);
        EXPECT_TRUE(gw.w().sound().is_playing(voice)) << "the intro does not wait for the voice";
    }
    gw.step();
    EXPECT_EQ(p->animation_start, 0) << "idles from the step after";
    EXPECT_EQ(p->animation_final, 3);
}

// Victory is forced by putting the loser at 0 hit points and down by hand, in a duel with training
// off (this Duel has it on by default).
TEST(WenloFrame, VictoryPlays64To66HoldsAndSpeaksOnce) {
    for (Side s : {Side::player, Side::enemy}) {
        SCOPED_TRACE(int(s));
        Duel d("wenlo", "wenlo", 0);
        game::Fighter& loser = d.side(game::other(s));
        loser.hp = 0;
        loser.fall = 1;
        d.step();
        game::Fighter& w = d.side(s);
        ASSERT_EQ(w.victory, 1);
        // Counting begins after the step that set victory, so the voice has to start in one of the
        // 40 steps below. Adding up the starts step by step also catches a voice that begins again
        // during the hold.
        int voices = 0;
        for (int i = 0; i < 40; ++i) {
            d.step();
            voices += d.started("snd_wenlo_victory");
            EXPECT_EQ(w.animation_start, 64);
        }
        EXPECT_EQ(voices, 1);
        EXPECT_DOUBLE_EQ(w.animation_current, 66);
        EXPECT_EQ(w.animation_speed, 0);
    }
}

TEST(WenloFrame, ChargeShowsFrame39) {
    for (Side s : {Side::player, Side::enemy}) {
        Duel d;
        game::Fighter& a = d.side(s);
        a.cha = 5000;
        // The player's charge goes through the keyboard, while the computer's side has its charge
        // flag set directly.
        if (s == Side::player) {
            d.key_down(eng::kKeyX);
        } else {
            a.chakra_charge = 1;
        }
        d.step();  // the range is chosen; the counter enters it in the next step
        for (int i = 0; i < 6; ++i) {
            d.step();
            // The counter may carry a fraction, so only its whole part is compared: anything from
            // 39 up to but not including 40 shows the frame.
            EXPECT_EQ(std::floor(a.animation_current), 39);
        }
    }
}

TEST(WenloFrame, ComboStrikes40PxAheadWithLunges1And2And1) {
    for (Side s : {Side::player, Side::enemy}) {
        SCOPED_TRACE(int(s));
        Duel d;
        d.place_enemy_ahead(5);
        game::Fighter& a = d.side(s);
        game::Fighter& v = d.side(game::other(s));
        const double frames[3] = {14, 22, 28}, starts[3] = {13, 20, 25}, lunges[3] = {1, 2, 1};
        // Setting combo by hand picks the swing without playing the ones before it. With hit = 1
        // the range must start at 20, the hitbox must appear with the counter at exactly 22, and
        // the lunge speed must be 2 along the facing, so -2 for a fighter facing left.
        for (int hit = 0; hit < 3; ++hit) {
            a.combo = hit;
            a.can_att = 1;
            game::start_swing(a, {8, 12, 18}, 2);
            bool struck = false;
            for (int i = 0; i < 20 && !struck; ++i) {
                d.step();
                EXPECT_EQ(a.animation_start, starts[hit]);
                if (a.hitbox) {
                    struck = true;
                    EXPECT_DOUBLE_EQ(a.animation_current, frames[hit]);
                    EXPECT_DOUBLE_EQ(a.hitbox->x, a.x + 40 * a.facing());
                    EXPECT_DOUBLE_EQ(a.xspeed, lunges[hit] * a.facing());
                }
            }
            EXPECT_TRUE(struck) << "hit " << hit + 1;
            // This step passes after the third strike too, before the victim's hurt is read below.
            d.step();
        }
        EXPECT_EQ(v.hurt, 3);
    }
}

// Whole fights with the computer deciding and a random player: no special left staged
// and no ink effect left behind for long.
TEST(WenloFrame, WholeFightsAgainstTheComputer) {
    const std::pair<const char*, const char*> pairs[] = {{"wenlo", "wenlo"}, {"wenlo", "tavrin"}, {"tavrin", "wenlo"}};
    for (int training : {0, 1}) {
        for (const auto& [pk, ek] : pairs) {
            SCOPED_TRACE(std::string(pk) + " vs " + ek + (training ? " training" : " fight"));
            testing_support::GameWorld::Setup s;
            s.player = pk;
            s.enemy = ek;
            s.training = training;
            s.seed = 7;
            testing_support::GameWorld gw(s);
            ai_test::RandomPlayer rp(11, false);
            int staged = 0, longest = 0, effect_steps = 0, longest_effect = 0, specials = 0;
            double prev_flags = 0;
            for (int i = 0; i < 6000; ++i) {
                rp.queue(gw.w().input());
                gw.step();
                bool any_staged = false, any_effect = false;
                double flags = 0;
                for (const char* parent : {"player_pa", "enemy_pa"}) {
                    if (auto* f = gw.first_as<game::Fighter>(parent)) {
                        any_staged = any_staged || f->special_true == 1;
                        flags += f->special_1 + f->special_2 + f->special_3 + f->special_4;
                    }
                }
                // A start is a rise in the sum of both fighters' special flags: sums of 0, 1, 1,
                // 2, 1 count two. Two specials starting in the same step count once. The number is
                // only printed, not checked.
                if (flags > prev_flags) ++specials;
                prev_flags = flags;
                // The prefix test keeps the six kinds that begin with "wenlo_" and passes over
                // big_ink_splash and grand_ink_splash, the shared splashes.
                for (const char* side : {"player_", "enemy_"})
                    for (const char* k : wenlo_test::kEffects)
                        if (std::string(k).rfind("wenlo_", 0) == 0)
                            any_effect = any_effect || gw.exists(std::string(side) + k);
                // Both counters measure unbroken runs over the two sides together: staged, staged,
                // clear, staged gives 1, 2, 0, 1 and a longest run of 2. Specials of the two
                // fighters that overlap or follow without a clear step add up to one run.
                staged = any_staged ? staged + 1 : 0;
                effect_steps = any_effect ? effect_steps + 1 : 0;
                longest = std::max(longest, staged);
                longest_effect = std::max(longest_effect, effect_steps);
            }
            // A run of 299 steps passes and one of 300 fails. A fight in which no special starts
            // passes as well, with a longest run of 0, which the printed line shows.
            EXPECT_LT(longest, 300);
            EXPECT_LT(longest_effect, 300);
            std::printf("%s vs %s%s: %d specials started, longest staged %d steps, longest ink effect %d steps\n", pk,
                        ek, training ? " (training)" : "", specials, longest, longest_effect);
        }
    }
}

}  // namespace
