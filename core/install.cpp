#include "engine/world.h"
#include "game/game.h"

namespace game {

void install_core(eng::World& /*w*/) {}

}  // namespace game
