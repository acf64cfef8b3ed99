// The shared effects: one-shot lifetimes, the smoke's flags and clone, the streaks.
#include <gtest/gtest.h>

#include "core/effects.h"
#include "tests/support/duel.h"

namespace {

using testing_support::Duel;

// Steps until the instance is gone; returns the Step in which it removed itself.
int lifetime(Duel& f, const std::string& type) {
    const eng::Instance* fx = f.w().create(type, 600, 300);
    const int id = fx->id;
    for (int s = 1; s <= 60; ++s) {
        f.step();
        bool alive = false;
        f.w().each(f.w().type(type), [&](eng::Instance& i) { alive = alive || i.id == id; });
        if (!alive) return s;
    }
    return -1;
}

TEST(CoreEffects, OneShotsRemoveThemselves) {
    Duel f({.training = 0, .intro_done = false});
    f.until_control();
    f.p()->clone = f.e()->clone = "";
    const struct {
        const char* type;
        int steps;
    } cases[] = {{"player_dash", 6},          {"enemy_smoke", 11},        {"player_large_smoke", 7},
                 {"enemy_big_smoke", 7},      {"player_big_ink_splash", 7}, {"enemy_grand_ink_splash", 11},
                 {"player_explosion", 15},    {"enemy_rush", 6},          {"player_block", 6}};
    for (const auto& c : cases) EXPECT_EQ(lifetime(f, c.type), c.steps) << c.type;
}

// The back-dash dust exists on both sides and behaves the same on each: its sheet, its
// place under the fighters, its own side's facing and its six Steps.
TEST(CoreEffects, BackDashDustOnEitherSide) {
    Duel f({.training = 0, .intro_done = false});
    f.until_control();
    ASSERT_EQ(f.p()->facing(), 1);
    ASSERT_EQ(f.e()->facing(), -1);
    const double dust_depth = f.w().create("player_rush", 600, 300)->depth;
    for (const auto& [type, facing] : {std::pair{"player_dash", 1}, std::pair{"enemy_dash", -1}}) {
        SCOPED_TRACE(type);
        const eng::Instance* dust = f.w().create(type, 600, 300);
        ASSERT_NE(dust, nullptr);
        EXPECT_EQ(dust->sprite, f.w().assets().sprite("spr_dash"));
        EXPECT_DOUBLE_EQ(dust->depth, dust_depth) << "under the fighters";
        EXPECT_DOUBLE_EQ(dust->xscale, facing) << "faces like its side's fighter";
        EXPECT_EQ(lifetime(f, type), 6);
    }
}

TEST(CoreEffects, SmokeClearsStartFlagsPerSide) {
    Duel f({.training = 0, .intro_done = false});
    f.until_control();
    for (game::Fighter* x : {f.p(), f.e()}) x->special_1 = x->special_2 = x->special_3 = x->special_4 = 1;
    f.p()->clone = f.e()->clone = "";
    f.w().create("player_smoke", 300, 400);
    f.w().create("enemy_smoke", 300, 400);
    EXPECT_EQ(f.p()->special_1, 0);
    EXPECT_EQ(f.p()->special_2, 0);
    EXPECT_EQ(f.p()->special_4, 0);
    EXPECT_EQ(f.p()->special_3, 1) << "the player's smoke leaves special 3 alone";
    EXPECT_EQ(f.e()->special_3, 0);
    f.e()->special_3 = 1;
    f.w().create("enemy_large_smoke", 300, 400);
    EXPECT_EQ(f.e()->special_3, 1) << "the large smoke leaves special 3 alone";
}

TEST(CoreEffects, SmokeReadsTheCloneWhenItEnds) {
    Duel f({.training = 0, .intro_done = false});
    f.until_control();
    f.w().define({.name = "test_clone", .make = [] { return std::make_unique<eng::Instance>(); }});
    // Named at creation, cleared before the end: no clone.
    f.p()->clone = "test_clone";
    f.w().create("player_smoke", 300, 400);
    f.p()->clone = "";
    f.step(11);
    EXPECT_FALSE(f.exists("test_clone"));
    // The reverse brings one, 10 px below the puff.
    f.w().create("player_smoke", 300, 400);
    f.p()->clone = "test_clone";
    f.step(11);
    ASSERT_TRUE(f.exists("test_clone"));
    EXPECT_DOUBLE_EQ(f.first("test_clone")->y, 410);
}

TEST(CoreEffects, StreaksFollowTheFightersFacing) {
    Duel f({.training = 0, .intro_done = false});
    f.until_control();
    ASSERT_EQ(f.p()->facing(), 1);
    eng::Instance* s = f.w().create("player_shadow_right_up", 600, 400);
    f.step();
    EXPECT_DOUBLE_EQ(s->x, 640);
    EXPECT_DOUBLE_EQ(s->y, 360);
    // The fighter turns about: the streak reverses its horizontal motion.
    f.e()->x = f.p()->x - 200;
    f.step(2);
    EXPECT_DOUBLE_EQ(s->x, 560);
    EXPECT_DOUBLE_EQ(s->y, 280);
    // Upward streaks leave the room and remove themselves early.
    eng::Instance* up = f.w().create("enemy_shadow", 600, 100);
    const int id = up->id;
    f.step(4);
    bool alive = false;
    f.w().each(f.w().type("enemy_shadow"), [&](eng::Instance& i) { alive = alive || i.id == id; });
    EXPECT_FALSE(alive);
}

TEST(CoreEffects, ComputerAuraEndsOnlyWithTheCharge) {
    Duel f({.training = 0, .intro_done = false});
    f.until_control();
    f.w().create("enemy_chakra_charge_back", 400, 400);
    f.w().create("player_chakra_charge_back", 400, 400);
    f.e()->chakra_charge = 1;
    f.e()->cha = 5000;  // a full meter would end the computer's charge
    f.p()->chakra_charge = 1;
    f.e()->xspeed = f.p()->xspeed = 5;  // moving ends only the player's layer
    f.step();
    EXPECT_TRUE(f.exists("enemy_chakra_charge_back"));
    EXPECT_FALSE(f.exists("player_chakra_charge_back"));
}

}  // namespace
