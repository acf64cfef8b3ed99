#pragma once
// Touch scripting for the front-end tests: presses, releases and drags of the first touch in
// display pixels (the menu rooms are the display's size, so these are room pixels too).
#include <string>

#include "engine/keys.h"
#include "frontend/menu_globals.h"
#include "tests/support/game_world.h"

namespace frontend_test {

using testing_support::GameWorld;

// Where a menu's centred item rests once it has slid in (room_width / 2, room_height - 140).
inline constexpr double kItemX = 568, kItemY = 500;

inline GameWorld::Setup menu_room(const std::string& room, eng::PlatformType p = eng::PlatformType::windows) {
    GameWorld::Setup s;
    s.room = room;
    s.platform = p;
    return s;
}

// Touch down before the next step, and run it.
inline void press(GameWorld& g, double x, double y) {
    g.touch_down(0, x, y);
    g.step();
}
inline void release(GameWorld& g, double x, double y) {
    g.touch_up(0, x, y);
    g.step();
}
// A press released in the step after it.
inline void tap(GameWorld& g, double x, double y) {
    press(g, x, y);
    release(g, x, y);
}
// A press held past the hold timer, moved to (x2, y2), then released where it stands.
inline void drag(GameWorld& g, double x1, double y1, double x2, double y2) {
    press(g, x1, y1);
    g.step(6);
    g.touch_move(0, x2, y2);
    g.step(2);
    release(g, x2, y2);
}
// Steps until the room is `room` (at most `limit` steps); the number of steps run, or -1.
inline int steps_until_room(GameWorld& g, const std::string& room, int limit = 200) {
    for (int i = 1; i <= limit; ++i) {
        g.step();
        if (g.w().room_name() == room) return i;
    }
    return -1;
}
inline void back_key(GameWorld& g) {
    g.key_down(eng::kKeyBack);
    g.step();
    g.key_up(eng::kKeyBack);
}

inline game::frontend::MenuGlobals& menu() { return game::frontend::M(); }

}  // namespace frontend_test
