// The fight types: the six hitbox types and the clones with their dust and smoke.
#include "core/clone.h"
#include "core/combat/hitbox.h"
#include "core/combat/hooks.h"

namespace game {

void install_combat(eng::World& w) {
    install_hitboxes(w);
    install_clones(w);
}

}  // namespace game
