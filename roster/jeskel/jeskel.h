#pragma once
// jeskel: the teleporting fighter of the flying mark, the orb rush, the aerial orb and the
// seal. Both fighter types (jeskel, jeskel_AI) are the shared frame with jeskel's data; the
// specials and the effect objects of each side are jeskel's own code.
namespace eng {
class World;
}

namespace game {

struct Character;

// jeskel's per-character data (poses, sounds, combo, hurt voices, variation points).
const Character& jeskel_character();
// Registers the specials, defines the effect objects of both sides, then both fighter types.
void install_jeskel(eng::World& w);
// The phase table of the four specials and their effect objects (jeskel_moves.cpp).
void install_jeskel_specials(eng::World& w);

}  // namespace game
