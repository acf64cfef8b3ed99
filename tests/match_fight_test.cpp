// The match frame with real fighters: the camera's follow and shake, the HUD's fourteen
// draws, the A touch key driving a combo, and the interstitial at the knock-out.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/fighter.h"
#include "match/control_controller.h"
#include "tests/match_support.h"

using eng::PlatformType;
using match_test::ensure;
using match_test::RecordingRenderer;
using match_test::stage_on;
using testing_support::GameWorld;

namespace {

// A stage room in its first step: the match controller has made both fighters. In
// training the computer fighter stands still, so the player's keys act undisturbed.
testing_support::GameWorld::Setup fight_setup(PlatformType p, int training) {
    auto s = stage_on(p);
    s.training = training;
    return s;
}

struct Fight {
    explicit Fight(PlatformType p = PlatformType::windows, int training = 0) : gw(fight_setup(p, training)) {
        ensure(gw, "camera", 700, 433);
        ensure(gw, "control_controller");
        gw.step();
    }
    game::Fighter* player() { return gw.first_as<game::Fighter>("player_pa"); }
    game::Fighter* enemy() { return gw.first_as<game::Fighter>("enemy_pa"); }
    // Steps until the player fighter has control (after both intros).
    bool run_to_control(int limit = 400) {
        for (int i = 0; i < limit; ++i) {
            if (player() && player()->control == 1) return true;
            gw.step();
        }
        return false;
    }
    GameWorld gw;
};

TEST(MatchCamera, StandsMidwayAtThePlayersHeightFromTheFirstStep) {
    Fight f;
    ASSERT_NE(f.player(), nullptr);
    ASSERT_NE(f.enemy(), nullptr);
    const eng::Instance* cam = f.gw.first("camera");
    EXPECT_DOUBLE_EQ(cam->x, (f.player()->x + f.enemy()->x) / 2);
    EXPECT_DOUBLE_EQ(cam->y, f.player()->y);
}

TEST(MatchCamera, OneStepOfChargingShakesForOneStep) {
    Fight f;
    ASSERT_NE(f.player(), nullptr);
    f.player()->chakra_charge = 1;
    f.gw.step();
    EXPECT_DOUBLE_EQ(f.gw.g().factor, 0.5);
    f.player()->chakra_charge = 0;
    f.gw.step();
    EXPECT_DOUBLE_EQ(f.gw.g().factor, 0);
    EXPECT_NEAR(f.gw.w().view().w, 511.2, 1e-9);
    EXPECT_DOUBLE_EQ(f.gw.w().view().h, 288);
}

TEST(MatchCamera, AShakeRisesToOneJittersTheViewAndFallsBack) {
    Fight f;
    ASSERT_NE(f.enemy(), nullptr);
    const double expected_up[] = {0.5, 1, 1, 1, 1, 1};
    double min_w = 1e9, max_w = -1e9;
    for (double e : expected_up) {
        f.enemy()->cam_shake = 1;
        f.gw.step();
        EXPECT_DOUBLE_EQ(f.gw.g().factor, e);
        const eng::View& v = f.gw.w().view();
        EXPECT_GE(v.w, 511.2 - f.gw.g().factor - 1e-9);
        EXPECT_LT(v.w, 511.2 + f.gw.g().factor);
        EXPECT_GE(v.h, 288 - f.gw.g().factor - 1e-9);
        EXPECT_LT(v.h, 288 + f.gw.g().factor);
        EXPECT_NEAR(v.port_w, 511.2, 1e-9);  // the port keeps the plain size: the picture zooms
        min_w = std::min(min_w, v.w), max_w = std::max(max_w, v.w);
    }
    EXPECT_LT(min_w, max_w);
    f.enemy()->cam_shake = 0;
    f.gw.step();
    EXPECT_DOUBLE_EQ(f.gw.g().factor, 0.5);
    f.gw.step();
    EXPECT_DOUBLE_EQ(f.gw.g().factor, 0);
}

TEST(MatchHud, FourteenDrawsInOrderAtTheirPlaces) {
    Fight f;
    ASSERT_NE(f.player(), nullptr);
    game::G().player_character = "kelmor";  // roster index 1
    game::G().enemy_character = "nobody";   // not a key: the portrait index stays 0
    f.player()->hp_damage = 80000, f.player()->hp = 50000;
    f.enemy()->cha_damage = 6000, f.enemy()->cha = 2500;
    RecordingRenderer rec;
    f.gw.w().draw().set_renderer(&rec);
    f.gw.step();

    auto& a = f.gw.w().assets();
    auto id = [&](const char* n) { return a.sprite(n); };
    const char* const order[] = {"spr_player_health_damage", "spr_player_health_full", "spr_player_health_hud",
                                 "spr_player_number",        "spr_player_chakra_damage", "spr_player_chakra_full",
                                 "spr_player_chakra_hud",    "spr_enemy_health_damage", "spr_enemy_health_full",
                                 "spr_enemy_health_hud",     "spr_enemy_number",        "spr_enemy_chakra_damage",
                                 "spr_enemy_chakra_full",    "spr_enemy_chakra_hud"};
    std::vector<eng::SpriteDraw> hud;
    for (const auto& d : rec.room_draws())
        if (std::any_of(std::begin(order), std::end(order), [&](const char* n) { return id(n) == d.sprite; }))
            hud.push_back(d);
    // Each bar is an empty frame plus a filled part; the frames and portraits are one draw each.
    std::vector<eng::SpriteDraw> firsts;
    for (size_t i = 0; i < hud.size(); ++i)
        if (i == 0 || hud[i].sprite != hud[i - 1].sprite) firsts.push_back(hud[i]);
    ASSERT_EQ(firsts.size(), 14u);
    for (size_t i = 0; i < 14; ++i) EXPECT_EQ(firsts[i].sprite, id(order[i])) << "draw " << i + 1;

    const eng::View& v = f.gw.w().view();
    const double vx = v.x, vy = v.y, R = v.x + v.w;
    auto wid = [&](const char* n) { return static_cast<double>(f.gw.w().draw().sprite_width(id(n))); };
    const double P = wid("spr_player_number");
    struct At {
        double x, y;
    };
    const At at[] = {{vx + P + 12.1, vy + 20},      {vx + P + 12.1, vy + 20},     {vx + P, vy + 15},
                     {vx + 5, vy + 10},             {vx + P + 21.5, vy + 32.7},   {vx + P + 21.5, vy + 32.7},
                     {vx + P + 15.2, vy + 31},
                     {R - (wid("spr_enemy_health_damage") + 29.9), vy + 20},
                     {R - (wid("spr_enemy_health_full") + 29.9), vy + 20},
                     {R - (wid("spr_enemy_health_hud") + 10), vy + 15},
                     {R - (wid("spr_enemy_number") + 5), vy + 10},
                     {R - (wid("spr_enemy_chakra_damage") + 39), vy + 32.7},
                     {R - (wid("spr_enemy_chakra_full") + 39), vy + 32.7},
                     {R - (wid("spr_enemy_chakra_hud") + 29), vy + 31}};
    for (size_t i = 0; i < 14; ++i) {
        EXPECT_NEAR(firsts[i].x, at[i].x, 1e-9) << "draw " << i + 1;
        EXPECT_NEAR(firsts[i].y, at[i].y, 1e-9) << "draw " << i + 1;
    }
    EXPECT_EQ(firsts[3].frame, 1);   // kelmor's portrait
    EXPECT_EQ(firsts[10].frame, 0);  // unknown key keeps the first portrait
    EXPECT_DOUBLE_EQ(firsts[3].xscale, 1);
    EXPECT_DOUBLE_EQ(firsts[2].xscale, 0.8);

    // The delayed health bar shows behind the real one: 80 % against 50 %.
    auto part_of = [&](const char* n) {
        for (const auto& d : hud)
            if (d.sprite == id(n) && d.part) return d.part_width;
        return -1.0;
    };
    EXPECT_NEAR(part_of("spr_player_health_damage"), 0.8 * wid("spr_player_health_damage"), 1e-9);
    EXPECT_NEAR(part_of("spr_player_health_full"), 0.5 * wid("spr_player_health_full"), 1e-9);
    EXPECT_NEAR(part_of("spr_enemy_chakra_damage"), 0.6 * wid("spr_enemy_chakra_damage"), 1e-9);
    EXPECT_NEAR(part_of("spr_enemy_chakra_full"), 0.25 * wid("spr_enemy_chakra_full"), 1e-9);
}

// --- touch keys in the fight

std::vector<int> declared_codes(eng::World& w) {
    std::vector<int> codes;
    for (const auto& k : w.input().virtual_keys()) codes.push_back(k.code);
    return codes;
}

TEST(MatchTouchKeys, AllSevenDuringTheIntrosAndOnlyPauseDuringASpecial) {
    Fight f(PlatformType::android);
    ASSERT_NE(f.enemy(), nullptr);
    EXPECT_EQ(declared_codes(f.gw.w()).size(), 7u);  // start is 1 from the controller's creation
    f.enemy()->special_true = 1;
    f.gw.step();
    EXPECT_EQ(declared_codes(f.gw.w()), std::vector<int>{8});
}

TEST(MatchTouchKeys, TheAKeyStartsACombo_AndLetsGoWhenASpecialStarts) {
    Fight f(PlatformType::android, 1);
    ASSERT_TRUE(f.run_to_control());
    f.gw.touch_down(2, 1136 - 200 + 20, 250 + 20);
    f.gw.step();

    EXPECT_TRUE(f.gw.w().input().pressed(90));
    f.gw.step();
    EXPECT_GE(f.player()->combo, 1);

    f.enemy()->special_true = 1;  // the A key is not drawn in this frame
    f.gw.step();
    f.gw.step();
    EXPECT_FALSE(f.gw.w().input().held(90));
    EXPECT_TRUE(f.gw.w().input().touch_held(2));
}

TEST(MatchTouchKeys, OnlyPauseAfterTheKnockOut) {
    Fight f(PlatformType::ios);
    ASSERT_TRUE(f.run_to_control());
    f.enemy()->hp = 0;
    f.gw.step(2);
    EXPECT_DOUBLE_EQ(f.gw.g().start, 0);
    EXPECT_EQ(declared_codes(f.gw.w()), std::vector<int>{8});
}

// --- the interstitial at the knock-out

TEST(MatchAds, TheKnockOutShowsAReadyInterstitialAndAnotherIsAskedFor) {
    Fight f(PlatformType::android);
    eng::Ads& ads = f.gw.w().ads();
    f.gw.step(eng::Ads::kAnswerDelay + 1);
    ASSERT_EQ(ads.interstitial_status(), "Ready");
    ASSERT_EQ(ads.loads(), 1);
    f.enemy()->hp = 0;
    f.gw.step();
    EXPECT_EQ(ads.shows(), 1);
    EXPECT_NE(ads.interstitial_status(), "Ready");
    f.gw.step();
    EXPECT_EQ(ads.loads(), 2);
    EXPECT_DOUBLE_EQ(f.gw.g().interLoading, 1);
}

// The knock-out test shows a ready ad in every step until the room changes, 80 frames on;
// the ad asked for after the first show is not answered before then.
TEST(MatchAds, OneKnockOutShowsOneInterstitial) {
    Fight f(PlatformType::android);
    eng::Ads& ads = f.gw.w().ads();
    f.gw.step(eng::Ads::kAnswerDelay + 1);
    ASSERT_EQ(ads.interstitial_status(), "Ready");
    f.enemy()->hp = 0;
    int steps = 0;
    while (f.gw.w().room_name() != "rm_character_select" && steps < 200) f.gw.step(), ++steps;
    ASSERT_EQ(f.gw.w().room_name(), "rm_character_select");
    EXPECT_EQ(ads.shows(), 1);
    EXPECT_EQ(ads.loads(), 2);
}

}  // namespace
