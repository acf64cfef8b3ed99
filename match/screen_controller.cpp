#include "match/screen_controller.h"

#include "core/globals.h"
#include "engine/num.h"
#include "engine/world.h"
#include "match/menu_rooms.h"
#include "match/settings.h"

namespace game {

MatchSettings& match_settings() {
    static MatchSettings settings;
    return settings;
}

void ScreenController::on_create() {
    eng::World& w = world();
    Globals& g = G();
    const MatchSettings& s = match_settings();
    camera_type_ = w.find_type("camera");

    g.display_w = w.display_w();
    g.display_h = w.display_h();
    w.set_window_size(s.window_w, s.window_h);
    if (w.platform() == eng::PlatformType::windows) {
        // On the desktop the game's display is its window.
        g.display_w = s.window_w;
        g.display_h = s.window_h;
    }
    if (w.platform() == eng::PlatformType::android) {
        w.ads().init(s.interstitial_unit);
        w.ads().load_interstitial();
        g.interLoading = 1;
    }
    g.aspect_ratio = g.display_w / g.display_h;
    game_view = 0;
    g.shake = 1;
    g.incr = 0.5;
    g.factor = 0;
}

void ScreenController::on_room_start() { game_view = is_menu_room(world().room_name()) ? 0 : 1; }

void ScreenController::on_step() {
    if (eng::eq(game_view, 1)) size_stage_view();
    if (world().platform() == eng::PlatformType::android) keep_interstitial_loaded();
}

// The stage view: as high as the settings say, as wide as the display's aspect ratio asks,
// shown at its own size, with borders of half its size so that the followed camera stays
// at its centre.
void ScreenController::size_stage_view() {
    Globals& g = G();
    eng::View& v = world().view();
    const double h = match_settings().stage_view_h;
    v.enabled = true;
    v.follow = camera_type_;
    v.h = h;
    v.port_h = h;
    g.default_x = h * g.aspect_ratio;
    g.default_y = h;
    v.w = h * g.aspect_ratio;
    v.port_w = v.w;
    v.hborder = v.w / 2;
    v.vborder = h / 2;
}

void ScreenController::keep_interstitial_loaded() {
    eng::Ads& ads = world().ads();
    Globals& g = G();
    if (ads.interstitial_status() != "Ready" && eng::eq(g.interLoading, 0)) {
        ads.load_interstitial();
        g.interLoading = 1;
    }
}

namespace {
double number_of(const eng::AsyncMap& m, const char* key) {
    auto it = m.find(key);
    if (it == m.end()) return 0;
    if (const double* d = std::get_if<double>(&it->second)) return *d;
    if (const bool* b = std::get_if<bool>(&it->second)) return *b ? 1 : 0;
    return 0;
}
}  // namespace

void ScreenController::on_async(const eng::AsyncMap& answer) {
    auto type_it = answer.find("type");
    if (type_it == answer.end()) return;
    const std::string* kind = std::get_if<std::string>(&type_it->second);
    if (!kind) return;
    const bool loaded = number_of(answer, "loaded") != 0;
    eng::World& w = world();
    if (*kind == "banner_load" && loaded) {
        // Centre the banner on the physical display.
        w.ads().move_banner((w.display_w() - number_of(answer, "width")) / 2,
                            (w.display_h() - number_of(answer, "height")) / 2);
    } else if (*kind == "interstitial_load") {
        // Loaded or failed alike: nothing is loading any more; the next step asks again if needed.
        G().interLoading = 0;
    }
}

}  // namespace game
