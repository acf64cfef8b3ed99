#pragma once
// The effect objects of bruvik's specials, each written once over the side:
// the dogs of special 1 (player_bruvik_dogs / enemy_bruvik_dogs), the wolf of special 3,
// and the vortex and its damage source of special 4.
#include "core/fighter.h"

namespace eng {
class World;
}

namespace game {

// Defines the four effect kinds of both sides.
void install_bruvik_effects(eng::World& w);

// The kinds, without their side prefix.
inline constexpr const char* kBruvikDogs = "bruvik_dogs";
inline constexpr const char* kBruvikWolf = "bruvik_wolf";
inline constexpr const char* kBruvikYelvor = "bruvik_yelvor";
inline constexpr const char* kBruvikDamage = "bruvik_damage";

// Gap from the wolf's box to the opponent's box within which it is set on its target.
inline double wolf_snap_gap(Side s) { return s == Side::player ? 10 : 40; }

}  // namespace game
