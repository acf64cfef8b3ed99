#include "core/install.h"

#include "core/combat/hooks.h"
#include "core/effects.h"
#include "core/tavrin/tavrin.h"
#include "engine/world.h"

namespace game {

void install_fighter_parents(eng::World& w);
void install_stage_types(eng::World& w);

void install_core(eng::World& w) {
    install_stage_types(w);
    install_fighter_parents(w);
    install_combat(w);  // after the parents: the clones are children of the clone parents
    install_effects(w);
    install_tavrin(w);
}

}  // namespace game
