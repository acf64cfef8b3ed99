// The splash screen: two turning eyes wait for a press anywhere, then their overlays zoom up
// to fill the screen and the game goes to the main menu.
#include "engine/world.h"
#include "frontend/screens.h"

namespace game::frontend {

namespace {

constexpr double kTurn = 3;           // degrees per step, clockwise
constexpr double kZoomGrowth = 1.5;   // draw scale per step while zooming
constexpr double kZoomDepthStep = 5;  // the overlay comes to the front as it grows
constexpr double kZoomDone = 50;      // draw scale at which the main menu opens

// An eye that turns.
class SplashEye : public eng::Instance {
public:
    void on_create() override { frame_speed = 0; }
    void on_step() override { angle -= kTurn; }
};

// The eye overlay: turns, and after a press zooms until the main menu opens.
class SplashEyeGoto : public eng::Instance {
public:
    double goto_main_menu = 0;  // 0 waiting, 1 zooming

    void on_create() override {
        frame_speed = 0;
        goto_main_menu = 0;
        xscale = yscale = 0.1;
    }
    void on_global_press() override { goto_main_menu = 1; }
    void on_step() override {
        if (goto_main_menu == 1) {
            xscale += kZoomGrowth;
            yscale += kZoomGrowth;
            depth -= kZoomDepthStep;
        }
        angle -= kTurn;
        if (xscale > kZoomDone) go_to("rm_main_menu");
    }
    void write_fields(eng::JsonWriter& j) const override { j.field("goto_main_menu", goto_main_menu); }
};

// The picture at the room centre.
class SplashPicture : public eng::Instance {
public:
    void on_create() override { frame_speed = 0; }
};

// The builder placed in the room: moves to the centre and lays out the pictures.
class SplashBuilder : public eng::Instance {
public:
    void on_create() override {
        frame_speed = 0;
        auto& w = world();
        const double cx = w.room_width() / 2, cy = w.room_height() / 2;
        x = cx, y = cy;
        const double left = cx - 172.5, right = cx + 177.3, eye_y = cy - 20.3;
        w.create("splash_eye", left, eye_y);
        w.create("splash_eye", right, eye_y);
        w.create("splash_eye_goto", left, eye_y);
        w.create("splash_eye_goto", right, eye_y);
        w.create("splash_eye_up", cx, cy);
    }
};

}  // namespace

void install_splash(eng::World& w) {
    w.define({.name = "splash_eye_down",
              .sprite = "spr_splash_eye_down",
              .depth = 30,
              .make = [] { return std::make_unique<SplashBuilder>(); }});
    w.define({.name = "splash_eye", .sprite = "spr_splash_eye", .depth = 20, .make = [] { return std::make_unique<SplashEye>(); }});
    w.define({.name = "splash_eye_goto",
              .sprite = "spr_splash_eye_goto",
              .depth = 0,
              .make = [] { return std::make_unique<SplashEyeGoto>(); }});
    w.define({.name = "splash_eye_up", .sprite = "spr_splash_eye_up", .depth = 10, .make = [] { return std::make_unique<SplashPicture>(); }});
    // After the room's instances exist, an interstitial is shown if one is ready.
    w.set_room_code("rm_splash_screen", [] { show_ad_if_ready(); });
}

}  // namespace game::frontend
