// The three-hit combo through the keys: timing of the hitboxes, damage, stagger, the
// knock-back of the third hit, the knock-down with its stand-up, and the refused presses.
#include <gtest/gtest.h>

#include "core/fighter.h"
#include "core/globals.h"
#include "engine/keys.h"
#include "tests/support/duel.h"

namespace {

using testing_support::Duel;
using eng::kKeyZ;

TEST(CombatCombo, ThreeHitsAtTheirStepsStaggerAndKnockDown) {
    Duel d;
    d.place_enemy_ahead(6);
    auto* p = d.p();
    auto* e = d.e();
    ASSERT_EQ(e->hp, 100000);

    // Press 1 in step s; its hitbox in the 2nd step after.
    d.press(kKeyZ);  // step s: the key went down
    EXPECT_EQ(p->combo, 1);
    EXPECT_EQ(p->depth, -7);
    d.step();  // s + 1
    EXPECT_EQ(d.count("player_hitbox"), 0);
    d.step();  // s + 2
    EXPECT_EQ(d.count("player_hitbox"), 1);
    EXPECT_EQ(e->hp, 99000);
    EXPECT_EQ(e->hurt, 1);
    EXPECT_EQ(e->can_hurt, 0);
    EXPECT_EQ(d.started("snd_hit_blunt"), 1);
    d.step();  // s + 3: the hitbox is gone
    EXPECT_EQ(d.count("player_hitbox"), 0);

    // Press 2 in step s + 4 (timer 1 of 3.5 ran out in that step): hitbox 5 steps later.
    d.press(kKeyZ);  // s + 4
    EXPECT_EQ(p->combo, 2);
    d.step(4);  // s + 8
    EXPECT_EQ(d.count("player_hitbox"), 0);
    EXPECT_EQ(e->hp, 99000);
    d.step();  // s + 9
    EXPECT_EQ(d.count("player_hitbox"), 1);
    EXPECT_EQ(e->hp, 98000);
    EXPECT_EQ(e->hurt, 2);

    // Press 3 in step s + 10 (timer 1 of 6): hitbox 10 steps later, with knock-down power.
    d.press(kKeyZ);  // s + 10
    EXPECT_EQ(p->combo, 3);
    d.step(9);  // s + 19
    EXPECT_EQ(e->hp, 98000);
    d.step();  // s + 20
    auto* h = static_cast<game::Hitbox*>(d.first("player_hitbox"));
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->xpawer, 30);
    EXPECT_EQ(h->ypawer, 10);
    EXPECT_EQ(e->hp, 97000);
    EXPECT_EQ(e->hurt, 3);
    EXPECT_EQ(e->fall, 1);
    EXPECT_DOUBLE_EQ(e->xspeed, 15);
    EXPECT_DOUBLE_EQ(e->yspeed, -5);
    EXPECT_EQ(d.started("snd_hit_final"), 1);

    // Knocked down: standup 40 steps after the knock-down, then the 42-45 stand-up.
    d.step(39);
    EXPECT_EQ(e->standup, 0);
    EXPECT_EQ(e->fall, 1);
    EXPECT_EQ(e->can_hurt, 0);
    d.step();
    EXPECT_EQ(e->standup, 1);
    for (int i = 0; i < 20 && e->fall == 1; ++i) d.step();
    EXPECT_EQ(e->fall, 0);
    EXPECT_EQ(e->can_hurt, 1);
    EXPECT_EQ(e->can_att, 1);
}

TEST(CombatCombo, PressesThatStartNothing) {
    struct Case {
        const char* what;
        void (*set)(game::Fighter&);
    };
    const Case cases[] = {
        {"in the air", [](game::Fighter& f) { f.y -= 100, f.ground = 0; }},
        {"staggered", [](game::Fighter& f) { f.hurt = 1, f.timer[6] = 20; }},
        {"without control", [](game::Fighter& f) { f.control = 0; }},
        {"before timer 1", [](game::Fighter& f) { f.can_att = 0, f.timer[1] = 5; }},
        {"at the third hit", [](game::Fighter& f) { f.combo = 3, f.timer[0] = 30; }},
    };
    for (const Case& c : cases) {
        Duel d;
        d.place_enemy_ahead(100);
        c.set(*d.p());
        const double combo = d.p()->combo;
        d.press(kKeyZ);
        EXPECT_EQ(d.p()->combo, combo) << c.what;
        EXPECT_EQ(d.started("snd_tavrin_combo"), 0) << c.what;
        EXPECT_EQ(d.started("snd_special"), 0) << c.what;
    }
}

TEST(CombatCombo, ComboTimesOutBackToTheFirstHit) {
    Duel d;
    d.place_enemy_ahead(100);
    d.press(kKeyZ);
    EXPECT_EQ(d.p()->combo, 1);
    d.step(6);  // timer 0 of 7 runs out 7 steps after the press
    EXPECT_EQ(d.p()->combo, 1);
    d.step();
    EXPECT_EQ(d.p()->combo, 0);
    EXPECT_EQ(d.p()->depth, -5);
    d.press(kKeyZ);
    EXPECT_EQ(d.p()->combo, 1);
    EXPECT_EQ(d.started("snd_tavrin_combo"), 1);
    EXPECT_EQ(d.started("snd_tavrin_combo_1"), 1);
}

}  // namespace
