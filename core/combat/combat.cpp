// The fight types: the six hitbox types, the clones with their dust and smoke, and the
// model character's specials.
#include "core/clone.h"
#include "core/combat/hitbox.h"
#include "core/combat/hooks.h"
#include "core/tavrin/tavrin_moves.h"

namespace game {

void install_combat(eng::World& w) {
    install_hitboxes(w);
    install_clones(w);
    install_tavrin_specials(w);
}

}  // namespace game
