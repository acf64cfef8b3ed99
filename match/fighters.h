#pragma once
// Reaching the two fighters from the match frame's controllers.
//
// During a fight there is one instance of `player_pa` and one of `enemy_pa`; every
// controller reads them through those parent types. Until the match controller has made
// them (or outside the stage rooms) there is none, and these return nullptr.
#include "core/fighter.h"
#include "engine/world.h"

namespace game {

// Type ids of the two fighter parents, kNone while they are not defined.
struct FighterParents {
    eng::TypeId player = eng::kNone;
    eng::TypeId enemy = eng::kNone;

    static FighterParents find(const eng::World& w) { return {w.find_type("player_pa"), w.find_type("enemy_pa")}; }
    Fighter* player_of(const eng::World& w) const { return static_cast<Fighter*>(w.first(player)); }
    Fighter* enemy_of(const eng::World& w) const { return static_cast<Fighter*>(w.first(enemy)); }
};

}  // namespace game
