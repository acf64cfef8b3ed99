// hadrel in the shared frame: the pre-intro pose with its voice and the intro bound to
// it (also with hadrel on both sides), the victory hold that clears a staged special,
// the one-frame charge with its aura behind, the combo 30 px ahead with its lunges, the
// knock-down voice, the computer side in training; and whole fights against the computer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>

#include "core/anim.h"
#include "core/combat/combo.h"
#include "core/combat/hooks.h"
#include "core/globals.h"
#include "engine/keys.h"
#include "tests/ai_random_input.h"
#include "tests/hadrel_support.h"

namespace {

using game::Fighter;
using game::Side;
using hadrel_test::HadrelFight;

// With hadrel on both sides one intro voice sounds: the player's Step starts it, the
// computer fighter finds it sounding; both hold frame 102 until the intro, play 102-107,
// hold 107 and end together in the first step without the voice.
TEST(HadrelPoses, OneIntroVoiceAndBothIntrosEndWhenItStops) {
    HadrelFight d("hadrel", "hadrel", 1, false);
    d.step(2);  // made by the controller's first Step, their own first Step in the next
    Fighter* p = d.p();
    Fighter* e = d.e();
    ASSERT_NE(p, nullptr);
    for (Fighter* f : {p, e}) {
        EXPECT_EQ(f->intro_begin, 1);
        EXPECT_EQ(f->animation_start, 102);
        EXPECT_EQ(f->animation_final, 102);
        EXPECT_EQ(f->animation_speed, 0);
    }
    EXPECT_EQ(d.started("snd_hadrel_intro"), 1);
    EXPECT_EQ(p->snd, 1);
    EXPECT_EQ(e->snd, 0);
    const eng::SoundId voice = d.w().assets().sound("snd_hadrel_intro");
    int voices = 0, held_107 = 0, end_step = 0;
    for (int step = 3; step <= 200 && !end_step; ++step) {
        d.step();
        voices += d.started("snd_hadrel_intro");
        if (p->intro == 1 && p->animation_current == 107) ++held_107;
        if (p->start == 1 || e->start == 1) {
            end_step = step;
            EXPECT_EQ(p->start, 1);
            EXPECT_EQ(e->start, 1);
            EXPECT_FALSE(d.w().sound().is_playing(voice));
        }
    }
    EXPECT_EQ(voices, 0) << "the computer's voice never starts once the intro has begun";
    EXPECT_GT(held_107, 1);
    EXPECT_EQ(end_step, 2 + 30) << "the voice lasts 30 steps from the second step";
    EXPECT_EQ(p->animation_current, 107);
}

TEST(HadrelPoses, VictoryHoldClearsTheStagedSpecial) {
    HadrelFight d("hadrel", "tavrin", 0);
    Fighter& p = *d.p();
    Fighter& e = *d.e();
    e.hp = 0;
    e.fall = 1;
    d.step();  // the match controller's End Step calls the knock-out
    ASSERT_EQ(p.victory, 1);
    p.special_true = 1;
    p.cam_shake = 1;
    int voices = 0, steps = 0;
    while (p.animation_speed != 0 && steps < 20) {
        d.step(), ++steps;
        voices += d.started("snd_hadrel_victory");
        if (p.animation_speed != 0) { EXPECT_EQ(p.special_true, 1); }
    }
    EXPECT_EQ(steps, 6) << "the range chosen, then 108 entered and 108.4 to 110 at 0.4";
    EXPECT_EQ(voices, 1);
    EXPECT_NEAR(p.animation_current, 110, 1e-9);
    EXPECT_EQ(p.special_true, 0);
    EXPECT_EQ(p.cam_shake, 0);
    d.step(3);
    EXPECT_NEAR(p.animation_current, 110, 1e-9) << "held while the loser is out";
}

TEST(HadrelPoses, ChargeShowsFrame40WithItsAuraBehindAndNoVoice) {
    for (Side s : {Side::player, Side::enemy}) {
        SCOPED_TRACE(int(s));
        HadrelFight d;
        Fighter& a = d.side(s);
        a.cha = 2000;
        if (s == Side::player) d.key_down(eng::kKeyX);
        int aura_sounds = 0;
        for (int i = 0; i < 12; ++i) {
            if (s == Side::enemy) a.chakra_charge = 1;  // the movement function's charge
            d.step();
            aura_sounds += d.started("snd_chakra_charge");
            if (i >= 1) { EXPECT_EQ(game::drawn_frame(a.animation_current), 40) << i; }
        }
        EXPECT_EQ(aura_sounds, 1);
        EXPECT_EQ(a.snd, 0) << "no charge voice";
        const std::string pre = s == Side::player ? "player" : "enemy";
        for (const std::string& layer : {pre + "_chakra_charge_back", pre + "_chakra_charge_front"}) {
            ASSERT_EQ(d.count(layer), 1) << layer;
            EXPECT_DOUBLE_EQ(d.first(layer)->x, a.x - 4 * a.facing());
            EXPECT_DOUBLE_EQ(d.first(layer)->y, a.y - 15);
        }
        if (s == Side::player) d.key_up(eng::kKeyX);
    }
}

// Each hit makes its hitbox 30 px ahead at its hit frame with its lunge; the third fells
// the victim.
TEST(HadrelPoses, ComboStrikes30AheadWithItsLunges) {
    for (Side s : {Side::player, Side::enemy}) {
        SCOPED_TRACE(int(s));
        HadrelFight d;
        d.place_enemy_ahead(5);
        Fighter& a = d.side(s);
        Fighter& v = d.side(game::other(s));
        const double frames[3] = {14, 20, 25}, lunges[3] = {1, 1, 2};
        for (int hit = 0; hit < 3; ++hit) {
            a.combo = hit;
            a.can_att = 1;
            game::start_swing(a, {7, 12, 14}, 2);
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
            d.step();
        }
        EXPECT_EQ(v.fall, 1);
    }
}

// The hit handlers on either side: a normal hit at the third stagger fells hadrel only
// while it does not guard; a fall hit plays the knock-down voice and fells a standing
// hadrel, and does nothing to one already down.
TEST(HadrelPoses, HitHandlersGuardAndKnockDownVoice) {
    for (Side s : {Side::player, Side::enemy}) {
        for (bool guarding : {false, true}) {
            SCOPED_TRACE(std::to_string(int(s)) + (guarding ? " guarding" : ""));
            HadrelFight d;
            d.place_enemy_ahead(5);
            Fighter& v = d.side(s);
            Fighter& a = d.side(game::other(s));
            v.hurt = 3;
            v.block = guarding ? 1 : 0;
            game::hurt_by(v, game::make_hitbox(a.side, game::HitKind::normal, v.x, v.y, a.facing(), 30, 10));
            EXPECT_EQ(v.fall, guarding ? 0 : 1);
        }
        HadrelFight d;
        d.place_enemy_ahead(5);
        Fighter& v = d.side(s);
        Fighter& a = d.side(game::other(s));
        const eng::SoundId voice = d.w().assets().sound("snd_hadrel_special_hurt_1");
        game::hurt_by(v, game::make_hitbox(a.side, game::HitKind::fall, v.x, v.y, a.facing(), 20, 10));
        EXPECT_TRUE(d.w().sound().is_playing(voice));
        EXPECT_EQ(v.fall, 1);
        EXPECT_DOUBLE_EQ(v.xspeed, 10 * a.facing());
        d.w().sound().stop(voice);
        const double t8 = v.timer[8], hp = v.hp;
        game::hurt_by(v, game::make_hitbox(a.side, game::HitKind::fall, v.x, v.y, -a.facing(), 40, 40));
        EXPECT_FALSE(d.w().sound().is_playing(voice));
        EXPECT_DOUBLE_EQ(v.xspeed, 10 * a.facing());
        EXPECT_EQ(v.timer[8], t8);
        EXPECT_EQ(v.hp, hp);
    }
}

// In training the computer fighter never stays at 0 hit points past its next Step, and
// neither attacks nor moves.
TEST(HadrelPoses, ComputerInTrainingRefillsAndStaysStill) {
    HadrelFight d("tavrin", "hadrel", 1);
    Fighter& e = *d.e();
    e.control = 1;
    d.place_enemy_ahead(5);
    const double x = e.x;
    for (int i = 0; i < 60; ++i) {
        if (i == 10) e.hp = 0;
        d.step();
        EXPECT_GT(e.hp, 0) << i;
        EXPECT_EQ(e.combo, 0);
    }
    EXPECT_DOUBLE_EQ(e.x, x);
}

// Whole fights with the computer deciding and a random player: no special left staged and
// no effect of hadrel's left behind for long.
TEST(HadrelPoses, WholeFightsAgainstTheComputer) {
    const std::pair<const char*, const char*> pairs[] = {{"hadrel", "hadrel"}, {"hadrel", "tavrin"}, {"tavrin", "hadrel"}};
    for (const auto& [pk, ek] : pairs) {
        for (int training : {0, 1}) {
            SCOPED_TRACE(std::string(pk) + " vs " + ek + " training " + std::to_string(training));
            testing_support::GameWorld::Setup s;
            s.player = pk;
            s.enemy = ek;
            s.seed = 7;
            s.training = training;
            testing_support::GameWorld gw(s);
            ai_test::RandomPlayer rp(11, false);
            int staged = 0, longest = 0, effect_steps = 0, longest_effect = 0;
            std::set<std::string> kinds_seen;
            for (int i = 0; i < 6000; ++i) {
                rp.queue(gw.w().input());
                gw.step();
                bool any_staged = false, any_effect = false;
                for (const char* parent : {"player_pa", "enemy_pa"})
                    if (auto* f = gw.first_as<Fighter>(parent)) any_staged = any_staged || f->special_true == 1;
                for (const char* side : {"player_", "enemy_"})
                    for (const char* k : hadrel_test::kEffects)
                        if (gw.exists(std::string(side) + k)) {
                            any_effect = true;
                            kinds_seen.insert(k);
                        }
                staged = any_staged ? staged + 1 : 0;
                effect_steps = any_effect ? effect_steps + 1 : 0;
                longest = std::max(longest, staged);
                longest_effect = std::max(longest_effect, effect_steps);
            }
            EXPECT_LT(longest, 300);
            EXPECT_LT(longest_effect, 300);
            std::printf("%s vs %s (training %d): %zu effect kinds seen, longest staged %d, longest effect %d\n", pk,
                        ek, training, kinds_seen.size(), longest, longest_effect);
        }
    }
}

}  // namespace
