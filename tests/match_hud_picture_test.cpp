// What the HUD bars look like on screen: a stage drawn by the software renderer, each bar
// read back pixel by pixel along its middle row. After a loss the part between the real and
// the delayed value shows in the delayed bar's colour; once the delayed bar has fallen the
// lost part is the plain dark track.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/fighter.h"
#include "match/hud_bars.h"
#include "platform/sdl/font.h"
#include "platform/sdl/sdl_renderer.h"
#include "tests/match_support.h"

namespace {

using testing_support::GameWorld;

enum class Bar { health, chakra };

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

    // Where a bar lies in display pixels: its left edge and width, and its middle row.
    struct Row {
        double left, width;
        int y;
    };
    Row row_of(game::Side side, Bar bar) {
        eng::World& w = gw->w();
        const eng::View& v = w.view();
        const double sx = w.display_w() / v.w, sy = w.display_h() / v.h;
        const bool health = bar == Bar::health;
        auto sprite = [&](const char* name) -> const eng::Sprite& { return w.assets().sprite_at(w.assets().sprite(name)); };
        const eng::Sprite& bar_sprite = sprite(health ? "spr_player_health_full" : "spr_player_chakra_full");
        const double bw = bar_sprite.width, bh = bar_sprite.height;
        // The HUD's places in the view, as the control controller lays them out.
        const double left = side == game::Side::player ? sprite("spr_player_number").width + (health ? 12.1 : 21.5)
                                                       : v.w - (bw + (health ? 29.9 : 39));
        const double top = health ? 20 : 32.7;
        return Row{left * sx, bw * game::kHudScale * sx, static_cast<int>((top + bh * game::kHudScale / 2) * sy)};
    }

    // The pixels of a bar's row between two shares of the bar, counted from its full end
    // (the left end on the player's side, the right end on the computer's), less a margin.
    template <typename Test>
    int count_between(game::Side side, Bar bar, double from, double to, Test test, int* total) {
        const Row r = row_of(side, bar);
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

}  // namespace
