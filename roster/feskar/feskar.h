#pragma once
// feskar: the snake fighter with the extending sword, on both sides of a fight.
namespace eng {
class World;
}

namespace game {

struct Character;

// feskar's data: poses of spr_feskar, snake impacts, voices and variation points.
const Character& feskar_character();

// Defines feskar and feskar_AI, registers their specials and defines the effect objects
// of both sides (player_/enemy_ feskar_snake, feskar_sword_1, feskar_sword_2,
// feskar_big_snake_1, feskar_big_snake_2).
void install_feskar(eng::World& w);
// The specials and effects alone (install_feskar calls it).
void install_feskar_specials(eng::World& w);

}  // namespace game
