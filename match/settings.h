#pragma once
// Fixed settings of the match frame: the window, the stage view and the ads unit.
//
// They are settings, not rules of the fight: one place to change them, read by the
// screen controller, the camera and the HUD.
#include <string>

#include "engine/display.h"

namespace game {

struct MatchSettings {
    int window_w = eng::kDisplayW;  // window asked for at start-up, px
    int window_h = eng::kDisplayH;
    double stage_view_h = 288;  // height of the stage view, room px
    // Interstitial ad unit the ads extension is initialised with (Android only).
    std::string interstitial_unit = "studio-fighter-interstitial-1";
};

// The settings of the running game (a test may change them before the screen controller exists).
MatchSettings& match_settings();

}  // namespace game
