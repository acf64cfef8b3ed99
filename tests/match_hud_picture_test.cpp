// What the HUD bars look like on screen: a stage drawn by the software renderer, each bar
// read back pixel by pixel along its middle row. After a loss the part between the real and
// the delayed value shows in the delayed bar's colour; once the delayed bar has fallen the
// lost part is the plain dark track.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/fighter.h"
#include "match/control_controller.h"
#include "match/hud_bars.h"
#include "platform/sdl/font.h"
#include "platform/sdl/sdl_renderer.h"
#include "tests/match_support.h"
#include "tests/support/software_screen.h"

namespace {

using testing_support::GameWorld;

enum class Bar { health, chakra };

// Where a bar lies in display pixels: its left edge and width, and its middle row.
struct Row {
    double left, width;
    int y;
};
Row row_of(eng::World& w, game::Side side, Bar bar) {
    const eng::View& v = w.view();
    const double sx = w.display_w() / v.w, sy = w.display_h() / v.h;
    const bool health = bar == Bar::health, player = side == game::Side::player;
    auto sprite = [&](const char* name) -> const eng::Sprite& { return w.assets().sprite_at(w.assets().sprite(name)); };
    const eng::Sprite& bar_sprite = sprite(player ? (health ? "spr_player_health_full" : "spr_player_chakra_full")
                                                  : (health ? "spr_enemy_health_full" : "spr_enemy_chakra_full"));
    const double bw = bar_sprite.width, bh = bar_sprite.height;
    // The HUD's places in the view, as the control controller lays them out.
    const double left = player ? sprite("spr_player_number").width + (health ? 12.1 : 21.5) : v.w - (bw + (health ? 29.9 : 39));
    const double top = health ? 20 : 32.7;
    return Row{left * sx, bw * game::kHudScale * sx, static_cast<int>((top + bh * game::kHudScale / 2) * sy)};
}

// A training stage (the computer stands still) drawn onto a display-sized surface.
class HudPicture : public ::testing::Test {
protected:
    void SetUp() override {
        auto s = match_test::stage_on(eng::PlatformType::windows);
        s.training = 1;
        gw = std::make_unique<GameWorld>(s);
        ASSERT_EQ(font.open("", 16), "");
        surface = SDL_CreateRGBSurfaceWithFormat(0, gw->w().display_w(), gw->w().display_h(), 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(surface, nullptr);
        soft = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(soft, nullptr);
        renderer = std::make_unique<platform::SdlRenderer>(gw->w(), font, testing_support::asset_dir());
        renderer->attach(soft, false, surface);
        gw->w().draw().set_renderer(renderer.get());
        match_test::ensure(*gw, "control_controller");
        gw->step(5);
        ASSERT_NE(fighter(game::Side::player), nullptr);
        ASSERT_NE(fighter(game::Side::enemy), nullptr);
    }
    void TearDown() override {
        if (gw) gw->w().draw().set_renderer(nullptr);
        renderer.reset();
        if (soft) SDL_DestroyRenderer(soft);
        if (surface) SDL_FreeSurface(surface);
    }

    game::Fighter* fighter(game::Side s) {
        return gw->first_as<game::Fighter>(s == game::Side::player ? "player_pa" : "enemy_pa");
    }

    // Steps once and keeps the picture as a PNG beside the test's other files, for a look.
    void draw(const std::string& name) {
        renderer->capture_next(true);
        gw->step();
        EXPECT_EQ(renderer->save_capture(::testing::TempDir() + "hud_" + name + ".png"), "");
    }

    SDL_Color pixel(int x, int y) const {
        Uint8 r, g, b, a;
        SDL_GetRGBA(reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch)[x],
                    surface->format, &r, &g, &b, &a);
        return SDL_Color{r, g, b, a};
    }

    // The pixels of a bar's row between two shares of the bar, counted from its full end
    // (the left end on the player's side, the right end on the computer's), less a margin.
    template <typename Test>
    int count_between(game::Side side, Bar bar, double from, double to, Test test, int* total) {
        const Row r = row_of(gw->w(), side, bar);
        auto x_at = [&](double share) { return side == game::Side::player ? r.left + share * r.width : r.left + (1 - share) * r.width; };
        const double a = std::min(x_at(from), x_at(to)) + 3, b = std::max(x_at(from), x_at(to)) - 3;
        int n = 0;
        *total = 0;
        for (int x = static_cast<int>(a); x < static_cast<int>(b); ++x, ++*total) n += test(pixel(x, r.y));
        return n;
    }

    std::unique_ptr<GameWorld> gw;
    platform::GameFont font;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* soft = nullptr;
    std::unique_ptr<platform::SdlRenderer> renderer;
};

// The delayed bars' red, the fills' green and blue, and the dark empty track.
bool delayed_red(SDL_Color c) { return c.r > 150 && c.g < 100 && c.b < 100; }
bool dark_track(SDL_Color c) { return c.r < 70 && c.g < 70 && c.b < 80; }
bool fill_of(Bar bar, SDL_Color c) { return bar == Bar::health ? c.g > 150 && c.r < 120 : c.b > 150 && c.r < 120; }

double& real_value(game::Fighter& f, Bar b) { return b == Bar::health ? f.hp : f.cha; }
double& delayed_value(game::Fighter& f, Bar b) { return b == Bar::health ? f.hp_damage : f.cha_damage; }
double max_value(const game::Fighter& f, Bar b) { return b == Bar::health ? f.max_hp : f.max_cha; }

// Health and chakra on both sides: right after a loss to 40 % with the delayed bar still at
// 80 %, the lost part is the delayed colour and the rest reads as fill and empty track; once
// the delayed bar has fallen to the real value, no delayed colour is left in the row.
TEST_F(HudPicture, LostPartShowsTheDelayedBarUntilItFalls) {
    struct Case {
        const char* name;
        game::Side side;
        Bar bar;
    };
    const Case cases[] = {{"player_health", game::Side::player, Bar::health},
                          {"player_chakra", game::Side::player, Bar::chakra},
                          {"enemy_health", game::Side::enemy, Bar::health},
                          {"enemy_chakra", game::Side::enemy, Bar::chakra}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::Fighter& f = *fighter(c.side);
        const double max = max_value(f, c.bar);
        real_value(f, c.bar) = 0.4 * max;
        delayed_value(f, c.bar) = 0.8 * max;
        f.dropHealth = f.dropChakra = 0;  // the delayed bar holds, as in the steps after a hit
        draw(std::string(c.name) + "_hit");
        ASSERT_DOUBLE_EQ(real_value(f, c.bar), 0.4 * max);
        ASSERT_DOUBLE_EQ(delayed_value(f, c.bar), 0.8 * max);
        int total = 0;
        EXPECT_EQ(count_between(c.side, c.bar, 0.4, 0.8, delayed_red, &total), total) << "lost part";
        EXPECT_GT(total, 50);
        EXPECT_EQ(count_between(c.side, c.bar, 0, 0.4, [&](SDL_Color p) { return fill_of(c.bar, p); }, &total), total)
            << "filled part";
        EXPECT_EQ(count_between(c.side, c.bar, 0.8, 1, dark_track, &total), total) << "empty part";

        // The delayed bar falls to the real value, as the drop timer lets it.
        (c.bar == Bar::health ? f.dropHealth : f.dropChakra) = 1;
        for (int i = 0; i < 100 && delayed_value(f, c.bar) > real_value(f, c.bar); ++i) gw->step();
        ASSERT_LE(delayed_value(f, c.bar), real_value(f, c.bar));
        draw(std::string(c.name) + "_fallen");
        EXPECT_EQ(count_between(c.side, c.bar, 0.4, 1, delayed_red, &total), 0) << "after the fall";
        EXPECT_EQ(count_between(c.side, c.bar, 0.4, 1, dark_track, &total), total) << "after the fall";

        real_value(f, c.bar) = delayed_value(f, c.bar) = max;
        f.dropHealth = f.dropChakra = 0;
    }
}

// ------------------------------------------------------------------ full bars

bool frame_colour(SDL_Color c) {  // the frames' dark ink and gold
    const int mx = std::max({c.r, c.g, c.b}), mn = std::min({c.r, c.g, c.b});
    return mx < 40 || (c.r > 180 && c.g > 160 && c.b < 140 && mx - mn > 70);
}
bool full_fill(Bar bar, SDL_Color c) {
    return bar == Bar::health ? c.g > 150 && c.r < 100 && c.b < 120 : c.b > 200 && c.r < 100 && c.g < 170;
}

// Any row of a fill, from its light top to its darker bottom: clearly green or clearly blue.
bool fill_shade(Bar bar, SDL_Color c) {
    return bar == Bar::health ? c.g > 110 && c.g > c.r + 60 && c.g > c.b + 50 : c.b > 150 && c.b > c.r + 60 && c.b > c.g + 40;
}

// A stage at full health and chakra, shown on a display of the given size.
struct FullBarsCase {
    eng::PlatformType platform;
    int w, h;
    const char* name;
};

// Each full bar fills its frame's opening: along its middle row the fill runs from the
// frame's inner edge on one side to the frame's inner edge on the other, and down each of
// several columns from the frame's top edge to its bottom edge, so that the pixel past each
// end of the fill is the frame's, never the stage showing through a gap. The player's and
// the computer's bars, on the desktop and on phone displays of several sizes and shapes, at
// rest and while the camera shakes (the view's size jitters, and the computer's side with it).
TEST(HudFullBars, MeetTheirFramesAlongAllFourEdges) {
    const FullBarsCase cases[] = {
        {eng::PlatformType::windows, 1136, 640, "windows"},    {eng::PlatformType::android, 1136, 640, "android 1136x640"},
        {eng::PlatformType::android, 854, 480, "android 854x480"},     {eng::PlatformType::android, 1280, 720, "android 1280x720"},
        {eng::PlatformType::android, 1600, 720, "android 1600x720"},   {eng::PlatformType::android, 2340, 1080, "android 2340x1080"},
        {eng::PlatformType::android, 2400, 1080, "android 2400x1080"}, {eng::PlatformType::ios, 1136, 640, "ios 1136x640"},
        {eng::PlatformType::ios, 2532, 1170, "ios 2532x1170"},        {eng::PlatformType::ios, 2048, 1536, "ios 2048x1536"},
        {eng::PlatformType::ios, 2732, 2048, "ios 2732x2048"},
    };
    platform::GameFont font;
    ASSERT_EQ(font.open("", 16), "");
    for (const FullBarsCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = match_test::stage_on(c.platform, "rm_verdalis");
        s.training = 1, s.enemy = "zevrin", s.seed = 3;
        s.display_w = c.w, s.display_h = c.h;
        GameWorld gw(s);
        testing_support::SoftwareScreen screen(gw.w(), font, testing_support::asset_dir(), c.w, c.h);
        gw.w().draw().set_renderer(&screen.renderer());
        auto* hud = dynamic_cast<game::ControlController*>(match_test::ensure(gw, "control_controller"));
        ASSERT_NE(hud, nullptr);
        gw.step(5);
        auto* player = gw.first_as<game::Fighter>("player_pa");
        auto* enemy = gw.first_as<game::Fighter>("enemy_pa");
        ASSERT_TRUE(player && enemy);
        auto expect_frame = [&](SDL_Color p, const std::string& what, int x, int y) {
            EXPECT_TRUE(frame_colour(p)) << what << " at (" << x << ", " << y << ") stands " << int(p.r) << "," << int(p.g) << ","
                                         << int(p.b);
        };
        for (int shot = 0; shot < 8; ++shot) {
            enemy->cam_shake = shot > 0;  // the first picture at rest, then shaking
            // The bars alone: on a small phone the fight's touch keys would lie over them.
            gw.g().start = 0;
            gw.step();
            ASSERT_FALSE(hud->fight_keys_shown());
            eng::World& w = gw.w();
            for (const game::Side side : {game::Side::player, game::Side::enemy})
                for (const Bar bar : {Bar::health, Bar::chakra}) {
                    const Row row = row_of(w, side, bar);
                    const int y = row.y, mid = static_cast<int>(row.left + row.width / 2);
                    const std::string what = std::string(side == game::Side::player ? "player " : "computer ") +
                                             (bar == Bar::health ? "health" : "chakra") + " at shot " + std::to_string(shot);
                    ASSERT_TRUE(full_fill(bar, screen.pixel(mid, y))) << what;
                    auto fill = [&](int x, int yy) { return full_fill(bar, screen.pixel(x, yy)); };
                    int l = mid, r = mid;
                    while (l > 0 && fill(l - 1, y)) --l;
                    while (r + 1 < c.w && fill(r + 1, y)) ++r;
                    expect_frame(screen.pixel(l - 1, y), what + ": left of the fill", l - 1, y);
                    expect_frame(screen.pixel(r + 1, y), what + ": right of the fill", r + 1, y);
                    EXPECT_GT(r - l + 1, 0.95 * row.width) << what << ": the fill is short";
                    // Down the bar at a few columns between its ends.
                    for (const double share : {0.05, 0.3, 0.5, 0.7, 0.95}) {
                        const int x = l + static_cast<int>(share * (r - l));
                        int t = y, b = y;
                        auto shade = [&](int yy) { return fill_shade(bar, screen.pixel(x, yy)); };
                        while (t > 0 && shade(t - 1)) --t;
                        while (b + 1 < c.h && shade(b + 1)) ++b;
                        expect_frame(screen.pixel(x, t - 1), what + ": above the fill", x, t - 1);
                        expect_frame(screen.pixel(x, b + 1), what + ": below the fill", x, b + 1);
                    }
                }
        }
        gw.w().draw().set_renderer(nullptr);
    }
}

// ------------------------------------------------------------------ bars under the touch keys

// On a small phone (854 x 480) the up key lies over the right half of the player's bars.
// The player's health at 100 %, 75 % and 50 % reads under it: along the bar's middle row
// under the key the fill ends where the value says and the empty track beyond is told
// apart from it, and the key's rim and arrow still stand out bright over the stage.
TEST(HudUnderTouchKeys, PlayerHealthReadsUnderTheUpKey) {
    auto s = match_test::stage_on(eng::PlatformType::android, "rm_verdalis");
    s.training = 1, s.enemy = "zevrin", s.seed = 3;
    s.display_w = 854, s.display_h = 480;
    GameWorld gw(s);
    platform::GameFont font;
    ASSERT_EQ(font.open("", 16), "");
    testing_support::SoftwareScreen screen(gw.w(), font, testing_support::asset_dir(), 854, 480);
    gw.w().draw().set_renderer(&screen.renderer());
    match_test::ensure(gw, "control_controller");
    gw.step(5);
    auto* player = gw.first_as<game::Fighter>("player_pa");
    ASSERT_NE(player, nullptr);
    const Row row = row_of(gw.w(), game::Side::player, Bar::health);
    // The up key's rectangle on this display: 1.8 times its sprite, at (190, H / 2 - 210).
    const eng::Sprite& up = gw.w().assets().sprite_at(gw.w().assets().sprite("spr_up"));
    const int kx1 = 190, ky1 = 480 / 2 - 210, kx2 = kx1 + static_cast<int>(up.width * 1.8), ky2 = ky1 + static_cast<int>(up.height * 1.8);
    ASSERT_TRUE(row.y > ky1 && row.y < ky2 && row.left < kx1 && row.left + row.width > kx1 + 20) << "the key lies over the bar";
    // Under the key's body: past its rim's rounded corner, short of the bar's end.
    const int x1 = kx1 + static_cast<int>(up.width * 0.2 * 1.8) + 2, x2 = static_cast<int>(row.left + row.width) - 3;
    auto greenness = [](SDL_Color c) { return static_cast<int>(c.g) - std::max(c.r, c.b); };
    std::vector<std::vector<int>> rows;
    for (const double share : {1.0, 0.75, 0.5}) {
        player->hp = player->hp_damage = share * player->max_hp;
        gw.step();
        ASSERT_DOUBLE_EQ(player->hp, share * player->max_hp);
        std::vector<int> g;
        for (int x = x1; x < x2; ++x) g.push_back(greenness(screen.pixel(x, row.y)));
        rows.push_back(g);
    }
    const double end75 = row.left + 0.75 * row.width;
    for (int x = x1; x < x2; ++x) {
        SCOPED_TRACE(::testing::Message() << "x " << x);
        const size_t i = static_cast<size_t>(x - x1);
        // Full: green all along. At 75 %: green before its end, the track after. At 50 %
        // (whose end lies left of the key): the track all along.
        EXPECT_GT(rows[0][i], 90) << "full bar under the key";
        if (x < end75 - 2) {
            EXPECT_GT(rows[1][i], 90) << "75 % bar before its end";
        }
        if (x > end75 + 2) {
            EXPECT_LT(rows[1][i], 25) << "75 % bar past its end";
        }
        EXPECT_LT(rows[2][i], 25) << "50 % bar under the key";
        if (x < end75 - 2 || x > end75 + 2) {
            EXPECT_GT(std::abs(rows[0][i] - rows[2][i]), 80);
        }
    }
    // The key stays plainly visible: its arrow's middle and its rim's left side over the
    // stage, below the HUD, stand out bright.
    auto bright = [](SDL_Color c) { return std::min({c.r, c.g, c.b}) > 170; };
    EXPECT_TRUE(bright(screen.pixel((kx1 + kx2) / 2, (ky1 + ky2) / 2 + 8))) << "the arrow";
    int rim = 0;
    for (int y = ky1 + 60; y < ky2 - 20; ++y)
        for (int x = kx1; x < kx1 + 8; ++x) rim += bright(screen.pixel(x, y));
    EXPECT_GT(rim, (ky2 - 20 - ky1 - 60)) << "the rim";
    screen.renderer().capture_next(true);
    gw.step();
    EXPECT_EQ(screen.renderer().save_capture(::testing::TempDir() + "hud_under_up_key.png"), "");
    gw.w().draw().set_renderer(nullptr);
}

}  // namespace
