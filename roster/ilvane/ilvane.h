#pragma once
// ilvane: the paper fighter. Both fighter types (ilvane, ilvane_AI) are the shared frame
// with ilvane's data; its walk and run leave paper leaves instead of dust, its victory
// releases a paper bird, and its four specials (the paper spear, the rush, the paper
// shuriken and the paper dance) with their effect objects are its own code.
namespace eng {
class World;
}

namespace game {

struct Character;
class Fighter;

// ilvane's per-character data (poses, sounds, combo, trails, variation points).
const Character& ilvane_character();
// Defines the effect objects of both sides, registers the specials, then both fighter types.
void install_ilvane(eng::World& w);
// The phase table of the four specials (ilvane_moves.cpp).
void install_ilvane_specials();
// The leaves, the bird and the effect objects of the specials, both sides (ilvane_effects.cpp).
void install_ilvane_effects(eng::World& w);
// Sets the launch flag of every thrown spear of the fighter's side.
void launch_thrown_spears(Fighter& f);

}  // namespace game
