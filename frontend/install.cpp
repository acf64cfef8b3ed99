#include "engine/world.h"
#include "game/game.h"

namespace game {

// Placeholder until the front end is built: the pause controller exists and does nothing.
void install_frontend(eng::World& w) {
    w.define({.name = "pause", .make = [] { return std::make_unique<eng::Instance>(); }});
}

}  // namespace game
