// The screen controller and the camera: display globals, the stage view, the shake and
// the interstitial cycle on Android.
#include <gtest/gtest.h>

#include "game/game.h"
#include "match/menu_rooms.h"
#include "match/screen_controller.h"
#include "match/settings.h"
#include "tests/match_support.h"

using eng::PlatformType;
using match_test::ensure;
using match_test::stage_on;
using testing_support::GameWorld;

TEST(MatchScreen, WindowsRecordsTheWindowAsDisplayAndSizesTheStageView) {
    GameWorld gw(stage_on(PlatformType::windows));
    gw.w().set_display(1920, 1080);  // a desktop display other than the window
    ensure(gw, "camera", 700, 433);
    gw.step();

    EXPECT_DOUBLE_EQ(gw.g().display_w, 1136);
    EXPECT_DOUBLE_EQ(gw.g().display_h, 640);
    EXPECT_EQ(gw.w().window_w(), 1136);
    EXPECT_EQ(gw.w().window_h(), 640);
    const eng::View& v = gw.w().view();
    EXPECT_TRUE(v.enabled);
    EXPECT_EQ(v.follow, gw.w().type("camera"));
    EXPECT_NEAR(v.w, 511.2, 1e-9);
    EXPECT_DOUBLE_EQ(v.h, 288);
    EXPECT_NEAR(v.port_w, 511.2, 1e-9);
    EXPECT_DOUBLE_EQ(v.port_h, 288);
    EXPECT_NEAR(v.hborder, 255.6, 1e-9);
    EXPECT_DOUBLE_EQ(v.vborder, 144);
    EXPECT_NEAR(gw.g().default_x, 511.2, 1e-9);
    EXPECT_DOUBLE_EQ(gw.g().default_y, 288);
}

TEST(MatchScreen, PhoneKeepsItsDisplaySizeAndAspect) {
    // The fixture's world is made with the default display; a phone of another shape is
    // set before the screen controller is made, as the platform does at start-up.
    game::reset_globals();
    eng::World w;
    w.set_platform(PlatformType::android);
    w.set_display(2400, 1080);
    const std::string dir = testing_support::asset_dir();
    ASSERT_EQ(w.assets().load_manifest(dir + "/manifest.txt"), "");
    ASSERT_EQ(w.load_rooms(dir + "/rooms_menu.txt"), "");
    ASSERT_EQ(w.load_rooms(dir + "/rooms_stage.txt"), "");
    game::install(w);
    w.create("screen_controller", 0, 0);
    EXPECT_DOUBLE_EQ(game::G().display_w, 2400);
    EXPECT_DOUBLE_EQ(game::G().display_h, 1080);
    EXPECT_DOUBLE_EQ(game::G().aspect_ratio, 2400.0 / 1080.0);
    EXPECT_EQ(w.window_w(), 1136);
}

TEST(MatchScreen, MenuRoomsKeepTheirOwnView) {
    GameWorld gw(stage_on(PlatformType::windows, "rm_main_menu"));
    const eng::View before = gw.w().view();
    gw.step(3);
    const eng::View& v = gw.w().view();
    EXPECT_EQ(v.enabled, before.enabled);
    EXPECT_DOUBLE_EQ(v.w, before.w);
    EXPECT_DOUBLE_EQ(v.h, before.h);
    auto* sc = gw.first_as<game::ScreenController>("screen_controller");
    ASSERT_NE(sc, nullptr);
    EXPECT_DOUBLE_EQ(sc->game_view, 0);
}

TEST(MatchScreen, RoomStartMarksStageAndMenuRooms) {
    GameWorld gw(stage_on(PlatformType::windows, "rm_splash_screen"));
    auto* sc = gw.first_as<game::ScreenController>("screen_controller");
    ASSERT_NE(sc, nullptr);
    for (const char* room : {"rm_main_menu", "rm_rocks_night", "rm_credits", "rm_gorlath", "rm_select_stage"}) {
        gw.w().goto_room(gw.w().room(room));
        gw.step();
        // A menu may move on by itself; the mark follows the room actually entered.
        const std::string entered = gw.w().room_name();
        ASSERT_EQ(gw.first_as<game::ScreenController>("screen_controller"), sc) << "carried into " << entered;
        EXPECT_DOUBLE_EQ(sc->game_view, game::is_menu_room(entered) ? 0 : 1) << entered;
    }
}

TEST(MatchScreen, StartUpShakeValues) {
    GameWorld gw(stage_on(PlatformType::windows));
    EXPECT_DOUBLE_EQ(gw.g().shake, 1);
    EXPECT_DOUBLE_EQ(gw.g().incr, 0.5);
    EXPECT_DOUBLE_EQ(gw.g().factor, 0);
}

// --- the interstitial cycle (in a training stage, where nothing shows an interstitial)

GameWorld::Setup training_on(PlatformType p) {
    auto s = stage_on(p);
    s.training = 1;
    return s;
}

TEST(MatchAds, AndroidLoadsAtStartUpAndAsksAgainAfterAShow) {
    GameWorld gw(training_on(PlatformType::android));
    eng::Ads& ads = gw.w().ads();
    EXPECT_TRUE(ads.initialised());
    EXPECT_EQ(ads.unit_id(), game::match_settings().interstitial_unit);
    EXPECT_EQ(ads.loads(), 1);
    EXPECT_DOUBLE_EQ(gw.g().interLoading, 1);

    // Loading: no second request while the first is unanswered.
    int waited = 0;
    while (ads.interstitial_status() != "Ready" && waited < 10 * eng::Ads::kAnswerDelay) {
        EXPECT_DOUBLE_EQ(gw.g().interLoading, 1);
        gw.step();
        ++waited;
    }
    ASSERT_EQ(ads.interstitial_status(), "Ready");
    EXPECT_GE(waited, eng::Ads::kAnswerDelay);
    EXPECT_EQ(ads.loads(), 1);
    EXPECT_DOUBLE_EQ(gw.g().interLoading, 0);

    // Ready: nothing more is asked for.
    gw.step(5);
    EXPECT_EQ(ads.loads(), 1);

    ads.show_interstitial();
    gw.step();
    EXPECT_EQ(ads.loads(), 2);
    EXPECT_DOUBLE_EQ(gw.g().interLoading, 1);
}

TEST(MatchAds, OtherPlatformsNeverInitialiseOrLoad) {
    for (PlatformType p : {PlatformType::windows, PlatformType::ios}) {
        GameWorld gw(training_on(p));
        gw.step(eng::Ads::kAnswerDelay * 2);
        EXPECT_FALSE(gw.w().ads().initialised());
        EXPECT_EQ(gw.w().ads().loads(), 0);
        EXPECT_DOUBLE_EQ(gw.g().interLoading, 0);
    }
}

TEST(MatchAds, AnswersWithoutATextTypeChangeNothing) {
    GameWorld gw(training_on(PlatformType::android));
    auto* sc = gw.first_as<game::ScreenController>("screen_controller");
    ASSERT_NE(sc, nullptr);
    ASSERT_DOUBLE_EQ(gw.g().interLoading, 1);
    sc->on_async({{"loaded", true}});
    sc->on_async({{"type", 3.0}, {"loaded", true}});
    EXPECT_DOUBLE_EQ(gw.g().interLoading, 1);
    // A banner answer leaves the interstitial state alone; a failed load is answered like a good one.
    sc->on_async({{"type", std::string("banner_load")}, {"loaded", true}, {"width", 320.0}, {"height", 50.0}});
    EXPECT_DOUBLE_EQ(gw.g().interLoading, 1);
    sc->on_async({{"type", std::string("interstitial_load")}, {"loaded", false}});
    EXPECT_DOUBLE_EQ(gw.g().interLoading, 0);
}
