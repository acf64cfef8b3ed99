#pragma once
// zevrin: the wood-and-fire fighter with the spirit armour and the meteor, on both sides
// of a fight. Both fighter types (zevrin, zevrin_AI) are the shared frame with zevrin's
// data; the specials and the effect objects of each side are zevrin's own code.
//
// Its meteor also lays hadrel's damage source (hadrel_vekt_dmg), which install_hadrel
// defines.
namespace eng {
class World;
}

namespace game {

struct Character;

// zevrin's per-character data (poses, sounds, combo, hurt voices, variation points).
const Character& zevrin_character();
// Registers the specials, defines the effect objects of both sides, then both fighter types.
void install_zevrin(eng::World& w);
// The phase table of the four specials (zevrin_moves.cpp).
void install_zevrin_specials();
// The effect objects of both sides (zevrin_effects.cpp): zevrin_brivel,
// zevrin_earth_shake, zevrin_galvorn_1 to zevrin_galvorn_4, zevrin_mulven_fennet_oskren,
// zevrin_mulven_damage, zevrin_meteor and zevrin_meteor_parts.
void install_zevrin_effects(eng::World& w);

}  // namespace game
