// The screen flow from the splash to a stage, by touches alone, and the menus' back handling.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/world.h"
#include "frontend/pages.h"
#include "frontend/touch_list.h"
#include "roster/roster.h"
#include "tests/frontend_helpers.h"

using namespace frontend_test;

namespace {

constexpr double kPlayerPortraitX = 150, kEnemyPortraitX = 986, kListY = 320;
const char* const kStages[] = {"rm_training_field", "rm_kavrel_hideout", "rm_verdalis", "rm_feskars_lair",
                               "rm_gorlath",        "rm_rocks_day",      "rm_rocks_night"};

}  // namespace

TEST(FrontendFlow, SplashToAStageByTouchesAlone) {
    GameWorld g(menu_room("rm_splash_screen"));
    g.step(30);
    EXPECT_EQ(g.w().room_name(), "rm_splash_screen");  // no timeout
    // Splash: the zoom starts in the step of the press; the room changes in its 34th step.
    tap(g, 900, 100);
    EXPECT_EQ(steps_until_room(g, "rm_main_menu"), 32);
    tap(g, 300, 300);  // a second press changes nothing: already gone

    // Main menu: tap play.
    g.step(10);
    tap(g, kItemX, kItemY);
    ASSERT_GT(steps_until_room(g, "rm_play_menu"), 0);

    // Play menu: drag training to the centre, let it snap, tap it.
    g.step(10);
    drag(g, kItemX, kItemY, kItemX, kItemY - 70);
    g.step(20);
    tap(g, kItemX, kItemY);
    ASSERT_GT(steps_until_room(g, "rm_character_select"), 0);
    EXPECT_EQ(g.g().training, 1);
    EXPECT_EQ(g.g().player_character, "");
    EXPECT_EQ(g.g().enemy_character, "");

    // Character select: the first portrait on the left, then the first on the right.
    g.step(2);
    tap(g, kPlayerPortraitX, kListY);
    g.step(5);
    EXPECT_EQ(g.g().player_character, "tavrin");
    EXPECT_EQ(g.g().enemy_character, "");
    tap(g, kEnemyPortraitX, kListY);
    ASSERT_GT(steps_until_room(g, "rm_select_stage"), 0);
    EXPECT_EQ(g.g().enemy_character, "tavrin");

    // Stage select: the carousel glides to a stage of its own accord; tap the centred one.
    g.step(30);
    const double current = menu().current;
    const int stage = static_cast<int>(current + 0.5);
    EXPECT_NEAR(current, stage, 1e-4);
    tap(g, 568, kListY);
    ASSERT_GT(steps_until_room(g, kStages[stage]), 0);
    // The pause controller made with the stage has cleared the restart request.
    EXPECT_EQ(g.g().restart, 0);
    EXPECT_EQ(g.g().training, 1);
    g.step(30);
    EXPECT_TRUE(g.exists("player_pa"));
    EXPECT_EQ(g.first("player_pa")->type_name(), "tavrin");
}

TEST(FrontendFlow, SecondPressDuringTheSplashZoomNeitherRestartsNorSpeedsIt) {
    GameWorld g(menu_room("rm_splash_screen"));
    press(g, 10, 10);  // in the room's very first step
    release(g, 10, 10);
    tap(g, 20, 20);
    tap(g, 30, 30);
    EXPECT_EQ(steps_until_room(g, "rm_main_menu"), 34 - 6);
}

TEST(FrontendFlow, BackKeyPerRoom) {
    struct Case {
        const char* room;
        const char* after;
    };
    for (const Case c : {Case{"rm_splash_screen", "rm_splash_screen"}, Case{"rm_main_menu", "rm_main_menu"},
                         Case{"rm_play_menu", "rm_main_menu"}, Case{"rm_character_select", "rm_play_menu"},
                         Case{"rm_select_stage", "rm_character_select"}, Case{"rm_move_list", "rm_pause"},
                         Case{"rm_credits", "rm_main_menu"}}) {
        SCOPED_TRACE(c.room);
        GameWorld g(menu_room(c.room));
        g.step(3);
        back_key(g);
        EXPECT_EQ(g.w().room_name(), c.after);
    }
}

TEST(FrontendFlow, CharacterSelectBackUnchoosesThenLeavesAndAPendingOpponentTapLoses) {
    GameWorld g(menu_room("rm_character_select"));
    g.step(2);
    // Bring the third portrait to the centre and choose it.
    drag(g, 40, kListY, 40, kListY - 2 * 185);
    g.step(20);
    tap(g, kPlayerPortraitX, kListY);
    g.step(5);
    ASSERT_EQ(g.g().player_character, "ombrel");
    // An opponent tap pending when the back key un-chooses the player's character does nothing.
    tap(g, kEnemyPortraitX, kListY);
    back_key(g);
    EXPECT_EQ(g.g().player_character, "");
    EXPECT_DOUBLE_EQ(menu().current_p, 0);
    g.step(10);
    EXPECT_EQ(g.g().enemy_character, "");
    EXPECT_EQ(g.w().room_name(), "rm_character_select");
    // Nothing chosen: the back button (acting 6 steps after a press, held or not) leaves.
    g.step(10);
    press(g, kItemX, kItemY);
    EXPECT_EQ(steps_until_room(g, "rm_play_menu", 10), 6);
}

TEST(FrontendFlow, OnlyAPortraitWithinAFifthOfAPortraitOfTheCentreCanBeChosen) {
    for (const double off : {0.15, 0.25}) {
        SCOPED_TRACE(off);
        GameWorld g(menu_room("rm_character_select"));
        g.step(2);
        // The list rests between portraits, as after a fling begun with a tap.
        menu().click_p = 1;
        menu().current_p = off;
        g.step();
        tap(g, kPlayerPortraitX, kListY - off * 185);  // on the first portrait, where it stands
        g.step(8);
        EXPECT_EQ(g.g().player_character, off < 0.2 ? "tavrin" : "");
    }
}

TEST(FrontendFlow, StageSelectBackButtonNeedsATapAndEveryEntryClearsTheChoices) {
    for (const bool hold : {false, true}) {
        SCOPED_TRACE(hold);
        GameWorld g(menu_room("rm_select_stage"));
        g.g().player_character = "tavrin", g.g().enemy_character = "kelmor";
        g.step(10);
        int buttons = 0;
        g.w().each(g.w().type("select_stage_menu_button"), [&](eng::Instance&) { ++buttons; });
        EXPECT_EQ(buttons, 1);
        press(g, kItemX, kItemY);
        if (!hold) g.touch_up(0, kItemX, kItemY);
        g.step(6);
        EXPECT_EQ(g.w().room_name(), hold ? "rm_select_stage" : "rm_character_select");
        if (!hold) {
            EXPECT_EQ(g.g().player_character, "");
            EXPECT_EQ(g.g().enemy_character, "");
        }
    }
}

TEST(FrontendFlow, StageCarouselStartsAtARandomStageWithEndsHalfAsLikely) {
    int counts[7] = {};
    for (uint64_t seed = 1; seed <= 300; ++seed) {
        GameWorld::Setup s = menu_room("rm_select_stage");
        s.seed = seed;
        GameWorld g(s);
        g.step(40);
        const double c = menu().current;
        ASSERT_NEAR(c, static_cast<int>(c + 0.5), 1e-4);
        ++counts[static_cast<int>(c + 0.5)];
    }
    for (int i = 1; i <= 5; ++i) EXPECT_GT(counts[i], 25) << i;
    EXPECT_GT(counts[0], 5);
    EXPECT_GT(counts[6], 5);
    EXPECT_LT(counts[0] + counts[6], counts[1] + counts[2]);
}

TEST(FrontendFlow, CharacterWithoutInstalledTypesGoesBackToCharacterSelectInsteadOfTheStage) {
    GameWorld g(menu_room("rm_select_stage"));
    g.g().player_character = "tavrin";
    g.g().enemy_character = "not_installed";
    g.step(40);
    tap(g, 568, kListY);
    EXPECT_GT(steps_until_room(g, "rm_character_select", 10), 0);
}

TEST(FrontendFlow, MoveListShowsTheFourMovesWithTavrinsSecondAndThirdSwapped) {
    GameWorld g;  // the characters whose pages these are
    const auto tavrin = game::frontend::move_list_lines("tavrin");
    ASSERT_EQ(tavrin.size(), 4u);
    EXPECT_NE(tavrin[1].find(": DOWN + DOWN + RIGHT + A "), std::string::npos);
    EXPECT_NE(tavrin[2].find(": DOWN + RIGHT + A "), std::string::npos);
    EXPECT_EQ(tavrin[1].substr(tavrin[1].size() - 1), " ");
    for (const auto& key : game::roster_keys()) {
        SCOPED_TRACE(key);
        const auto lines = game::frontend::move_list_lines(key);
        ASSERT_EQ(lines.size(), 4u);
        if (key == "tavrin") continue;
        const char* seq[] = {": DOWN + LEFT + A ", ": DOWN + RIGHT + A ", ": DOWN + DOWN + RIGHT + A ",
                             ": DOWN + DOWN + LEFT + A "};
        for (int i = 0; i < 4; ++i) {
            const size_t at = lines[i].find(seq[i]);
            ASSERT_NE(at, std::string::npos) << lines[i];
            EXPECT_GT(at, 0u);  // a name stands before it
            EXPECT_EQ(at + std::string(seq[i]).size(), lines[i].size());
        }
    }
    // A key that names no character is an error, not an empty page.
    EXPECT_THROW(game::frontend::move_list_lines("nobody"), std::invalid_argument);
    EXPECT_THROW(game::frontend::move_list_lines(""), std::invalid_argument);
}

TEST(FrontendFlow, CreditsButtonLeavesAtOnceAndInterstitialsShowOnEveryEntry) {
    GameWorld g(menu_room("rm_main_menu", eng::PlatformType::android));
    auto& ads = g.w().ads();
    ads.init("unit");
    ads.load_interstitial();
    g.step(eng::Ads::kAnswerDelay + 2);
    ASSERT_EQ(ads.interstitial_status(), "Ready");
    // The credits link works while the items are still sliding in, in the step of the press.
    auto* link = g.first("main_menu_copyrights_button");
    press(g, link->x, link->y);
    EXPECT_EQ(g.w().room_name(), "rm_credits");
    back_key(g);
    EXPECT_EQ(g.w().room_name(), "rm_main_menu");
    const int shows = ads.shows();
    // Ready again by the time the menu is built once more: it is shown again.
    ads.load_interstitial();
    g.step(eng::Ads::kAnswerDelay + 2);
    ASSERT_EQ(ads.interstitial_status(), "Ready");
    g.w().goto_room(g.w().room("rm_main_menu"));
    g.step();
    EXPECT_EQ(ads.shows(), shows + 1);
    // The move list asks on every entry too.
    for (int entry = 1; entry <= 2; ++entry) {
        ads.load_interstitial();
        g.step(eng::Ads::kAnswerDelay + 2);
        g.w().goto_room(g.w().room("rm_move_list"));
        g.step();
        EXPECT_EQ(ads.shows(), shows + 1 + entry);
        back_key(g);
        EXPECT_EQ(g.w().room_name(), "rm_pause");
    }
}
