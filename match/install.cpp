#include "engine/world.h"
#include "game/game.h"

namespace game {

// Placeholders until the match frame's controllers are built: they exist and do nothing.
void install_match(eng::World& w) {
    auto plain = [] { return std::make_unique<eng::Instance>(); };
    w.define({.name = "screen_controller", .persistent = true, .never_deactivated = true, .make = plain});
    w.define({.name = "camera", .make = plain});
    w.define({.name = "control_controller", .make = plain});
}

}  // namespace game
