#pragma once
// sorvel: the palm fighter of air bursts, lion fists and the palm circle, on both sides.
namespace eng {
class World;
}

namespace game {

struct Character;
class Fighter;

// sorvel's data: poses of spr_sorvel, sounds, voices and variation points.
const Character& sorvel_character();

// Defines sorvel and sorvel_AI, registers their specials and defines the effect objects
// of both sides (player_/enemy_ sorvel_air_dust, sorvel_lion_1_1 .. sorvel_lion_3_2,
// sorvel_quelt, sorvel_marvosk_1, sorvel_marvosk_2).
void install_sorvel(eng::World& w);
// The specials and effects alone (install_sorvel calls it).
void install_sorvel_specials(eng::World& w);

// The palm circle belongs to a side, not to a move: other characters lay it too.
// Lays the circle of the fighter's side under it at (x, y + 35) unless one exists.
void lay_palm_circle(Fighter& f);
// Removes every palm circle of the fighter's side.
void clear_palm_circles(Fighter& f);

}  // namespace game
