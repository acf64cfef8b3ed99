#pragma once
// drumel: fire breath, side-strike rush, black flames and the illusion that inverts the
// screen. Both fighter types (drumel, drumel_AI) are the shared frame with drumel's data;
// the specials and the four effect objects of each side are drumel's own code.
namespace eng {
class World;
}

namespace game {

struct Character;

// drumel's per-character data (poses, sounds, combo, hurt voices, variation points).
const Character& drumel_character();
// Registers the specials, defines the effect objects of both sides, then both fighter types.
void install_drumel(eng::World& w);
// The specials and effect objects alone (drumel_moves.cpp).
void install_drumel_specials(eng::World& w);

}  // namespace game
