#include "core/character.h"
#include "core/combat/hooks.h"
#include "core/effects.h"
#include "engine/world.h"
#include "game/game.h"
#include "match/game_controller.h"

namespace game {

void install_fighter_parents(eng::World& w);
void install_stage_types(eng::World& w);

void install_core(eng::World& w) {
    install_stage_types(w);
    install_fighter_parents(w);
    install_combat(w);  // after the parents: the clones are children of the clone parents
    install_effects(w);
    install_game_controller(w);
    register_character(w, tavrin_character());
}

}  // namespace game
