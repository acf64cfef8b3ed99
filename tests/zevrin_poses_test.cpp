// zevrin in the shared frame: its place and scale, the looping pre-intro pose with its
// voice and the intro bound to it, the victory hold, the charge with its aura behind and
// no voice, the combo 30 px ahead with its lunges and voices, the computer side's single
// timer-2 firing; and whole fights against the computer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "core/anim.h"
#include "core/combat/combo.h"
#include "core/globals.h"
#include "engine/keys.h"
#include "tests/ai_random_input.h"
#include "tests/zevrin_support.h"

namespace {

using game::Fighter;
using game::Side;
using zevrin_test::Duel;

testing_support::GameWorld::Setup setup(const char* player, const char* enemy, int training) {
    testing_support::GameWorld::Setup s;
    s.player = player;
    s.enemy = enemy;
    s.training = training;
    return s;
}

// The fighters as the match makes them, before the intros.
testing_support::Duel::Options fresh(const char* player, const char* enemy) {
    return {.player = player, .enemy = enemy, .intro_done = false};
}

// Made at y 433 by the match controller, zevrin stands at 436 at once, 0.9 of the sheet
// high, full width along its facing; the other fighter stays at 433. The pre-intro pose
// loops 108-109 with the voice from its first step; the computer's timer 2 fires once.
TEST(ZevrinPoses, PlaceScaleAndLoopingPreIntro) {
    for (Side s : {Side::player, Side::enemy}) {
        SCOPED_TRACE(int(s));
        testing_support::Duel g(s == Side::player ? fresh("zevrin", "tavrin") : fresh("tavrin", "zevrin"));
        g.step();
        Fighter& z = g.side(s);
        EXPECT_DOUBLE_EQ(z.y, 436);
        EXPECT_DOUBLE_EQ(g.side(game::other(s)).y, 433);
        EXPECT_DOUBLE_EQ(z.yscale, 0.9);
        g.step();
        EXPECT_EQ(g.started("snd_zevrin_intro"), 1);
        EXPECT_DOUBLE_EQ(std::abs(z.xscale), 1);
        EXPECT_DOUBLE_EQ(z.yscale, 0.9);
        std::vector<double> frames;
        for (int i = 0; i < 6; ++i) {
            g.step();
            frames.push_back(game::drawn_frame(z.animation_current));
            EXPECT_EQ(g.started("snd_zevrin_intro"), 0);
        }
        EXPECT_EQ(frames, (std::vector<double>{108, 109, 109, 108, 109, 109})) << "108-109 at 0.5, looping";
        if (s == Side::enemy) { EXPECT_EQ(z.timer[2], -1) << "fired once and rests"; }
        if (s == Side::player) { EXPECT_GT(z.timer[2], 0) << "the player's loop re-arms"; }
    }
}

// An intro that reaches 118 while the voice still plays holds 118 with start 0, and ends
// in the first step without the voice.
TEST(ZevrinPoses, IntroHoldsItsLastFrameUntilTheVoiceEnds) {
    testing_support::Duel g(fresh("zevrin", "tavrin"));
    g.step(2);
    Fighter& z = g.side(Side::player);
    while (z.intro == 0) g.step();
    // The voice started again: it now outlasts the intro's 20 steps.
    g.w().sound().stop_all();
    z.play("snd_zevrin_intro");
    int held = 0, steps = 0;
    while (z.start == 0 && steps < 100) {
        g.step(), ++steps;
        if (z.start == 0 && game::at_frame(z, 118)) {
            ++held;
            EXPECT_EQ(z.animation_speed, 0);
            EXPECT_EQ(z.snd, 0);
        }
    }
    EXPECT_GT(held, 5);
    EXPECT_EQ(z.intro, 0);
    EXPECT_EQ(z.intro_begin, 0);
    EXPECT_FALSE(z.playing("snd_zevrin_intro"));
    EXPECT_EQ(steps, 31) << "the restarted voice sounds 30 steps; the intro ends in the next";
}

// The victory pose plays 122-125 with its voice once and holds 125 while the loser is out.
TEST(ZevrinPoses, VictoryHoldsItsLastFrame) {
    for (Side s : {Side::player, Side::enemy}) {
        SCOPED_TRACE(int(s));
        Duel d(s == Side::player ? "zevrin" : "tavrin", s == Side::player ? "tavrin" : "zevrin", 0);
        Fighter& z = d.side(s);
        Fighter& o = d.side(game::other(s));
        d.p()->control = 0;
        int voices = 0;
        for (int i = 0; i < 30; ++i) {
            z.victory = 1;
            o.fall = 1;
            o.hp = 0;
            d.step();
            voices += d.started("snd_zevrin_victory");
        }
        EXPECT_EQ(voices, 1);
        EXPECT_TRUE(game::at_frame(z, 125));
        EXPECT_EQ(z.animation_speed, 0);
    }
}

// Charging shows 119-121 and holds 121, with both aura layers 1 px behind and 15 px up
// and only the aura's sound.
TEST(ZevrinPoses, ChargeHolds121WithItsAuraBehindAndNoVoice) {
    for (Side s : {Side::player, Side::enemy}) {
        SCOPED_TRACE(int(s));
        Duel d;
        Fighter& a = d.side(s);
        a.cha = 2000;
        if (s == Side::player) d.key_down(eng::kKeyX);
        int aura_sounds = 0, others = 0;
        for (int i = 0; i < 12; ++i) {
            if (s == Side::enemy) a.chakra_charge = 1;  // the movement function's charge
            d.step();
            aura_sounds += d.started("snd_chakra_charge");
            others += static_cast<int>(d.w().sound().started().size()) - d.started("snd_chakra_charge");
        }
        EXPECT_EQ(game::drawn_frame(a.animation_current), 121);
        EXPECT_EQ(a.animation_start, 119);
        EXPECT_EQ(aura_sounds, 1);
        EXPECT_EQ(others, 0) << "no charge voice";
        const std::string pre = s == Side::player ? "player" : "enemy";
        for (const std::string& layer : {pre + "_chakra_charge_back", pre + "_chakra_charge_front"}) {
            ASSERT_EQ(d.count(layer), 1) << layer;
            EXPECT_DOUBLE_EQ(d.first(layer)->x, a.x - 1 * a.facing());
            EXPECT_DOUBLE_EQ(d.first(layer)->y, a.y - 15);
        }
        if (s == Side::player) d.key_up(eng::kKeyX);
    }
}

// Each hit makes its hitbox 30 px ahead at its hit frame with its lunge, after the swing
// and its voice; the third fells the victim.
TEST(ZevrinPoses, ComboStrikes30AheadWithItsLunges) {
    for (Side s : {Side::player, Side::enemy}) {
        SCOPED_TRACE(int(s));
        Duel d;
        d.place_enemy_ahead(5);
        Fighter& a = d.side(s);
        Fighter& v = d.side(game::other(s));
        const double frames[3] = {14, 21, 30}, lunges[3] = {1, 1, 2};
        const char* voices[3] = {"snd_zevrin_combo_2", "snd_zevrin_combo_2", "snd_zevrin_combo_1"};
        for (int hit = 0; hit < 3; ++hit) {
            a.combo = hit;
            a.can_att = 1;
            game::start_swing(a, {7, 12, 16}, 2);
            EXPECT_EQ(d.w().sound().is_playing(d.w().assets().sound(voices[hit])), true) << hit;
            bool struck = false;
            for (int i = 0; i < 20 && !struck; ++i) {
                d.step();
                if (!a.hitbox) continue;
                struck = true;
                EXPECT_DOUBLE_EQ(a.animation_current, frames[hit]);
                EXPECT_DOUBLE_EQ(a.hitbox->x, a.x + 30 * a.facing());
                EXPECT_DOUBLE_EQ(a.hitbox->y, a.y);
                EXPECT_DOUBLE_EQ(a.xspeed, lunges[hit] * a.facing());
            }
            EXPECT_TRUE(struck) << "hit " << hit + 1;
            d.w().sound().stop_all();
            d.step();
        }
        EXPECT_EQ(v.fall, 1);
    }
}

// Whole fights with a random player: no special stays staged and no effect lives on.
TEST(ZevrinPoses, WholeFightsAgainstTheComputer) {
    const std::pair<const char*, const char*> pairs[] = {{"zevrin", "zevrin"}, {"zevrin", "tavrin"}, {"tavrin", "zevrin"}};
    const char* kinds[] = {"zevrin_brivel",    "zevrin_earth_shake",          "zevrin_galvorn_1",
                           "zevrin_galvorn_2", "zevrin_mulven_fennet_oskren", "zevrin_mulven_damage",
                           "zevrin_galvorn_3", "zevrin_galvorn_4",            "zevrin_meteor",
                           "zevrin_meteor_parts", "hadrel_vekt_dmg"};
    for (const auto& [pk, ek] : pairs) {
        for (int training : {0, 1}) {
            SCOPED_TRACE(std::string(pk) + " vs " + ek + " training " + std::to_string(training));
            testing_support::GameWorld::Setup s = setup(pk, ek, training);
            s.seed = 3;
            testing_support::GameWorld gw(s);
            ai_test::RandomPlayer rp(5, false);
            int staged = 0, longest = 0, effect_steps = 0, longest_effect = 0, specials = 0;
            for (int i = 0; i < 6000; ++i) {
                rp.queue(gw.w().input());
                gw.step();
                bool any_staged = false, any_effect = false;
                for (const char* parent : {"player_pa", "enemy_pa"})
                    if (auto* f = gw.first_as<Fighter>(parent)) any_staged = any_staged || f->special_true == 1;
                for (const char* side : {"player_", "enemy_"})
                    for (const char* k : kinds) any_effect = any_effect || gw.exists(std::string(side) + k);
                specials += any_staged && staged == 0;
                staged = any_staged ? staged + 1 : 0;
                effect_steps = any_effect ? effect_steps + 1 : 0;
                longest = std::max(longest, staged);
                longest_effect = std::max(longest_effect, effect_steps);
            }
            EXPECT_LT(longest, 300);
            EXPECT_LT(longest_effect, 300);
            std::printf("%s vs %s (training %d): %d staged stretches, longest %d, longest effect %d\n", pk, ek,
                        training, specials, longest, longest_effect);
        }
    }
}

}  // namespace
