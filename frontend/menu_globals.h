#pragma once
// The menu-list state shared between a list controller and its buttons.
//
// Each list keeps its touch state, hold time, pitch, fade distance, position and count here so
// that its buttons can read them. Every screen's controllers set their values afresh when the
// screen is built; nothing else outlives a room. The two character lists use the _p (player)
// and _e (opponent) sets.
namespace game::frontend {

// A list's touch state while no finger holds it (1 = pressed, a tap so far; 0 = dragging).
inline constexpr double kTouchIdle = -4;
// Steps a press is held before it turns into a drag.
inline constexpr double kHoldSteps = 5;

struct MenuGlobals {
    // Main, play and pause menus, the stage carousel and the back buttons.
    double click = kTouchIdle;     // touch state: idle, 1 pressed (a tap so far), 0 dragging
    double time = kHoldSteps;      // hold time in steps
    double size = 70;              // pitch: px of touch movement per item
    double visible_distance = 120; // px of offset over which a button fades
    double current = 0;            // item at the list's centre (real)
    double items = 0;              // number of items
    double itemsm = 0;             // stage select's back-button count

    // The player's portraits and preview strip (one shared position).
    double click_p = kTouchIdle, time_p = kHoldSteps, size_p = 185, items_p = 15, current_p = 0;
    double visible_distance_p = 370;          // portraits
    double visible_distance_drowner_p = 100;  // preview pictures

    // The opponent's portraits and preview strip (the portraits' position is their
    // controller's own field; current_e is the strip's).
    double click_e = kTouchIdle, time_e = kHoldSteps, size_e = 185, items_e = 15, current_e = 0;
    double visible_distance_e = 370;
    double visible_distance_drowner_e = 100;
};

// The one set of menu-list values of the running game.
MenuGlobals& M();
void reset_menu_globals();

}  // namespace game::frontend
