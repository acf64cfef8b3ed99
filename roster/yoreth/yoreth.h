#pragma once
// yoreth: the push wave, the pull, the white-out and the summon chain. Both fighter types
// (yoreth, yoreth_AI) are the shared frame with yoreth's data; the specials and the twelve
// effect objects of each side are yoreth's own code.
namespace eng {
class World;
}

namespace game {

struct Character;

// yoreth's per-character data (poses, sounds, combo, hurt voices, variation points).
const Character& yoreth_character();
// Registers the specials, defines the effect objects of both sides, then both fighter types.
void install_yoreth(eng::World& w);
// The phase table of the four specials (yoreth_moves.cpp).
void install_yoreth_specials();
// The effect objects of both sides (yoreth_effects.cpp).
void install_yoreth_effects(eng::World& w);

}  // namespace game
