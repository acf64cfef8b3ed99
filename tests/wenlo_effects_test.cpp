// wenlo's ink effects one by one, on both sides where the side matters: the bird's climb
// and dive, the lion's run, bite and exit, the snake that misses and the coil's loop.
#include <gtest/gtest.h>

#include <cmath>

#include "core/combat/special_effect.h"
#include "tests/wenlo_support.h"

namespace {

using game::Side;
using wenlo_test::Duel;

// Makes one of a side's effects as its caster would, facing `facing`.
eng::Instance* make(Duel& d, Side s, const std::string& kind, double x, double y, double facing) {
    // The type name is the side's prefix plus the bare kind, so "wenlo_bird" for the player
    // becomes player_wenlo_bird. No special is started, so the caster's flags stay as they were
    // and the effect runs by itself.
    const std::string name = (s == Side::player ? "player_" : "enemy_") + kind;
    eng::Instance* i = d.w().create(d.w().type(name), x, y);
    // The facing is set after the effect is created but before its first step, so it already holds
    // when the effect first moves.
    i->xscale = facing;
    return i;
}

TEST(WenloEffects, BirdClimbsFourteenStepsJumpsOverTheOpponentAndDivesToY433) {
    for (Side s : {Side::player, Side::enemy}) {
        SCOPED_TRACE(int(s));
        Duel d;
        d.place_enemy_ahead(20);  // the bird's 10 px steps never meet the opponent's x
        game::Fighter& a = d.side(s);
        game::Fighter& v = d.side(game::other(s));
        eng::Instance* bird = make(d, s, "wenlo_bird", a.x + 40 * a.facing(), a.y - 10, a.facing());
        const std::string splash = s == Side::player ? "player_grand_ink_splash" : "enemy_grand_ink_splash";
        int steps = 0, dives = 0;
        double last_y = bird->y, last_x = bird->x;
        while (d.count(s == Side::player ? "player_wenlo_bird" : "enemy_wenlo_bird") > 0 && steps < 100) {
            // The position is saved before each step because the last step removes the bird; these
            // two values are what is left to compare the splash with.
            last_x = bird->x, last_y = bird->y;
            d.step(), ++steps;
            dives += d.started("snd_wenlo_bird_2");
            if (steps == 14) {
                EXPECT_DOUBLE_EQ(bird->y, 83) << "over the opponent at y 3, then 80 px down";
                EXPECT_DOUBLE_EQ(bird->x, v.x);
            }
            // The bird starts 10 px above a caster standing at y 433 and climbs 30 px a step: 423,
            // then 393 after one step and 33 after thirteen.
            if (steps < 14) { EXPECT_DOUBLE_EQ(bird->y, 423 - 30 * steps); }
        }
        // Fourteen steps bring it to y 83, then seven dive steps of 50 px cover the remaining 350
        // px to 433.
        EXPECT_EQ(steps, 21);
        // The jump step already plays the dive sound, so steps 14 to 21 give eight.
        EXPECT_EQ(dives, 8);
        // last_y is from before the final step, 383, so that step's 50 px have to be added.
        EXPECT_DOUBLE_EQ(last_y + 50, 433);
        eng::Instance* g = d.first(splash);
        ASSERT_NE(g, nullptr);
        EXPECT_DOUBLE_EQ(g->x, last_x);
        EXPECT_DOUBLE_EQ(g->y, 433);
    }
}

TEST(WenloEffects, BirdMeetingTheOpponentsXOnTheWayUpDivesAtOnce) {
    Duel d;
    d.place_enemy_ahead(20);
    game::Fighter& a = *d.p();
    game::Fighter& v = *d.e();
    // Three 10 px steps bring it to the opponent's x at y 333; the dive takes it to 413.
    eng::Instance* bird = make(d, Side::player, "wenlo_bird", v.x - 30, a.y - 10, 1);
    int steps = 0, dives = 0;
    double y = 0;
    while (d.exists("player_wenlo_bird") && steps < 50) {
        y = bird->y;
        d.step(), ++steps;
        dives += d.started("snd_wenlo_bird_2");
    }
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(dives, 1);
    // Here y is the height before the third step, 423 - 2 * 30. That step climbs to 333, meets the
    // opponent's x and drops 80 px to 413, all in one go, which is why a single dive sound is
    // heard.
    EXPECT_DOUBLE_EQ(y, 363);
    EXPECT_DOUBLE_EQ(d.first("player_grand_ink_splash")->y, 413);
}

TEST(WenloEffects, LionRunsBitesAtTheTargetOrLeavesTheRoom) {
    struct Case {
        double facing;     // +1 toward the opponent, -1 away from it
        bool bites;
    };
    for (const Case& c : {Case{1, true}, Case{-1, false}}) {
        for (Side s : {Side::player, Side::enemy}) {
            SCOPED_TRACE(testing::Message() << "side " << int(s) << " facing " << c.facing);
            Duel d;
            d.place_enemy_ahead(200);
            game::Fighter& a = d.side(s);
            game::Fighter& v = d.side(game::other(s));
            const std::string pre = s == Side::player ? "player_" : "enemy_";
            // c.facing is relative to the opponent; multiplied by the caster's facing it becomes a
            // room direction, so one case table serves both sides.
            eng::Instance* lion = make(d, s, "wenlo_lion", a.x + 10 * a.facing(), a.y - 5, c.facing * a.facing());
            int steps = 0, bite_steps = 0;
            double x = lion->x;
            while (d.exists(pre + "wenlo_lion") && steps < 100) {
                d.step(), ++steps;
                // The lion may have ended in this step, so it is looked up again before it is
                // read; x keeps the last place where it was still alive.
                if (d.exists(pre + "wenlo_lion")) {
                    x = lion->x;
                    // A range starting at frame 5 counts as the bite, so this adds up the steps
                    // spent biting.
                    bite_steps += static_cast<game::SpecialEffect*>(lion)->animation_start == 5;
                }
            }
            ASSERT_LT(steps, 100);
            eng::Instance* splash = d.first(pre + "big_ink_splash");
            ASSERT_NE(splash, nullptr) << "a big ink splash where it ended";
            if (c.bites) {
                // It stops 10 px short of the opponent, on the caster's side, and its splash
                // appears at that same x.
                EXPECT_DOUBLE_EQ(x, v.x - 10 * a.facing());
                EXPECT_EQ(bite_steps, 6);
                EXPECT_DOUBLE_EQ(splash->x, x);
            } else {
                EXPECT_EQ(bite_steps, 0);
                // Either edge is accepted, because running away from the opponent means opposite
                // directions for the two sides.
                EXPECT_TRUE(splash->x < 0 || splash->x > d.w().room_width());
            }
        }
    }
}

TEST(WenloEffects, SnakeThatMissesLeavesTheRoomWithoutACoilAndTheNextSpecial3MakesOne) {
    Duel d;
    d.place_enemy_ahead(200);
    game::Fighter& a = *d.p();
    make(d, Side::player, "wenlo_snake", a.x - 10, a.y + 30, -1);  // slides away from the opponent
    int steps = 0;
    while (d.exists("player_wenlo_snake") && steps < 100) d.step(), ++steps;
    EXPECT_LT(steps, 100) << "a snake that misses ends at the room's edge";
    EXPECT_FALSE(d.exists("player_wenlo_snake_2"));
    d.start_special(Side::player, 3);
    bool coiled = false;
    for (int i = 0; i < 100 && d.running(Side::player); ++i) {
        d.step();
        // Remembered once seen, since the coil may be gone again when the special ends.
        coiled = coiled || d.exists("player_wenlo_snake_2");
    }
    EXPECT_TRUE(coiled);
    // Only the second snake costs hit points: the one that missed took nothing off the 100000.
    EXPECT_DOUBLE_EQ(d.e()->hp, 100000 - 1200);
}

TEST(WenloEffects, CoilLoopsNineStepsSqueezingAtFrame4UntilRemoved) {
    Duel d;
    d.place_enemy_ahead(20);
    eng::Instance* coil = make(d, Side::enemy, "wenlo_snake_2", d.p()->x, d.p()->y - 25, -1);
    std::vector<int> squeezes;
    for (int step = 1; step <= 27; ++step) {
        d.step();
        if (d.started("snd_wenlo_snake")) squeezes.push_back(step);
        if (step == 10) { EXPECT_EQ(std::floor(static_cast<game::SpecialEffect*>(coil)->animation_current), 5); }
    }
    // Three whole loops of nine steps, so both the first squeeze and the repeat interval are
    // checked.
    EXPECT_EQ(squeezes, (std::vector<int>{9, 18, 27}));
    // Copied before the removal, so that the coil is not read once it has been destroyed.
    const double x = coil->x, y = coil->y;
    coil->destroy();
    // No step runs between the removal and this lookup: the splash has to come from the removal
    // itself.
    eng::Instance* splash = d.first("enemy_grand_ink_splash");
    ASSERT_NE(splash, nullptr);
    EXPECT_DOUBLE_EQ(splash->x, x);
    EXPECT_DOUBLE_EQ(splash->y, y - 10);
}

}  // namespace
