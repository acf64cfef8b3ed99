#include "engine/world.h"
#include "game/game.h"

namespace game {

void install_roster(eng::World& /*w*/) {}

}  // namespace game
