#include "engine/world.h"
#include "game/game.h"

namespace game {

void install_match(eng::World& /*w*/) {}

}  // namespace game
