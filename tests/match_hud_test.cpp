// The HUD: the bar functions' arithmetic, the fourteen draws in place, the portraits, and
// the touch keys on phones.
#include <gtest/gtest.h>

#include "core/fighter.h"
#include "match/control_controller.h"
#include "match/hud_bars.h"
#include "tests/match_support.h"

using eng::PlatformType;
using match_test::ensure;
using match_test::RecordingRenderer;
using match_test::stage_on;
using testing_support::GameWorld;

namespace {

struct BarCase {
    // The value may lie outside 0 to max, as 150000 of 100000 or -3000 of 10000 do; share then
    // holds the clamped result, 1 or 0.
    double value, max;
    double share;  // expected filled share of the bar's width (0 = no part drawn)
};

class MatchHudBars : public ::testing::TestWithParam<BarCase> {};

TEST_P(MatchHudBars, ClampAndCutTheFilledFrame) {
    const BarCase c = GetParam();
    GameWorld gw(stage_on(PlatformType::windows));
    RecordingRenderer rec;
    gw.w().draw().set_renderer(&rec);
    eng::Instance* self = ensure(gw, "control_controller");
    const eng::SpriteId bar = gw.w().assets().sprite("spr_player_health_full");
    const double sw = gw.w().draw().sprite_width(bar), sh = gw.w().draw().sprite_height(bar);
    // Measured in the sprite's own pixels, before the 0.8 drawing scale. A share of 0.25 on a
    // sprite 100 wide would give 25 here and cover 20 on screen.
    const double part = c.share * sw;

    for (bool enemy : {false, true}) {
        // No frame is stepped between the two passes, so begin_frame does not empty the recorder.
        // Without this the enemy pass would also count the player's draws.
        rec.calls.clear();
        if (enemy)
            game::enemy_draw_health(*self, 100, 40, bar, c.value, c.max);
        else
            game::player_draw_health(*self, 100, 40, bar, c.value, c.max);
        const auto draws = rec.room_draws();
        // An empty bar draws just its background; a filled one adds the cut piece on top, as the
        // second draw. The assertion must stop the test on a mismatch, since the indexing below
        // relies on the count.
        ASSERT_EQ(draws.size(), c.share > 0 ? 2u : 1u) << "enemy " << enemy;
        // The empty frame, whole, at the point, scaled 0.8.
        EXPECT_FALSE(draws[0].part);
        EXPECT_EQ(draws[0].frame, 1);
        EXPECT_DOUBLE_EQ(draws[0].x, 100);
        EXPECT_DOUBLE_EQ(draws[0].y, 40);
        EXPECT_DOUBLE_EQ(draws[0].xscale, 0.8);
        EXPECT_DOUBLE_EQ(draws[0].yscale, 0.8);
        if (c.share <= 0) continue;
        const eng::SpriteDraw& f = draws[1];
        EXPECT_TRUE(f.part);
        EXPECT_EQ(f.frame, 0);
        EXPECT_NEAR(f.part_width, part, 1e-9);
        EXPECT_DOUBLE_EQ(f.part_top, 0);
        EXPECT_DOUBLE_EQ(f.part_height, sh);
        EXPECT_DOUBLE_EQ(f.xscale, 0.8);
        EXPECT_DOUBLE_EQ(f.y, 40);
        if (enemy) {
            // The computer's bar keeps its right end and empties toward it.
            EXPECT_NEAR(f.part_left, sw - part, 1e-9);
            // The left edge moves right by the scaled width of what was cut off. With a width of
            // 100 and a share of 0.25, the piece starts at 100 + 75 * 0.8 = 160 and is 20 wide,
            // ending at 180, just where the full bar ends.
            EXPECT_NEAR(f.x, 100 + (sw - part) * 0.8, 1e-9);
        } else {
            EXPECT_DOUBLE_EQ(f.part_left, 0);
            EXPECT_DOUBLE_EQ(f.x, 100);
        }
    }
}

// Covers a full bar, an overfull one clamped to full, a quarter, a sliver of 1 in 10000 that must
// still be drawn, zero, and a negative value treated as zero.
INSTANTIATE_TEST_SUITE_P(Values, MatchHudBars,
                         ::testing::Values(BarCase{100000, 100000, 1}, BarCase{150000, 100000, 1},
                                           BarCase{25000, 100000, 0.25}, BarCase{1, 10000, 0.0001},
                                           BarCase{0, 10000, 0}, BarCase{-3000, 10000, 0}));

// --- touch keys

struct KeyAt {
    int code;
    double x, y;
};

// The layout of a 1136 x 640 phone display: W = 1136, H = 640.
const KeyAt kLayout[] = {{8, 1136 / 2.0 - 45, 35},  {37, 50, 320 - 70},  {39, 330, 320 - 70}, {38, 190, 320 - 210},
                         {40, 190, 320 + 70},       {90, 1136 - 200, 250}, {88, 190, 250}};

// Keeps the order of declaration, so a comparison with a list checks order as well as content.
std::vector<int> declared_codes(eng::World& w) {
    std::vector<int> codes;
    for (const auto& k : w.input().virtual_keys()) codes.push_back(k.code);
    return codes;
}

TEST(MatchTouchKeys, PhonesDeclareAllSevenAtTheirPlacesWhileTheFightRuns) {
    for (PlatformType p : {PlatformType::android, PlatformType::ios}) {
        GameWorld gw(stage_on(p));
        RecordingRenderer rec;
        gw.w().draw().set_renderer(&rec);
        ensure(gw, "control_controller");
        // Set before the step, because the keys are declared while that step draws its GUI layer.
        gw.g().start = 1;
        gw.step();
        const auto& keys = gw.w().input().virtual_keys();
        ASSERT_EQ(keys.size(), 7u);
        const auto gui = rec.gui_draws();
        // One picture per key, in the order of declaration, which lets the loop pair gui[i] with
        // keys[i].
        ASSERT_EQ(gui.size(), 7u);
        for (size_t i = 0; i < keys.size(); ++i) {
            EXPECT_EQ(keys[i].code, kLayout[i].code);
            EXPECT_DOUBLE_EQ(keys[i].x1, kLayout[i].x);
            EXPECT_DOUBLE_EQ(keys[i].y1, kLayout[i].y);
            // The touch area matches the picture as drawn, so it grows with the same 1.8 scale.
            EXPECT_NEAR(keys[i].x2 - keys[i].x1, gw.w().draw().sprite_width(gui[i].sprite) * 1.8, 1e-9);
            EXPECT_NEAR(keys[i].y2 - keys[i].y1, gw.w().draw().sprite_height(gui[i].sprite) * 1.8, 1e-9);
            EXPECT_DOUBLE_EQ(gui[i].x, kLayout[i].x);
            EXPECT_DOUBLE_EQ(gui[i].y, kLayout[i].y);
            EXPECT_DOUBLE_EQ(gui[i].xscale, 1.8);
        }
    }
}

TEST(MatchTouchKeys, OnlyThePauseKeyAfterTheKnockOutAndNoneOnWindows) {
    GameWorld phone(stage_on(PlatformType::android));
    ensure(phone, "control_controller");
    phone.g().start = 0;
    phone.step();
    // Key 8 does not depend on start; the other six do.
    EXPECT_EQ(declared_codes(phone.w()), std::vector<int>{8});

    GameWorld desk(stage_on(PlatformType::windows));
    ensure(desk, "control_controller");
    desk.g().start = 1;
    desk.step();
    EXPECT_TRUE(desk.w().input().virtual_keys().empty());
}

TEST(MatchTouchKeys, ATouchHoldsTheKeyUntilTheKeyStopsExisting) {
    GameWorld gw(stage_on(PlatformType::android));
    ensure(gw, "control_controller");
    gw.g().start = 1;
    gw.step();  // the keys are declared in this frame's Draw GUI
    // Finger 3 lands at (946, 260), 10 px inside the corner of key 90 at (936, 250).
    gw.touch_down(3, 1136 - 200 + 10, 260);
    gw.step();
    EXPECT_TRUE(gw.w().input().pressed(90));
    EXPECT_TRUE(gw.w().input().held(90));
    gw.step();
    EXPECT_TRUE(gw.w().input().held(90));
    // The press lasts a single step, while the hold goes on as long as the finger stays down on a
    // declared key.
    EXPECT_FALSE(gw.w().input().pressed(90));

    gw.g().start = 0;  // the fight keys are not drawn in this frame...
    gw.step();
    gw.step();  // ...so from the next step on the finger holds nothing
    EXPECT_FALSE(gw.w().input().held(90));
    // The finger itself is still tracked as down; just its link to the key is gone.
    EXPECT_TRUE(gw.w().input().touch_held(3));
}

TEST(MatchTouchKeys, PauseKeySendsTheBackKey) {
    GameWorld gw(stage_on(PlatformType::ios));
    ensure(gw, "control_controller");
    // A first step is needed so that the key exists before the finger comes down. Leaving start
    // alone is fine, since key 8 is declared even at 0.
    gw.step();
    // The touch is at (528, 40), 5 px inside the key's corner at (523, 35).
    gw.touch_down(0, 1136 / 2.0 - 45 + 5, 40);
    gw.step();
    EXPECT_TRUE(gw.w().input().pressed(8));
}

}  // namespace
