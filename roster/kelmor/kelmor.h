#pragma once
// kelmor: the blade fighter of fire and lightning, on both sides of a fight.
namespace eng {
class World;
}

namespace game {

struct Character;

// kelmor's data: poses of spr_kelmor, sounds, voices and variation points.
const Character& kelmor_character();

// Defines kelmor and kelmor_AI, registers their specials and defines the effect objects
// of both sides (player_/enemy_ kelmor_mulven, kelmor_brelloc, kelmor_daskel, kelmor_light).
void install_kelmor(eng::World& w);
// The specials and effects alone (install_kelmor calls it).
void install_kelmor_specials(eng::World& w);

}  // namespace game
