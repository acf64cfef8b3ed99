#include "engine/world.h"
#include "game/game.h"
#include "match/camera.h"
#include "match/control_controller.h"
#include "match/screen_controller.h"

namespace game {

// The match frame's controllers (the match controller itself is registered with the core).
void install_match(eng::World& w) {
    w.define({.name = "screen_controller",
              .persistent = true,
              .never_deactivated = true,
              .make = [] { return std::make_unique<ScreenController>(); }});
    w.define({.name = "camera", .make = [] { return std::make_unique<Camera>(); }});
    // The HUD covers every instance of the stage: bars and portraits stay readable over the
    // fighters, their effects, the tint and the dimming.
    w.define({.name = "control_controller", .depth = -1000,
              .make = [] { return std::make_unique<ControlController>(); }});
}

}  // namespace game
