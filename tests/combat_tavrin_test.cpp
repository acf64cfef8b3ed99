// tavrin's four specials from start to end on both sides, with the hit points they cost,
// and the white-out of special 4 that lasts until the first blast ends.
#include <gtest/gtest.h>

#include "core/globals.h"
#include "tests/support/duel.h"

namespace {

using testing_support::Duel;
using game::Side;

bool running(Duel& d, game::Fighter& f) {
    bool any = f.special_1 == 1 || f.special_2 == 1 || f.special_3 == 1 || f.special_4 == 1 || f.special_true == 1;
    for (int i = 0; i < f.flags.size(); ++i) any = any || f.flags[i] == 1;
    return any || d.count(std::string(f.is_player() ? "player" : "enemy") + "_tavrin_vorsa") > 0;
}

TEST(CombatTavrin, EachSpecialFromStartToEndOnBothSides) {
    struct Case {
        Side side;
        int special;
        double hp_lost;  // contact steps x special_damage; the finishers fell at no cost
    };
    // From the start positions: the orb rush runs in one step, then strikes in six (pose 55,
    // then 56-58 at 0.5); the claw rush runs in the first of its five steps and strikes in
    // four. The barrage is made of fall hitboxes only: the first blast costs its 100 as it
    // fells, the later ones find the victim down.
    const Case cases[] = {
        {Side::player, 2, 6 * 2000}, {Side::player, 3, 4 * 5000}, {Side::player, 4, 100},
        {Side::enemy, 2, 6 * 2000},  {Side::enemy, 3, 4 * 5000},  {Side::enemy, 4, 100},
    };
    for (const Case& c : cases) {
        Duel d;
        game::Fighter& a = c.side == Side::player ? *d.p() : *d.e();
        game::Fighter& v = c.side == Side::player ? *d.e() : *d.p();
        d.start_special(c.side, c.special);
        EXPECT_EQ(v.control, 0);
        int steps = 0;
        while (running(d, a) && steps < 300) d.step(), ++steps;
        EXPECT_LT(steps, 300) << "special " << c.special;
        EXPECT_EQ(v.hp, 100000 - c.hp_lost) << "special " << c.special << " side " << int(c.side);
        EXPECT_EQ(v.fall, 1) << "the finishing blow fells the victim";
        EXPECT_EQ(v.control, 1);
        EXPECT_EQ(a.special_true, 0);
        EXPECT_EQ(d.g().special_alpha, 0);
        EXPECT_EQ(a.cam_shake, 0);
    }
}

TEST(CombatTavrin, ClawRushOfTheComputerRunsAt210) {
    Duel d;
    auto* e = d.e();
    d.start_special(Side::enemy, 3);
    while (d.eflag("special_3_1") == 0) d.step();
    EXPECT_DOUBLE_EQ(e->xspeed, -210);
}

TEST(CombatTavrin, SpecialOneBringsAClone) {
    for (Side side : {Side::player, Side::enemy}) {
        Duel d;
        const char* clone = side == Side::player ? "tavrin_player_clone" : "tavrin_enemy_clone";
        d.start_special(side, 1);
        game::Fighter& a = side == Side::player ? *d.p() : *d.e();
        EXPECT_EQ(a.special_true, 0);  // not staged: the room is not dimmed, the fighter not held
        d.step(10);  // 46.3 in the step after the start, 49 ten steps after it
        EXPECT_EQ(d.count(side == Side::player ? "player_smoke" : "enemy_smoke"), 1) << int(side);
        EXPECT_EQ(a.special_1, 0);
        EXPECT_EQ(d.count(clone), 0);
        d.step(10);
        EXPECT_EQ(d.count(clone), 0);
        d.step();  // the smoke ends in its 11th Step and leaves the clone
        ASSERT_EQ(d.count(clone), 1);
        // At the fighter's height, 5 px ahead of where it stood.
        EXPECT_DOUBLE_EQ(d.first(clone)->y, a.y);
        EXPECT_DOUBLE_EQ(d.first(clone)->x, a.x + 5 * a.facing());
    }
}

TEST(CombatTavrin, WhiteOutHoldsUntilTheFirstBlastEnds) {
    Duel d;
    d.start_special(Side::player, 4);
    while (d.g().special_alpha < 1 - 1e-9) d.step();
    EXPECT_EQ(d.count("player_tavrin_vorsa"), 10);
    EXPECT_EQ(d.pflag("special_4_2"), 0);
    const int first = d.first("player_tavrin_vorsa")->id;
    int steps = 0;
    while (d.first("player_tavrin_vorsa")->id == first) {
        EXPECT_NEAR(d.g().special_alpha, 1, 1e-9);
        EXPECT_EQ(d.p()->special_true, 1);
        EXPECT_EQ(d.e()->control, 0);
        d.step(), ++steps;
    }
    EXPECT_EQ(steps, 35 - 9);  // the first blast was made nine steps before the tenth
    EXPECT_EQ(d.g().special_alpha, 0);
    EXPECT_EQ(d.p()->special_true, 0);
    EXPECT_EQ(d.e()->control, 1);
    EXPECT_EQ(d.e()->fall, 1);
}

}  // namespace
