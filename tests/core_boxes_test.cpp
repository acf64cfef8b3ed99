// The collision boxes of the manifest make every distance rule of the fight reachable.
#include <gtest/gtest.h>

#include "tests/support/duel.h"

namespace {

using testing_support::Duel;

TEST(CoreBoxes, DistanceRulesAreReachable) {
    Duel f({.training = 0, .intro_done = false});
    f.until_control();
    eng::World& w = f.w();
    game::Fighter& p = *f.p();
    game::Fighter& e = *f.e();
    const eng::TypeId enemy = w.type("enemy_pa");

    // A snap to 35, 45, 50 or 55 px from the opponent's x leaves a gap below 35 px.
    for (double snap : {35.0, 45.0, 50.0, 55.0}) {
        p.x = e.x - snap;
        EXPECT_LT(w.distance(p, enemy), 35) << snap;
        EXPECT_GT(w.distance(p, enemy), 0) << snap;
    }
    // After the 55 px snap a special hitbox 30 px ahead reaches the opponent.
    p.x = e.x - 55;
    eng::Instance* special = w.create("player_special_hitbox", p.x + 30, p.y);
    EXPECT_TRUE(w.meeting(*special, special->x, special->y, enemy));
    // A combo hitbox 18 px ahead touches an opponent standing within 15 px.
    p.x = e.x - 24 - 15;
    ASSERT_DOUBLE_EQ(w.distance(p, enemy), 15);
    eng::Instance* hit = w.create("player_hitbox", p.x + 18, p.y);
    EXPECT_TRUE(w.meeting(*hit, hit->x, hit->y, enemy));
    // Standing on the floor at y 433: a floor solid lies 1 px below, none at the feet.
    EXPECT_TRUE(w.meeting(p, p.x, 434, w.type("block_pa")));
    EXPECT_FALSE(w.meeting(p, p.x, 433, w.type("block_pa")));
}

}  // namespace
