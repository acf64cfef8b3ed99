// The shared touch-list mechanics: taps against holds, fling, clamp, snap and the one-item list.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/world.h"
#include "frontend/menu_globals.h"
#include "frontend/touch_list.h"
#include "tests/frontend_helpers.h"

using namespace frontend_test;
using game::frontend::ListController;
using game::frontend::ListSpec;
using game::frontend::ListValues;

namespace {

// A long list with the menus' pitch, added to a menu room, so that a fling runs its whole
// course before the clamp can stop it.
struct LongList {
    double click = game::frontend::kTouchIdle, time = game::frontend::kHoldSteps, size = 70, current = 0, items = 15;
};
LongList g_long;

const ListSpec kLongList{
    .values = [](ListController&) {
        return ListValues{&g_long.click, &g_long.time, &g_long.size, &g_long.current, &g_long.items};
    },
};

struct LongListWorld {
    GameWorld g{menu_room("rm_credits")};
    LongListWorld() {
        g_long = LongList{};
        g.w().define({.name = "test_long_list", .make = [] { return std::make_unique<ListController>(kLongList); }});
        g.w().create("test_long_list", 0, 0);
    }
};

// A release with `moved` px of upward movement in its last step, from a tap.
void flick(GameWorld& g, double moved) {
    press(g, 100, 300);
    release(g, 100, 300 - moved);
}

}  // namespace

TEST(FrontendTouchList, TapActsSixStepsAfterThePressAndAHoldOfFiveStepsDoesNot) {
    struct Case {
        int release_after;  // steps between the press and the release
        bool acts;
    };
    for (const Case c : {Case{1, true}, Case{4, true}, Case{5, false}, Case{9, false}}) {
        SCOPED_TRACE(c.release_after);
        GameWorld g(menu_room("rm_play_menu"));
        g.step(10);  // the items slide in
        g.g().training = 1;
        press(g, kItemX, kItemY);  // the press's step is step 1
        for (int step = 2; step <= 10; ++step) {
            if (step == 1 + c.release_after) g.touch_up(0, kItemX, kItemY);
            g.step();
            if (step == 6) { EXPECT_EQ(g.w().room_name(), "rm_play_menu"); }
            if (step == 7) { EXPECT_EQ(g.w().room_name(), c.acts ? "rm_character_select" : "rm_play_menu"); }
        }
        EXPECT_EQ(g.w().room_name(), c.acts ? "rm_character_select" : "rm_play_menu");
        if (c.acts) { EXPECT_EQ(g.g().training, 0); }
    }
}

TEST(FrontendTouchList, MenuItemsCannotBePressedInTheFirstStepAndSlideInWithinTenSteps) {
    GameWorld g(menu_room("rm_play_menu"));
    tap(g, kItemX, 640 + 140);  // where the first item stands at creation
    g.step(10);
    EXPECT_EQ(g.w().room_name(), "rm_play_menu");
    auto* item = g.first_as<game::frontend::ListButton>("play_menu_button");
    EXPECT_DOUBLE_EQ(item->cy, 500);
    EXPECT_DOUBLE_EQ(item->y, 500);
    EXPECT_NEAR(item->xscale, 1.305, 1e-9);
}

TEST(FrontendTouchList, FlingOfThirtyFivePixelsOnPitchSeventyMovesAboutFourItemsInElevenSteps) {
    LongListWorld lw;
    GameWorld& g = lw.g;
    auto* list = g.first_as<ListController>("test_long_list");
    flick(g, 35);
    // The release's step already moved the list by one item.
    double expected = 0, speed = 1;
    int moving_steps = 0;
    while (std::fabs(speed) >= 0.06) expected += speed, speed /= 1.3, ++moving_steps;
    EXPECT_EQ(moving_steps, 11);
    EXPECT_NEAR(g_long.current, 1, 1e-9);
    g.step(9);
    EXPECT_DOUBLE_EQ(list->swipe_shift, 1);
    g.step();
    EXPECT_DOUBLE_EQ(list->swipe_shift, 0);
    EXPECT_NEAR(g_long.current, expected, 1e-9);
    EXPECT_NEAR(g_long.current, 4.09, 0.005);
    EXPECT_NEAR(list->swipe_shift_speed, 0.056, 0.001);
    // A fling begun with a tap leaves the list pressed: it rests between items.
    g.step(10);
    EXPECT_NEAR(g_long.current, expected, 1e-9);
}

TEST(FrontendTouchList, ClampsAtBothEndsAndSnapsAfterADrag) {
    LongListWorld lw;
    GameWorld& g = lw.g;
    // Dragging down at the first item holds the list there.
    drag(g, 100, 300, 100, 600);
    EXPECT_DOUBLE_EQ(g_long.current, 0);
    // Dragging far up runs into the last item and stays there while the finger moves on.
    press(g, 100, 600);
    g.step(6);
    g.touch_move(0, 100, 600 - 70 * 20);
    g.step();
    EXPECT_DOUBLE_EQ(g_long.current, 14);
    g.touch_move(0, 100, 600 - 70 * 25);
    g.step();
    EXPECT_DOUBLE_EQ(g_long.current, 14);
    // Back down 2.3 items from where the clamp held it: the list follows the finger from the
    // press, not from the clamp.
    g.touch_move(0, 100, 600 - 70 * 11.7);
    g.step();
    EXPECT_NEAR(g_long.current, 11.7, 1e-9);
    release(g, 100, 600 - 70 * 11.7);
    EXPECT_DOUBLE_EQ(g_long.click, game::frontend::kTouchIdle);
    // Idle and not flinging: half the distance to the nearest item each step.
    const double after_release = g_long.current;
    g.step();
    EXPECT_NEAR(12 - g_long.current, (12 - after_release) / 2, 1e-9);
    g.step(30);
    EXPECT_DOUBLE_EQ(g_long.current, 12);
    // A fling that reaches an end stays there while its speed decays.
    flick(g, 200);
    g.step(3);
    EXPECT_DOUBLE_EQ(g_long.current, 14);
    flick(g, -300);
    g.step(15);
    EXPECT_DOUBLE_EQ(g_long.current, 0);
}

TEST(FrontendTouchList, OneItemMainMenuOnIosCannotMoveAndOnlyPlays) {
    GameWorld g(menu_room("rm_main_menu", eng::PlatformType::ios));
    g.step(10);
    EXPECT_DOUBLE_EQ(menu().items, 1);
    int buttons = 0;
    g.w().each(g.w().type("main_menu_button"), [&](eng::Instance&) { ++buttons; });
    EXPECT_EQ(buttons, 1);
    drag(g, kItemX, kItemY, kItemX, kItemY - 200);
    EXPECT_DOUBLE_EQ(menu().current, 0);
    press(g, 100, kItemY);  // away from the item, so no tap acts
    release(g, 100, kItemY - 150);  // a fling
    g.step(3);
    EXPECT_DOUBLE_EQ(menu().current, 0);
    // The list rests on play; a tap there opens the play menu.
    g.step(20);
    tap(g, kItemX, kItemY);
    EXPECT_EQ(steps_until_room(g, "rm_play_menu", 10), 5);
}

TEST(FrontendTouchList, ExitItemEndsTheGameOnATapButNotOnAHold) {
    for (const bool hold : {false, true}) {
        SCOPED_TRACE(hold);
        GameWorld g(menu_room("rm_main_menu"));
        g.step(10);
        drag(g, kItemX, kItemY, kItemX, kItemY - 70);  // bring exit to the centre
        g.step(20);
        ASSERT_NEAR(menu().current, 1, 1e-4);
        press(g, kItemX, kItemY);
        if (!hold) g.touch_up(0, kItemX, kItemY);
        g.step(5);
        EXPECT_FALSE(g.w().ended());
        g.step();
        EXPECT_EQ(g.w().ended(), !hold);
    }
}

TEST(FrontendTouchList, PlayerListFlingsTwiceAsFarAsTheOpponentsAndSnapsByQuarters) {
    GameWorld g(menu_room("rm_character_select"));
    g.step(2);
    EXPECT_DOUBLE_EQ(menu().size_p, 185);  // the portrait lists are made last
    // Presses away from the portraits: any press drives the lists.
    press(g, 40, 320);
    release(g, 40, 320 - 60);
    g.step(15);
    const double player_distance = menu().current_p;
    // Choose the player's character so the opponent's side listens, then the same flick.
    g.g().player_character = "tavrin";
    press(g, 1100, 320);
    release(g, 1100, 320 - 60);
    g.step(15);
    auto* enemy_list = g.first_as<ListController>("enemy_character_select_menu");
    EXPECT_GT(enemy_list->current, 0.5);
    EXPECT_NEAR(player_distance, 2 * enemy_list->current, 1e-9);
    EXPECT_NEAR(menu().current_e, enemy_list->current, 1e-9);

    // Back on the player's side: a drag to 0.4 past the first portrait, then released.
    g.g().player_character.clear();
    menu().current_p = 0;
    drag(g, 40, 320, 40, 320 - 185 * 0.4);
    EXPECT_NEAR(menu().current_p, 0.4 / 4, 1e-9);  // the release's step snapped it once
    g.step();
    EXPECT_NEAR(menu().current_p, 0.4 / 16, 1e-9);
}

TEST(FrontendTouchList, FlingCountsOnlyMovementMadeWhileTheFingerIsDown) {
    struct Event {
        eng::InputEvent::Kind kind;
        double y;
    };
    using K = eng::InputEvent::Kind;
    struct Case {
        const char* name;
        std::vector<Event> step;  // the events of the one step after the list rests at 3
        double fling;             // the fling speed it starts, items per step
    };
    const Case cases[] = {
        {"mouse moved back without a button and clicked", {{K::touch_move, 300}, {K::touch_down, 300}, {K::touch_up, 300}}, 0},
        {"finger put down and lifted far from where it was lifted", {{K::touch_down, 300}, {K::touch_up, 300}}, 0},
        {"finger lifted, then the mouse moved on without a button", {{K::touch_up, 120}, {K::touch_move, 300}}, 0},
        {"moved while down in the step it went down", {{K::touch_down, 300}, {K::touch_move, 265}, {K::touch_up, 265}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LongListWorld lw;
        GameWorld& g = lw.g;
        auto* list = g.first_as<ListController>("test_long_list");
        drag(g, 100, 330, 100, 120);  // three items on, let go where the finger stands
        g.step(30);
        ASSERT_DOUBLE_EQ(g_long.current, 3);
        if (c.step.front().kind == K::touch_up) {  // the case that lifts: held at 120 first
            press(g, 100, 120);
            g.step();
        }
        for (const Event& e : c.step) g.w().input().queue({e.kind, 0, 100, e.y});
        g.step();
        EXPECT_DOUBLE_EQ(list->swipe_shift, c.fling > 0 ? 1 : 0);
        if (c.fling > 0) {
            EXPECT_NEAR(list->swipe_shift_speed, c.fling / game::frontend::kFlingDecay, 1e-9);
            EXPECT_NEAR(g_long.current, 3 + c.fling, 1e-9);
        } else {
            EXPECT_DOUBLE_EQ(g_long.current, 3);
        }
    }
}
