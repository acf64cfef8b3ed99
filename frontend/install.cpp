#include "engine/world.h"
#include "game/game.h"

namespace game {

void install_frontend(eng::World& /*w*/) {}

}  // namespace game
