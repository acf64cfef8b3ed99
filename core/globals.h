#pragma once
// The fight-wide and display globals shared by the game's subsystems.
//
// The menus set the mode and the character keys; the match controller, the fighters and
// the specials read and write the rest. Menu-list state lives with the front end.
#include <string>

#include "engine/colors.h"
#include "engine/display.h"

namespace game {

struct Globals {
    // Mode and choices, set by the menus (or the runner's --training/--player/--enemy).
    double training = 0;
    std::string player_character;  // "" while none is chosen
    std::string enemy_character;
    double restart = 0;  // 1 = enter the stage room afresh
    double pause = 0;    // 1 = a stage room is frozen behind the pause menu

    // The fight.
    double start = 0;                 // 1 while the fight's touch keys may show
    int color = eng::kBlack;          // dimming colour during specials
    int special_color = eng::kWhite;  // full-room tint colour
    double special_alpha = 0;         // full-room tint strength

    // Display and camera.
    double display_w = eng::kDisplayW, display_h = eng::kDisplayH;
    double aspect_ratio = static_cast<double>(eng::kDisplayW) / eng::kDisplayH;
    double default_x = 0, default_y = 0;
    double shake = 1, incr = 0.5, factor = 0;
    double interLoading = 0;
};

// The one set of globals of the running game.
Globals& G();
// Back to the start-of-run values (a new run, or a test fixture).
void reset_globals();

}  // namespace game
