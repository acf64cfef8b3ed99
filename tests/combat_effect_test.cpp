// The configurable special effect: a persistent damage source held until its fighter
// removes it, and a timed blow of several fall hitboxes that fells once and costs once.
#include <gtest/gtest.h>

#include "core/combat/special_effect.h"
#include "tests/support/duel.h"

namespace {

using testing_support::Duel;
using game::EffectSpec;
using game::HitKind;

TEST(CombatEffect, PersistentDamageSourceHeldUntilRemoved) {
    Duel d;
    static const EffectSpec flames = [] {
        EffectSpec e;
        e.kind = "test_flames";
        e.sheet = "spr_smoke";
        e.last = 2;
        e.hold_last = true;
        e.strikes_each_step = true;
        return e;
    }();
    game::define_special_effect(d.w(), flames);
    d.p()->special_damage = 500;
    d.w().create("player_test_flames", d.e()->x, d.e()->y - 20);
    d.step(10);
    EXPECT_EQ(d.e()->hp, 95000);  // every step of contact
    EXPECT_EQ(d.count("player_test_flames"), 1);  // held on its last frame
    game::destroy_effects(*d.p(), "test_flames");
    d.step(3);
    EXPECT_EQ(d.e()->hp, 95000);
}

TEST(CombatEffect, ThreeFallHitboxesOfOneBlowFellAndCostOnce) {
    Duel d;
    static const EffectSpec breath = [] {
        EffectSpec e;
        e.kind = "test_breath";
        e.sheet = "spr_smoke";
        e.last = 3;
        e.blows = {{.frame = 3, .kind = HitKind::fall, .ahead = {15, 0, -15}, .xpawer = 5, .ypawer = 10}};
        return e;
    }();
    game::define_special_effect(d.w(), breath);
    d.p()->special_damage = 500;
    d.p()->last_special = 4;  // as made by tavrin's barrage, whose blows are all fall hitboxes
    d.w().create("player_test_breath", d.e()->x, d.e()->y);
    d.step(7);  // counter 0, then 0.5 per Step: frame 3 in the 7th Step
    EXPECT_EQ(d.count("player_test_breath"), 0);
    EXPECT_EQ(d.e()->fall, 1);
    EXPECT_EQ(d.e()->hp, 99500);
    EXPECT_DOUBLE_EQ(d.e()->xspeed, 2.5);
}

}  // namespace
