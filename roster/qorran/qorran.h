#pragma once
// qorran: the fist fighter of the spin, the air palm and the palm circle, on both sides.
namespace eng {
class World;
}

namespace game {

struct Character;

// qorran's data: poses of spr_qorran, sounds, voices and variation points.
const Character& qorran_character();

// Defines qorran and qorran_AI, registers their specials and defines the effect objects
// of both sides (player_/enemy_ qorran_earth_shake, qorran_dromble, qorran_dromble_2,
// qorran_air_dust). The palm circle of specials 3 and 4 is sorvel's (install_sorvel).
void install_qorran(eng::World& w);
// The specials and effects alone (install_qorran calls it).
void install_qorran_specials(eng::World& w);

}  // namespace game
