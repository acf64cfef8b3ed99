// A fighter defeated in the middle of a staged special: its phases stop where they are,
// and the machine lifts the staged state so the room is not left dimmed, tinted and
// shaking until it ends. Characters with no clean-up of their own rely on this alone.
#include <gtest/gtest.h>

#include "core/combat/specials.h"
#include "core/fighter.h"
#include "tests/support/game_world.h"

namespace {

using testing_support::GameWorld;

struct Case {
    const char* key;
    int special;
};

class StagedAtDefeat : public ::testing::TestWithParam<Case> {};

TEST_P(StagedAtDefeat, LiftsTheStagedStateAndKeepsItLifted) {
    const Case c = GetParam();
    GameWorld::Setup s;
    s.player = s.enemy = c.key;
    s.training = 1;  // the computer takes no decisions
    GameWorld gw(s);
    gw.step();  // the match controller makes the fighters in its first step
    auto* p = gw.first_as<game::Fighter>("player_pa");
    ASSERT_NE(p, nullptr);
    for (int i = 0; i < 200 && !(p->start == 1); ++i) gw.step();
    p->control = 1;
    game::pay_special(*p, c.special, game::kSpecialCost[c.special]);
    for (int i = 0; i < 80 && p->special_true != 1; ++i) gw.step();
    ASSERT_EQ(p->special_true, 1) << c.key << " special " << c.special << " never staged";

    p->defeat = 1;  // as the match controller sets it at a knock-out
    gw.step();
    EXPECT_EQ(p->special_true, 0);
    EXPECT_EQ(p->cam_shake, 0);
    EXPECT_EQ(gw.g().special_alpha, 0);
    gw.step(60);
    EXPECT_EQ(p->special_true, 0) << "the stopped phases must not stage it again";
}

INSTANTIATE_TEST_SUITE_P(Roster, StagedAtDefeat,
                         ::testing::Values(Case{"tavrin", 2}, Case{"tavrin", 4}, Case{"drumel", 2}, Case{"drumel", 4},
                                           Case{"ombrel", 2}, Case{"sorvel", 4}, Case{"yoreth", 4},
                                           Case{"bruvik", 4}, Case{"kelmor", 3}));

}  // namespace

namespace {

class WinnerAfterDefeat : public ::testing::TestWithParam<Case> {};

// What the special laid on the opponent (flames, an illusion, a damage source, a dome)
// stops striking once its caster is defeated.
TEST_P(WinnerAfterDefeat, LosesNothingMore) {
    const Case c = GetParam();
    GameWorld::Setup s;
    s.player = s.enemy = c.key;
    s.training = 1;
    GameWorld gw(s);
    gw.step();
    auto* p = gw.first_as<game::Fighter>("player_pa");
    auto* e = gw.first_as<game::Fighter>("enemy_pa");
    ASSERT_TRUE(p && e);
    for (int i = 0; i < 200 && !(p->start == 1); ++i) gw.step();
    p->control = 1;
    game::pay_special(*p, c.special, game::kSpecialCost[c.special]);
    // Into the special's lasting part: staged, and the opponent losing hit points.
    double before = e->hp;
    int i = 0;
    for (; i < 200 && !(p->special_true == 1 && e->hp < before); ++i) gw.step();
    ASSERT_LT(i, 200) << c.key << " special " << c.special << " never struck while staged";
    p->defeat = 1;
    gw.step();
    before = e->hp;
    gw.step(60);
    EXPECT_EQ(e->hp, before) << c.key << " special " << c.special;
    EXPECT_EQ(game::flag_or_zero(*p, "drumel_halvorn"), 0) << "the screen must not stay inverted";
}

INSTANTIATE_TEST_SUITE_P(Roster, WinnerAfterDefeat,
                         ::testing::Values(Case{"drumel", 3}, Case{"drumel", 4}, Case{"kelmor", 3}, Case{"yoreth", 4},
                                           Case{"bruvik", 4}, Case{"feskar", 4}, Case{"sorvel", 4}));

}  // namespace
