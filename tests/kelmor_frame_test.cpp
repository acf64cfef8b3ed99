// kelmor in the shared frame: its pre-intro pose and voice-bound intro end, its victory
// hold, its blade combo with the one-pixel lunge and its charge aura ahead of it; and
// whole fights of kelmor against the computer, both ways and against tavrin.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/keys.h"
#include "core/combat/combo.h"
#include "core/globals.h"
#include "tests/ai_random_input.h"
#include "tests/kelmor_support.h"

namespace {

using game::Side;
using kelmor_test::Duel;

TEST(KelmorFrame, IntroFormBShowsFrame103WithItsVoiceAndEndsWhenTheVoiceStops) {
    testing_support::GameWorld::Setup s;
    s.player = s.enemy = "kelmor";
    testing_support::GameWorld gw(s);
    gw.step(2);  // made by the controller's first Step, their own first Step in the next
    auto* p = gw.first_as<game::Fighter>("player_pa");
    auto* e = gw.first_as<game::Fighter>("enemy_pa");
    ASSERT_NE(p, nullptr);
    const eng::SoundId voice = gw.w().assets().sound("snd_kelmor_intro");
    for (game::Fighter* f : {p, e}) {
        EXPECT_EQ(f->intro_begin, 1);
        EXPECT_EQ(f->animation_start, 103);
        EXPECT_EQ(f->animation_final, 103);
    }
    // The player's Step starts the voice; the computer's finds it sounding and stays quiet.
    EXPECT_EQ(p->snd, 1);
    EXPECT_EQ(e->snd, 0);
    EXPECT_EQ(std::count(gw.w().sound().started().begin(), gw.w().sound().started().end(), voice), 1);
    // The intro plays 103-107 from the controller's signal and holds at 107 until the voice ends.
    int held = 0;
    bool was_playing_at_107 = false;
    for (int i = 0; i < 200 && p->start == 0; ++i) {
        gw.step();
        if (p->start == 1) break;
        if (p->intro == 1) {
            EXPECT_EQ(p->intro_begin, 0);
            if (p->animation_current == 107) {
                ++held;
                was_playing_at_107 = was_playing_at_107 || gw.w().sound().is_playing(voice);
            }
        }
    }
    EXPECT_EQ(p->start, 1);
    EXPECT_EQ(p->intro, 0);
    EXPECT_GT(held, 1) << "held at 107 while the voice went on";
    EXPECT_TRUE(was_playing_at_107);
    EXPECT_FALSE(gw.w().sound().is_playing(voice));
    EXPECT_DOUBLE_EQ(p->animation_current, 107);
}

TEST(KelmorFrame, VictoryPlays108To112HoldsAndSpeaksOnce) {
    Duel d("kelmor", "tavrin", 0);
    game::Fighter& e = *d.e();
    e.hp = 0;
    e.fall = 1;
    d.step();
    game::Fighter& p = *d.p();
    ASSERT_EQ(p.victory, 1);
    int voices = 0;
    for (int i = 0; i < 40; ++i) {
        d.step();
        voices += d.started_sound("snd_kelmor_victory");
        EXPECT_EQ(p.animation_start, 108);
    }
    EXPECT_EQ(voices, 1);
    EXPECT_DOUBLE_EQ(p.animation_current, 112);
    EXPECT_EQ(p.animation_speed, 0);
}

TEST(KelmorFrame, BladeCombo) {
    for (Side s : {Side::player, Side::enemy}) {
        SCOPED_TRACE(int(s));
        Duel d;
        d.place_enemy_ahead(5);
        game::Fighter& a = d.side(s);
        game::Fighter& v = d.side(game::other(s));
        // Three hits, each started on its ready timer, as the attack functions start them.
        const double frames[3] = {15, 20, 27};
        int blades = 0;
        for (int hit = 0; hit < 3; ++hit) {
            a.combo = hit;
            a.can_att = 1;
            game::start_swing(a, {7, 14, 18}, 2);
            bool struck = false;
            for (int i = 0; i < 20 && !struck; ++i) {
                d.step();
                blades += d.started_sound("snd_hit_blade");
                if (a.hitbox) {
                    struck = true;
                    EXPECT_DOUBLE_EQ(a.animation_current, frames[hit]);
                    EXPECT_DOUBLE_EQ(a.xspeed, a.facing()) << "a lunge of 1 px per step";
                }
            }
            EXPECT_TRUE(struck) << "hit " << hit + 1;
            d.step();
        }
        EXPECT_EQ(blades, 3);
        EXPECT_EQ(v.hurt, 3);
    }
}

TEST(KelmorFrame, ChargeAuraStandsFivePxAhead) {
    for (Side s : {Side::player, Side::enemy}) {
        Duel d;
        game::Fighter& a = d.side(s);
        a.cha = 5000;
        if (s == Side::player) {
            d.key_down(eng::kKeyX);
        } else {
            a.chakra_charge = 1;
        }
        d.step(2);
        const std::string pre = s == Side::player ? "player" : "enemy";
        auto* back = d.first(pre + "_chakra_charge_back");
        ASSERT_NE(back, nullptr);
        EXPECT_DOUBLE_EQ(back->x, a.x + 5 * a.facing());
        EXPECT_DOUBLE_EQ(back->y, a.y - 15);
        EXPECT_EQ(a.animation_start, 43);
    }
}

// Whole fights with the computer deciding and a random player, no special left staged
// and no effect of kelmor's left behind for long.
TEST(KelmorFrame, WholeFightsAgainstTheComputer) {
    const std::pair<const char*, const char*> pairs[] = {{"kelmor", "kelmor"}, {"kelmor", "tavrin"}, {"tavrin", "kelmor"}};
    for (const auto& [pk, ek] : pairs) {
        SCOPED_TRACE(std::string(pk) + " vs " + ek);
        testing_support::GameWorld::Setup s;
        s.player = pk;
        s.enemy = ek;
        s.seed = 7;
        testing_support::GameWorld gw(s);
        ai_test::RandomPlayer rp(11, false);
        int staged = 0, longest = 0, effect_steps = 0, longest_effect = 0, enemy_specials = 0;
        double last_cha = -1;
        for (int i = 0; i < 6000; ++i) {
            rp.queue(gw.w().input());
            gw.step();
            bool any_staged = false, any_effect = false;
            for (const char* parent : {"player_pa", "enemy_pa"}) {
                if (auto* f = gw.first_as<game::Fighter>(parent)) any_staged = any_staged || f->special_true == 1;
            }
            for (const char* side : {"player_", "enemy_"})
                for (const char* k : {"kelmor_mulven", "kelmor_brelloc", "kelmor_daskel", "kelmor_light"})
                    any_effect = any_effect || gw.exists(std::string(side) + k);
            staged = any_staged ? staged + 1 : 0;
            effect_steps = any_effect ? effect_steps + 1 : 0;
            longest = std::max(longest, staged);
            longest_effect = std::max(longest_effect, effect_steps);
            if (auto* e = gw.first_as<game::Fighter>("enemy_pa")) {
                if (last_cha >= 0 && e->cha < last_cha - 2999) ++enemy_specials;
                last_cha = e->cha;
            } else {
                last_cha = -1;
            }
        }
        EXPECT_LT(longest, 300);
        EXPECT_LT(longest_effect, 300);
        std::printf("%s vs %s: %d computer specials, longest staged %d steps, longest kelmor effect %d steps\n", pk, ek,
                    enemy_specials, longest, longest_effect);
    }
}

}  // namespace
