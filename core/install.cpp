#include "core/combat/hooks.h"
#include "engine/world.h"
#include "game/game.h"

namespace game {

void install_core(eng::World& w) { install_combat(w); }

}  // namespace game
