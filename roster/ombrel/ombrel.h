#pragma once
// ombrel: the fighter of the ground strike and the quake, on both sides of a fight.
//
// Her fighter types are the shared frame with her data (ombrel.cpp). Her four specials
// (a ground strike, a rush, a quake under the opponent and a self-heal) and her three
// ground-quake effects are her only code (ombrel_moves.cpp).
namespace eng {
class World;
}

namespace game {

struct Character;

// Her character data: poses, combo, sounds and the computer side's variation points.
const Character& ombrel_character();
// Registers her phase table and defines her effect types of both sides.
void install_ombrel_specials(eng::World& w);
// Both of the above, then her two fighter types (`ombrel`, `ombrel_AI`).
void install_ombrel(eng::World& w);

}  // namespace game
