#pragma once
// wenlo: the ink painter whose brush strokes come alive as a splash, a lion, a snake and
// a bird, on both sides of a fight.
namespace eng {
class World;
}

namespace game {

struct Character;

// wenlo's data: poses of spr_wenlo, sounds, voices and variation points.
const Character& wenlo_character();

// Defines wenlo and wenlo_AI, registers their specials and defines the ink effects of
// both sides (player_/enemy_ wenlo_ink_splash, wenlo_ink_splash_2, wenlo_lion,
// wenlo_snake, wenlo_snake_2, wenlo_bird).
void install_wenlo(eng::World& w);
// The specials alone (install_wenlo calls it).
void install_wenlo_specials();
// The ink effects of both sides (install_wenlo calls it).
void install_wenlo_effects(eng::World& w);

}  // namespace game
