// plovin's poses: the pre-intro with its voice, an intro that waits for that voice, the
// victory hold, the guard, rise and fall frames of its sheet, the knock-down on each side,
// and its three-hit combo 30 px ahead.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "core/anim.h"
#include "core/combat/hitbox.h"
#include "core/combat/hooks.h"
#include "core/globals.h"
#include "engine/keys.h"
#include "tests/plovin_support.h"

namespace {

using game::Fighter;
using game::Side;
using plovin_test::PlovinFight;

// From its first step plovin holds 76 with its voice; the intro plays 76-79, holds 79 and
// ends only once the voice has stopped. Two plovins never sound the intro voice at once:
// the one that finds it sounding would start its own only if still in its pre-intro pose
// when the first ends, and the match starts their intros before that, so one voice
// serves both and neither intro ends while it sounds.
TEST(PlovinPoses, IntroWaitsForItsVoiceAndTwoNeverOverlap) {
    PlovinFight d("plovin", "plovin", 1, false);
    Fighter* f[2] = {nullptr, nullptr};
    int voices = 0, steps = 0;
    bool held_79 = false;
    while (steps < 300) {
        d.step(), ++steps;
        f[0] = d.p(), f[1] = d.e();
        if (!f[0] || !f[1]) continue;
        const int n = d.started("snd_plovin_intro");
        voices += n;
        for (Fighter* x : f) {
            if (x->intro_begin == 1 && steps > 2) { EXPECT_TRUE(game::at_frame(*x, 76)); }
            if (x->intro == 1 && game::at_frame(*x, 79)) {
                held_79 = held_79 || x->animation_speed == 0;
                EXPECT_EQ(x->start, 0);
            }
            if (x->start == 1) { EXPECT_FALSE(x->playing("snd_plovin_intro")); }
        }
        if (f[0]->start == 1 && f[1]->start == 1) break;
    }
    EXPECT_EQ(voices, 1);
    EXPECT_TRUE(held_79);
    EXPECT_GE(steps, 31) << "the 30-step voice has ended";
}

// The victory pose plays 88-98 and holds at 98 only while the loser's hit points are at
// most 0; its voice plays once.
TEST(PlovinPoses, VictoryHoldsOnlyWhileTheLoserIsOut) {
    for (double loser_hp : {0.0, 500.0}) {
        SCOPED_TRACE(loser_hp);
        PlovinFight d("plovin", "tavrin", 0);
        Fighter& p = *d.p();
        Fighter& e = *d.e();
        int voices = 0;
        bool held = false, looped = false;
        p.control = 0;
        for (int i = 0; i < 60; ++i) {
            p.victory = 1;
            e.fall = 1;
            e.hp = loser_hp;
            d.step();
            voices += d.started("snd_plovin_victory");
            if (i > 25) {
                held = held || (game::at_frame(p, 98) && p.animation_speed == 0);
                looped = looped || p.animation_current < 97;
            }
        }
        EXPECT_EQ(voices, 1);
        EXPECT_EQ(held, loser_hp <= 0);
        EXPECT_EQ(looped, loser_hp > 0);
    }
}

// Its sheet has the guard at 10, the rise at 11 and the fall at 12.
TEST(PlovinPoses, GuardRiseAndFallFrames) {
    PlovinFight d;
    d.place_enemy(200);
    Fighter& p = *d.p();
    d.key_down(eng::kKeyDown);
    d.step(2);
    EXPECT_EQ(p.block, 1);
    EXPECT_TRUE(game::at_frame(p, 10));
    d.key_up(eng::kKeyDown);
    d.step(2);
    d.key_down(eng::kKeyUp);
    std::set<double> air;
    int jumps = 0;
    for (int i = 0; i < 40; ++i) {
        d.step();
        if (i == 0) d.key_up(eng::kKeyUp);
        jumps += d.started("snd_jump");
        if (p.ground == 0 && p.animation_current >= 10) air.insert(p.animation_current);  // past the take-off step
    }
    EXPECT_EQ(air, (std::set<double>{11, 12}));
    EXPECT_EQ(jumps, 1);
}

// Felled on the ground from its idle pose, the player side plays 69-72 and the computer
// side 67-72, both holding 72, with snd_fall at 70.
TEST(PlovinPoses, KnockDownRangesBySide) {
    for (Side s : {Side::player, Side::enemy}) {
        SCOPED_TRACE(int(s));
        PlovinFight d;
        d.place_enemy(200);
        Fighter& v = d.side(s);
        game::Hitbox& blow = game::make_hitbox(game::other(s), game::HitKind::fall, v.x, v.y, 1, 0, 0);
        game::hurt_by(v, blow);
        blow.destroy();
        std::vector<double> frames;
        int falls = 0;
        for (int i = 0; i < 16; ++i) {
            d.step();
            falls += d.started("snd_fall");
            if (v.animation_current < 60) continue;  // the step of the blow still shows the idle pose
            if (frames.empty() || frames.back() != game::drawn_frame(v.animation_current))
                frames.push_back(game::drawn_frame(v.animation_current));
        }
        const std::vector<double> expected =
            s == Side::player ? std::vector<double>{69, 70, 71, 72} : std::vector<double>{67, 68, 69, 70, 71, 72};
        EXPECT_EQ(frames, expected);
        EXPECT_EQ(falls, 1);
        EXPECT_EQ(v.animation_speed, 0);
    }
}

// Each of the three hits makes exactly one hitbox, 30 px ahead at the fighter's height;
// the lunges are 1, 1 and 2 px per step.
TEST(PlovinPoses, ComboHitsMakeOneHitboxEach30Ahead) {
    PlovinFight d;
    d.place_enemy(200);
    Fighter& p = *d.p();
    std::set<int> seen;
    int hitboxes_per_hit[4] = {};
    bool third = false;
    for (int i = 0; i < 60; ++i) {
        third = third || p.combo == 3;
        if (!third && p.can_att == 1 && p.combo < 3) d.key_down(eng::kKeyZ);
        d.step();
        d.key_up(eng::kKeyZ);
        d.w().each(d.w().type("player_hitbox"), [&](eng::Instance& h) {
            if (!seen.insert(h.id).second) return;
            EXPECT_DOUBLE_EQ(h.x, p.x + 30 * p.facing());
            EXPECT_DOUBLE_EQ(h.y, p.y);
            const int hit = static_cast<int>(p.combo);
            ++hitboxes_per_hit[hit];
            const double lunge[4] = {0, 1, 1, 2};
            EXPECT_DOUBLE_EQ(p.xspeed, lunge[hit] * p.facing()) << "hit " << hit;
        });
    }
    EXPECT_EQ(hitboxes_per_hit[1], 1);
    EXPECT_EQ(hitboxes_per_hit[2], 1);
    EXPECT_EQ(hitboxes_per_hit[3], 1);
}

}  // namespace
