// qorran in the shared frame: his pre-intro pose and voice-bound intro end, his victory
// hold, his fist combo 30 px ahead with the one-pixel lunge, the guard with its spark
// 15 px ahead, the charge voice a hit stops, the aura behind him and the computer's
// turning while charging; and whole fights of qorran against the computer.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "core/combat/combo.h"
#include "core/combat/hitbox.h"
#include "core/combat/hooks.h"
#include "core/globals.h"
#include "engine/keys.h"
#include "tests/ai_random_input.h"
#include "tests/qorran_support.h"

namespace {

using game::Fighter;
using game::Side;
using qorran_test::Duel;

TEST(QorranFrame, PrePoseAt162WithItsVoiceAndTheIntroEndsWhenTheVoiceStops) {
    testing_support::GameWorld::Setup s;
    s.player = s.enemy = "qorran";
    testing_support::GameWorld gw(s);
    gw.step(2);  // made by the controller's first Step, their own first Step in the next
    auto* p = gw.first_as<Fighter>("player_pa");
    auto* e = gw.first_as<Fighter>("enemy_pa");
    ASSERT_NE(p, nullptr);
    const eng::SoundId voice = gw.w().assets().sound("snd_qorran_intro");
    for (Fighter* f : {p, e}) {
        EXPECT_EQ(f->intro_begin, 1);
        EXPECT_EQ(f->animation_start, 162);
        EXPECT_EQ(f->animation_final, 162);
    }
    EXPECT_EQ(p->snd, 1);
    EXPECT_EQ(std::count(gw.w().sound().started().begin(), gw.w().sound().started().end(), voice), 1);
    int held = 0;
    bool voice_at_164 = false;
    for (int i = 0; i < 300 && p->start == 0; ++i) {
        gw.step();
        if (p->start == 1) break;
        if (p->intro == 1 && p->animation_current == 164) {
            ++held;
            voice_at_164 = voice_at_164 || gw.w().sound().is_playing(voice);
        }
    }
    EXPECT_EQ(p->start, 1);
    EXPECT_EQ(p->intro, 0);
    EXPECT_GT(held, 1) << "held at 164 while the voice went on";
    EXPECT_TRUE(voice_at_164);
    EXPECT_FALSE(gw.w().sound().is_playing(voice));
    EXPECT_DOUBLE_EQ(p->animation_current, 164);
}

TEST(QorranFrame, VictoryPlays165To167HoldsAndSpeaksOnce) {
    for (Side s : {Side::player, Side::enemy}) {
        SCOPED_TRACE(int(s));
        Duel d(s == Side::player ? "qorran" : "tavrin", s == Side::player ? "tavrin" : "qorran", 0);
        Fighter& loser = d.side(game::other(s));
        loser.hp = 0;
        loser.fall = 1;
        d.step();
        Fighter& w = d.side(s);
        ASSERT_EQ(w.victory, 1);
        int voices = 0;
        for (int i = 0; i < 40; ++i) {
            d.step();
            voices += d.started("snd_qorran_victory");
            EXPECT_EQ(w.animation_start, 165);
        }
        EXPECT_EQ(voices, 1);
        EXPECT_DOUBLE_EQ(w.animation_current, 167);
        EXPECT_EQ(w.animation_speed, 0);
    }
}

// Three hits 30 px ahead at frames 14, 21 and 26, each with a 1 px lunge; the victim
// plays the blunt impact for the first two and the final one for the third.
TEST(QorranFrame, FistCombo) {
    for (Side s : {Side::player, Side::enemy}) {
        SCOPED_TRACE(int(s));
        Duel d;
        d.place_enemy_ahead(5);
        Fighter& a = d.side(s);
        Fighter& v = d.side(game::other(s));
        const double frames[3] = {14, 21, 26};
        const std::array<double, 3> durations{7, 12, 14};
        const char* impacts[3] = {"snd_hit_blunt", "snd_hit_blunt", "snd_hit_final"};
        for (int hit = 0; hit < 3; ++hit) {
            a.combo = hit;
            a.can_att = 1;
            game::start_swing(a, durations, 2);
            EXPECT_DOUBLE_EQ(a.timer[0], durations[hit]);
            bool struck = false;
            int impact = 0;
            for (int i = 0; i < 20 && !struck; ++i) {
                d.step();
                impact += d.started(impacts[hit]);
                if (a.hitbox) {
                    struck = true;
                    EXPECT_DOUBLE_EQ(a.animation_current, frames[hit]);
                    EXPECT_DOUBLE_EQ(a.hitbox->x, a.x + 30 * a.facing());
                    EXPECT_DOUBLE_EQ(a.xspeed, a.facing()) << "a lunge of 1 px per step";
                }
            }
            EXPECT_TRUE(struck) << "hit " << hit + 1;
            d.step();
            impact += d.started(impacts[hit]);
            EXPECT_EQ(impact, 1) << impacts[hit];
        }
        EXPECT_EQ(v.hurt, 3);
        EXPECT_EQ(v.fall, 1);
    }
}

// A normal hit that can hurt first stops the charge voice, guarded or not; a guarded one
// costs a quarter, sounds the block and lays the spark 15 px ahead, without a hurt voice.
// A hit that finds can_hurt 0 stops nothing.
TEST(QorranFrame, GuardSparkAndTheChargeVoiceAHitStops) {
    struct Case {
        bool guarding;
        bool can_hurt;
    };
    for (Side s : {Side::player, Side::enemy})
        for (const Case c : {Case{false, true}, Case{true, true}, Case{false, false}}) {
            SCOPED_TRACE(testing::Message() << "side " << int(s) << " guard " << c.guarding << " can_hurt "
                                            << c.can_hurt);
            Duel d;
            d.place_enemy_ahead(5);
            Fighter& v = d.side(s);
            Fighter& a = d.side(game::other(s));
            v.play("snd_qorran_chakra_charge");
            d.step();
            v.block = c.guarding ? 1 : 0;  // (the player's movement would lift it in a Step)
            v.can_hurt = c.can_hurt ? 1 : 0;
            game::Hitbox& blow = game::make_hitbox(a.side, game::HitKind::normal, v.x, v.y, a.facing());
            game::hurt_by(v, blow);
            blow.destroy();
            EXPECT_EQ(d.playing("snd_qorran_chakra_charge"), !c.can_hurt);
            const std::string spark = Duel::prefix(s) + "block";
            if (!c.can_hurt) {
                EXPECT_DOUBLE_EQ(v.hp, 100000);
                continue;
            }
            EXPECT_DOUBLE_EQ(v.hp, 100000 - (c.guarding ? 250 : 1000));
            EXPECT_EQ(d.exists(spark), c.guarding);
            if (c.guarding) {
                EXPECT_DOUBLE_EQ(d.first(spark)->x, v.x + 15 * v.facing());
                EXPECT_DOUBLE_EQ(d.first(spark)->y, v.y);
            }
            int hurt_voices = 0;
            for (const char* h : {"snd_qorran_hurt_1", "snd_qorran_hurt_2", "snd_qorran_hurt_3"})
                hurt_voices += d.playing(h);
            EXPECT_EQ(hurt_voices, c.guarding ? 0 : 1);
            EXPECT_EQ(d.playing("snd_block"), c.guarding);
        }
}

// The aura stands 7 px behind him; the computer keeps turning toward the player while
// charging, the player does not.
TEST(QorranFrame, ChargeAuraBehindAndTheComputerTurnsWhileCharging) {
    for (Side s : {Side::player, Side::enemy}) {
        SCOPED_TRACE(int(s));
        Duel d;
        Fighter& a = d.side(s);
        Fighter& o = d.side(game::other(s));
        a.cha = 5000;
        if (s == Side::player) {
            d.key_down(eng::kKeyX);
        } else {
            a.chakra_charge = 1;
        }
        d.step(2);
        auto* back = d.first(Duel::prefix(s) + "chakra_charge_back");
        ASSERT_NE(back, nullptr);
        EXPECT_DOUBLE_EQ(back->x, a.x - 7 * a.facing());
        EXPECT_DOUBLE_EQ(back->y, a.y - 15);
        EXPECT_EQ(a.animation_start, 158);
        const double facing = a.facing();
        o.x = o.xprevious = a.x - 80 * facing;  // the opponent steps behind
        if (s == Side::enemy) a.chakra_charge = 1;
        d.step();
        ASSERT_EQ(a.chakra_charge, 1);
        EXPECT_EQ(a.facing(), s == Side::enemy ? -facing : facing);
    }
}

// Whole fights with the computer deciding and a random player: no special left staged
// and no effect of qorran's left behind for long.
TEST(QorranFrame, WholeFightsAgainstTheComputer) {
    const std::pair<const char*, const char*> pairs[] = {{"qorran", "qorran"}, {"qorran", "tavrin"}, {"tavrin", "qorran"}};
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
            for (const char* parent : {"player_pa", "enemy_pa"})
                if (auto* f = gw.first_as<Fighter>(parent)) any_staged = any_staged || f->special_true == 1;
            for (const char* side : {"player_", "enemy_"})
                for (const char* k : qorran_test::kEffectKinds) any_effect = any_effect || gw.exists(std::string(side) + k);
            staged = any_staged ? staged + 1 : 0;
            effect_steps = any_effect ? effect_steps + 1 : 0;
            longest = std::max(longest, staged);
            longest_effect = std::max(longest_effect, effect_steps);
            if (auto* e = gw.first_as<Fighter>("enemy_pa")) {
                if (last_cha >= 0 && e->cha < last_cha - 2999) ++enemy_specials;
                last_cha = e->cha;
            } else {
                last_cha = -1;
            }
        }
        EXPECT_LT(longest, 300);
        EXPECT_LT(longest_effect, 300);
        std::printf("%s vs %s: %d computer specials, longest staged %d steps, longest qorran effect %d steps\n", pk,
                    ek, enemy_specials, longest, longest_effect);
    }
}

}  // namespace
