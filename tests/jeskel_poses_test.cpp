// jeskel's frame: the looping pre-intro pose and the intro that ends as soon as its voice
// stops, the victory pose and its hold, a guarded blow, the combo's hitboxes and lunges, and
// the facing while charging on both sides.
#include <gtest/gtest.h>

#include "core/anim.h"
#include "core/combat/hitbox.h"
#include "core/globals.h"
#include "engine/keys.h"
#include "tests/jeskel_support.h"

namespace {

using game::Fighter;
using game::Side;
using jeskel_test::JeskelFight;

// The other fighter is tavrin, whose intro voice waits for its intro, so that jeskel's
// voice is its own.
JeskelFight intro_fight(Side s) {
    return s == Side::player ? JeskelFight("jeskel", "tavrin", 1, false) : JeskelFight("tavrin", "jeskel", 1, false);
}

TEST(JeskelPoses, IntroShowsTheIdleFramesUntilTheVoiceStops) {
    for (Side s : {Side::player, Side::enemy}) {
        SCOPED_TRACE(int(s));
        JeskelFight d = intro_fight(s);
        int voice_step = 0, intro_step = 0, end_step = 0;
        for (int step = 1; step <= 120 && !end_step; ++step) {
            d.step();
            Fighter& f = d.side(s);
            if (!voice_step && d.started("snd_jeskel_intro")) voice_step = step;
            if (voice_step && f.intro_begin == 1) {
                EXPECT_EQ(f.animation_start, 106) << "the pre-intro pose, never the idle frames";
                EXPECT_EQ(f.animation_final, 112);
            }
            if (!intro_step && f.intro_begin == 0) intro_step = step;
            if (intro_step && f.start == 0) {
                EXPECT_EQ(f.animation_start, 0) << "the idle frames";
                EXPECT_EQ(f.animation_final, 3);
                EXPECT_EQ(f.snd, 0);
            }
            if (f.start == 1) end_step = step;
        }
        EXPECT_EQ(voice_step, 2) << "from the fighter's first Step";
        ASSERT_GT(intro_step, 0);
        EXPECT_LT(intro_step, voice_step + 30);
        EXPECT_EQ(end_step, voice_step + 30) << "the first step without the voice, on whatever frame";
    }
}

TEST(JeskelPoses, PreIntroLoopsAndALateIntroEndsInItsFirstStep) {
    for (Side s : {Side::player, Side::enemy}) {
        SCOPED_TRACE(int(s));
        JeskelFight d = intro_fight(s);
        d.step();
        d.first("game_controller")->timer[0] += 40;  // the intro comes after the voice
        Fighter& f = d.side(s);
        bool wrapped = false;
        double last = 0;
        while (f.intro_begin == 1) {
            d.step();
            if (f.intro_begin == 1) {
                wrapped = wrapped || f.animation_current < last;
                last = f.animation_current;
            }
        }
        EXPECT_TRUE(wrapped) << "the pre-intro pose loops";
        EXPECT_FALSE(d.playing("snd_jeskel_intro"));
        EXPECT_EQ(f.start, 1) << "no frame test: it ends where it begins";
        EXPECT_EQ(f.intro, 0);
    }
}

TEST(JeskelPoses, VictoryPoseHoldsWhileTheLoserIsOut) {
    for (Side s : {Side::player, Side::enemy}) {
        SCOPED_TRACE(int(s));
        JeskelFight d("jeskel", "jeskel", 0);
        Fighter& win = d.side(s);
        Fighter& lose = d.side(game::other(s));
        lose.hp = 0;
        lose.fall = 1;
        lose.timer[8] = -1;
        d.step();
        ASSERT_EQ(win.victory, 1);
        int voices = 0, steps = 0;
        while (!(win.animation_current == 116 && win.animation_speed == 0) && steps < 40) {
            d.step(), ++steps;
            voices += d.started("snd_jeskel_victory");
            EXPECT_EQ(win.animation_start, 106);
        }
        EXPECT_EQ(steps, 21) << "the range chosen, then 106.5 to 116 at 0.5";
        EXPECT_EQ(voices, 1);
        d.step(5);
        EXPECT_EQ(win.animation_current, 116);
        // Up again (hit points above 0): the pose no longer holds.
        lose.hp = 100;
        d.step(3);
        EXPECT_NE(win.animation_current, 116);
    }
}

TEST(JeskelPoses, NoVictoryPoseInTraining) {
    JeskelFight d("jeskel", "jeskel", 1);
    Fighter& p = *d.p();
    d.e()->fall = 1;
    p.victory = 1;
    d.step(5);
    EXPECT_EQ(p.animation_start, 0) << "idle";
}

TEST(JeskelPoses, GuardTakesAQuarterAndNeverFellsOnBothSides) {
    for (Side s : {Side::player, Side::enemy}) {
        SCOPED_TRACE(int(s));
        JeskelFight d;
        d.place_enemy_ahead(5);
        Fighter& v = d.side(s);
        if (s == Side::player) d.key_down(eng::kKeyDown);  // the player guards while down is held
        v.block = 1;
        v.hurt = 2;  // the next counted stagger would be the third
        // Made between steps, the blow is kept one step longer so that it meets the next
        // collision pass.
        game::make_hitbox(game::other(s), game::HitKind::normal, v.x, v.y, -v.facing()).timer[0] = 2;
        d.step();
        EXPECT_DOUBLE_EQ(v.hp, 100000 - 250);
        EXPECT_EQ(v.hurt, 2);
        EXPECT_EQ(v.fall, 0);
        EXPECT_EQ(d.started("snd_block"), 1);
        const std::string spark = s == Side::player ? "player_block" : "enemy_block";
        ASSERT_TRUE(d.exists(spark));
        EXPECT_DOUBLE_EQ(d.first(spark)->x, v.x + 10 * v.facing());
        d.key_up(eng::kKeyDown);
    }
}

TEST(JeskelPoses, ComboHitboxesAheadAndLungesOfOneOneAndTwo) {
    JeskelFight d;
    d.place_enemy_ahead(200);
    Fighter& p = *d.p();
    std::vector<double> aheads, lunges;
    int presses = 0;
    for (int i = 0; i < 60 && aheads.size() < 3; ++i) {
        if (p.can_att == 1 && p.combo < 3 && presses < 3 && p.combo == presses) {
            d.key_down(eng::kKeyZ);
            ++presses;
        }
        d.step();
        d.key_up(eng::kKeyZ);
        if (eng::Instance* h = d.first("player_hitbox"); h && aheads.size() < static_cast<size_t>(p.combo)) {
            aheads.push_back((h->x - p.x) * p.facing());
            lunges.push_back(p.xspeed * p.facing());
        }
    }
    ASSERT_EQ(aheads.size(), 3u);
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(aheads[k], 18, 2.01) << k;  // the lunge moves on after the box
    EXPECT_EQ(lunges, (std::vector<double>{1, 1, 2}));
}

TEST(JeskelPoses, ComputerTurnsWhileChargingThePlayerDoesNot) {
    JeskelFight d;
    d.place_enemy_ahead(100);
    Fighter& p = *d.p();
    Fighter& e = *d.e();
    e.cha = 5000;
    e.chakra_charge = 1;
    p.cha = 5000;
    d.key_down(eng::kKeyX);
    d.step(3);
    const double pf = p.facing(), ef = e.facing();
    // Swap sides: the computer turns toward the player, the charging player keeps facing.
    std::swap(p.x, e.x);
    p.xprevious = p.x, e.xprevious = e.x;
    d.step(2);
    EXPECT_EQ(p.chakra_charge, 1);
    EXPECT_EQ(e.chakra_charge, 1);
    EXPECT_EQ(p.facing(), pf);
    EXPECT_EQ(e.facing(), -ef);
    d.key_up(eng::kKeyX);
}

}  // namespace
