// ombrel's fighter data on the shared frame: the pre-intro voice and the intro that waits
// for it, the victory pose held with no further condition, combo hit 1 with its two
// blows, the re-seeding of her normal-hit and fall-hit handlers, and the computer side
// that holds its facing while charging and is not stopped by timer 3.
#include <gtest/gtest.h>

#include <cmath>

#include "core/combat/hooks.h"
#include "core/globals.h"
#include "engine/keys.h"
#include "engine/random.h"
#include "tests/ombrel_support.h"

namespace {

using game::Side;
using ombrel_test::OmbrelFight;

// The voice starts in the fighter's first Step, before the intro, and plays once; the
// intro holds frame 46 and start stays 0 until the voice has ended.
TEST(OmbrelFrame, IntroWaitsForItsVoice) {
    OmbrelFight d("ombrel", "tavrin", 1, false);
    int voices = 0, steps = 0;
    game::Fighter* p = nullptr;
    while (!(p = d.p())) d.step(), voices += d.started("snd_ombrel_intro");
    d.step();
    voices += d.started("snd_ombrel_intro");
    EXPECT_EQ(voices, 1) << "started in the first step after creation";
    EXPECT_EQ(p->intro_begin, 1);
    EXPECT_EQ(p->animation_start, 0);
    EXPECT_EQ(p->animation_final, 3);
    while (!(p->intro == 1 && std::abs(p->animation_current - 46) < 1e-6) && steps < 200) {
        d.step(), ++steps;
        voices += d.started("snd_ombrel_intro");
    }
    ASSERT_LT(steps, 200);
    EXPECT_EQ(p->intro_begin, 0);
    // A voice longer than the poses: restart it at the last frame.
    const eng::SoundId v = d.w().assets().sound("snd_ombrel_intro");
    d.w().sound().stop(v);
    d.w().sound().play(v);
    int held = 0;
    while (d.playing("snd_ombrel_intro")) {
        d.step(), ++held;
        if (d.playing("snd_ombrel_intro")) {
            EXPECT_EQ(p->start, 0);
            EXPECT_EQ(p->intro, 1);
            EXPECT_NEAR(p->animation_current, 46, 1e-6);
        }
    }
    EXPECT_GT(held, 20);
    d.step();  // the first Step that finds the voice over
    EXPECT_EQ(p->start, 1);
    EXPECT_EQ(p->intro, 0);
    EXPECT_EQ(voices, 1);
}

// The victory pose plays 85-87 and holds at 87 while the loser still has hit points; the
// voice plays once. The same on both sides.
TEST(OmbrelFrame, VictoryHoldsAtItsLastFrame) {
    for (Side s : {Side::player, Side::enemy}) {
        SCOPED_TRACE(int(s));
        OmbrelFight d(s == Side::player ? "ombrel" : "tavrin", s == Side::player ? "tavrin" : "ombrel", 1);
        game::Fighter& winner = d.side(s);
        game::Fighter& loser = d.side(game::other(s));
        d.g().training = 0;
        d.p()->control = d.e()->control = 0;
        winner.victory = 1;
        loser.fall = 1;
        int voices = 0;
        for (int i = 0; i < 40; ++i) d.step(), voices += d.started("snd_ombrel_victory");
        EXPECT_GT(loser.hp, 0);
        EXPECT_NEAR(winner.animation_current, 87, 1e-6);
        EXPECT_EQ(winner.animation_speed, 0);
        EXPECT_EQ(voices, 1);
    }
}

// Hit 1 makes two hitboxes, 2 steps apart: a guarding opponent pays two quarters, one in
// the air pays twice in full, one on the ground staggers once (the second meets can_hurt 0).
TEST(OmbrelFrame, FirstHitStrikesTwice) {
    struct Case {
        const char* what;
        bool guard, airborne;
        double lost, hurt;
    };
    const Case cases[] = {
        {"guarding", true, false, 500, 0},
        {"in the air", false, true, 2000, 0},
        {"grounded", false, false, 1000, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OmbrelFight d;
        d.place_enemy_ahead(4);
        game::Fighter& e = *d.e();
        e.block = c.guard ? 1 : 0;
        int hitboxes = 0;
        d.press(eng::kKeyZ);
        for (int i = 0; i < 8; ++i) {
            // Held just above the floor, low enough for the blows to reach.
            if (c.airborne) e.y = 426, e.yspeed = 0, e.ground = 0;
            hitboxes += d.count("player_hitbox");
            d.step();
        }
        EXPECT_EQ(hitboxes, 2);
        EXPECT_EQ(e.hp, 100000 - c.lost);
        EXPECT_EQ(e.hurt, c.hurt);
    }
}

// Hit 2 reaches its hit frame in the 6th step after its press, the step in which its
// ready timer (12 / 2) runs out: a third press in exactly that step starts hit 3 at once
// and hit 2 makes no hitbox.
TEST(OmbrelFrame, ThirdPressOnHitTwosFrameSkipsItsBlow) {
    for (bool third : {false, true}) {
        SCOPED_TRACE(third);
        OmbrelFight d;
        d.place_enemy_ahead(4);
        game::Fighter& p = *d.p();
        d.press(eng::kKeyZ);
        d.step(4);           // hit 1's ready timer (9 / 2) runs out 5 steps after its press
        d.press(eng::kKeyZ);
        ASSERT_EQ(p.combo, 2);
        d.step(5);
        EXPECT_EQ(d.count("player_hitbox"), 0);
        if (third) {
            d.press(eng::kKeyZ);
        } else {
            d.step();
        }
        EXPECT_EQ(p.combo, third ? 3 : 2);
        EXPECT_EQ(d.count("player_hitbox"), third ? 0 : 1);
    }
}

// Her normal-hit and fall-hit handlers re-seed the generator each time they run, whether
// or not the hit counts; the special-hit handler and other characters do not.
TEST(OmbrelFrame, HitHandlersReseed) {
    struct Case {
        const char* victim;
        game::HitKind kind;
        bool reseeds;
    };
    const Case cases[] = {
        {"ombrel", game::HitKind::normal, true},
        {"ombrel", game::HitKind::fall, true},
        {"ombrel", game::HitKind::special, false},
        {"tavrin", game::HitKind::normal, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.victim << " kind " << int(c.kind));
        OmbrelFight d("ombrel", c.victim);
        game::Fighter& e = *d.e();
        // A hit that cannot count: no voice is drawn, so only a re-seed moves the generator.
        e.can_hurt = 0;
        e.fall = 1;
        e.ground = 0;
        eng::Random before = d.w().random();
        eng::Random reseeded = before;
        reseeded.reseed_from_entropy();
        game::Hitbox& h = game::make_hitbox(Side::player, c.kind, e.x, e.y, 1);
        game::hurt_by(e, h);
        const uint64_t next = d.w().random().next_u64();
        EXPECT_EQ(next, (c.reseeds ? reseeded : before).next_u64());
        EXPECT_EQ(e.hp, 100000);
    }
}

// The computer side keeps its facing while charging, even when the player crosses over,
// and its timer 3 only empties the buffer.
TEST(OmbrelFrame, ComputerSideVariationPoints) {
    OmbrelFight d;
    d.place_enemy_ahead(100);
    game::Fighter& e = *d.e();
    EXPECT_EQ(e.facing(), -1);
    e.cha = 5000;
    e.chakra_charge = 1;
    d.step();
    d.p()->x = e.x + 150;
    d.step(2);
    EXPECT_EQ(e.chakra_charge, 1);
    EXPECT_EQ(e.facing(), -1);
    e.chakra_charge = 0;
    d.step();
    EXPECT_EQ(e.facing(), 1);

    e.xspeed = 2;
    e.timer[3] = 1;
    d.step(2);
    EXPECT_EQ(e.xspeed, 2);
}

}  // namespace
