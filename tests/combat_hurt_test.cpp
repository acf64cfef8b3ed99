// The three hurt handlers and the flights, called as the collision events call them, and
// the fall-hitbox tie through a whole step.
#include <gtest/gtest.h>

#include "core/combat/hooks.h"
#include "core/combat/hurt.h"
#include "core/globals.h"
#include "tests/support/duel.h"

namespace {

using testing_support::Duel;
using game::HitKind;
using game::Hitbox;
using game::Side;

Hitbox& blow(Duel& d, HitKind kind, double xpawer = 0, double ypawer = 0) {
    auto* e = d.e();
    return game::make_hitbox(Side::player, kind, e->x, e->y, d.p()->facing(), xpawer, ypawer);
}

TEST(CombatHurt, NormalHitUnguardedAndGuarded) {
    Duel d;
    d.place_enemy_ahead(6);
    auto* e = d.e();
    game::normal_hit(*e, blow(d, HitKind::normal));
    EXPECT_EQ(e->hp, 99000);
    EXPECT_EQ(e->dropHealth, 0);
    EXPECT_EQ(d.first("enemy_health_and_chakra")->timer[0], 15);
    EXPECT_EQ(e->hurt, 1);
    EXPECT_EQ(e->can_hurt, 0);
    EXPECT_DOUBLE_EQ(e->timer[7], 20.0 / 3);
    EXPECT_EQ(e->timer[6], 20);

    // Guarding: a quarter, one spark for two hits, the block sound each time, no stagger.
    Duel g;
    g.place_enemy_ahead(6);
    auto* v = g.e();
    v->block = 1;
    game::normal_hit(*v, blow(g, HitKind::normal));
    game::normal_hit(*v, blow(g, HitKind::normal));
    EXPECT_EQ(v->hp, 99500);
    EXPECT_EQ(v->hurt, 0);
    EXPECT_EQ(g.count("enemy_block"), 1);
    const double ahead = g.first("enemy_block")->x - v->x;
    EXPECT_DOUBLE_EQ(ahead, 10 * v->facing());
}

TEST(CombatHurt, AirborneAndDownedVictims) {
    Duel d;
    d.place_enemy_ahead(6);
    auto* e = d.e();
    e->ground = 0;
    game::normal_hit(*e, blow(d, HitKind::normal));
    EXPECT_EQ(e->hp, 99000);  // costs damage
    EXPECT_EQ(e->hurt, 0);    // but no stagger in the air
    e->can_hurt = 1;
    d.p()->special_damage = 2000;
    game::special_hit(*e, blow(d, HitKind::special));
    EXPECT_EQ(e->hp, 99000);  // special hits need the ground

    // Already down: a fall hitbox does nothing at all.
    e->ground = 1;
    e->fall = 1;
    e->xspeed = 3;
    game::fall_hit(*e, blow(d, HitKind::fall, 40, 10));
    EXPECT_DOUBLE_EQ(e->xspeed, 3);
    EXPECT_EQ(d.started("snd_tavrin_special_hurt_1") + d.started("snd_tavrin_special_hurt_2"), 0);
}

TEST(CombatHurt, SpecialHitEachStepOfContact) {
    Duel d;
    d.place_enemy_ahead(6);
    auto* e = d.e();
    d.p()->special_damage = 2000;
    for (int i = 0; i < 5; ++i) game::special_hit(*e, blow(d, HitKind::special));
    EXPECT_EQ(e->hp, 90000);
    EXPECT_EQ(e->hurt, 3);
    EXPECT_EQ(e->can_hurt, 1);
    EXPECT_EQ(e->depth, -4);
    EXPECT_EQ(e->fall, 0);
}

TEST(CombatHurt, ThirdStaggerWhileGuardingDiffersByFighter) {
    // tavrin_AI is felled at stagger 3 even while guarding; the player's tavrin is not.
    Duel d;
    d.place_enemy_ahead(6);
    auto* e = d.e();
    e->hurt = 3;
    e->block = 1;
    game::normal_hit(*e, blow(d, HitKind::normal, 30, 10));
    EXPECT_EQ(e->fall, 1);
    EXPECT_DOUBLE_EQ(e->xspeed, 15);

    auto* p = d.p();
    p->hurt = 3;
    p->block = 1;
    auto& h = game::make_hitbox(Side::enemy, HitKind::normal, p->x, p->y, -1, 30, 10);
    game::normal_hit(*p, h);
    EXPECT_EQ(p->fall, 0);
}

TEST(CombatHurt, KnockOutFlightOutsideTrainingOnly) {
    for (int training : {0, 1}) {
        Duel d({.training = training});
        if (training == 0) d.calm_enemy();
        d.place_enemy_ahead(6);
        auto* e = d.e();
        e->hp = 1000;
        game::normal_hit(*e, blow(d, HitKind::normal));
        EXPECT_LE(e->hp, 0);
        if (training == 0) {
            EXPECT_EQ(e->fall, 1);
            EXPECT_DOUBLE_EQ(e->xspeed, 15 * d.p()->facing());
            EXPECT_DOUBLE_EQ(e->yspeed, -5);
            EXPECT_EQ(e->timer[0], 17);
            EXPECT_EQ(e->hurt, 3);  // tavrin_AI's knock-out also sets the stagger and can_att
            EXPECT_EQ(e->can_att, 0);
        } else {
            EXPECT_EQ(e->fall, 0);
            EXPECT_DOUBLE_EQ(e->xspeed, 0);
        }
    }
}

// A fall hitbox fells and costs nothing, except when the special whose start ran last is
// made of fall hitboxes only (tavrin's barrage): then it costs that special_damage under the
// special hit's conditions and only while the victim is not already down, with the hold of
// the delayed bar, and nothing else of a special hit (no stagger, no timers 6 and 7).
TEST(CombatHurt, FallHitboxCostsOnlyInASpecialMadeOfFallHitboxes) {
    struct Case {
        const char* what;
        int last_special;  // the attacker's special whose start ran last
        double ground, can_hurt, fall, block;
        double hp;         // the victim's hit points after the blow
    };
    const Case cases[] = {
        {"no special yet", 0, 1, 1, 0, 0, 100000},
        {"orb rush finisher", 2, 1, 1, 0, 0, 100000},
        {"claw rush finisher", 3, 1, 1, 0, 0, 100000},
        {"barrage blast", 4, 1, 1, 0, 0, 95000},
        {"barrage blast, guarding", 4, 1, 1, 0, 1, 95000},
        {"barrage blast, in the air", 4, 0, 1, 0, 0, 100000},
        {"barrage blast, immune", 4, 1, 0, 0, 0, 100000},
        {"barrage blast, already down", 4, 1, 1, 1, 0, 100000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Duel d;
        d.place_enemy_ahead(6);
        auto* e = d.e();
        d.p()->special_damage = 5000;
        d.p()->last_special = c.last_special;
        e->ground = c.ground;
        e->can_hurt = c.can_hurt;
        e->fall = c.fall;
        e->block = c.block;
        eng::Instance* hud = d.first("enemy_health_and_chakra");
        // hurt_by is what the collision event with any opposing hitbox calls.
        game::hurt_by(*e, blow(d, HitKind::fall, 20, 10));
        EXPECT_EQ(e->hp, c.hp);
        EXPECT_EQ(hud->timer[0], c.hp < 100000 ? 15 : -1);
        EXPECT_EQ(e->hurt, 0) << "a fall hitbox never staggers";
        EXPECT_EQ(e->timer[6], -1);
        EXPECT_EQ(e->timer[7], -1);
        EXPECT_EQ(e->fall, 1);
        if (c.fall == 0) {
            EXPECT_DOUBLE_EQ(e->xspeed, 10 * d.p()->facing());
            EXPECT_DOUBLE_EQ(e->yspeed, -5);
            EXPECT_EQ(e->timer[8], 40);
            EXPECT_EQ(d.started("snd_tavrin_special_hurt_1") + d.started("snd_tavrin_special_hurt_2"), 1);
        }
    }
}

}  // namespace
