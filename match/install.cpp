#include "match/install.h"

#include "engine/world.h"
#include "match/camera.h"
#include "match/control_controller.h"
#include "match/game_controller.h"
#include "match/screen_controller.h"

namespace game {

void install_match(eng::World& w, const std::vector<std::string>& portrait_order) {
    install_game_controller(w);
    w.define({.name = "screen_controller",
              .persistent = true,
              .never_deactivated = true,
              .make = [] { return std::make_unique<ScreenController>(); }});
    w.define({.name = "camera", .make = [] { return std::make_unique<Camera>(); }});
    // The HUD covers every instance of the stage: bars and portraits stay readable over the
    // fighters, their effects, the tint and the dimming.
    w.define({.name = "control_controller", .depth = -1000,
              .make = [order = portrait_order] { return std::make_unique<ControlController>(order); }});
}

}  // namespace game
