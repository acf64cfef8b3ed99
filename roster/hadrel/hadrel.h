#pragma once
// hadrel: the clay fighter of explosions, homing clay figures and the self-detonation.
// Both fighter types (hadrel, hadrel_AI) are the shared frame with hadrel's data; the
// specials and the effect objects of each side are hadrel's own code.
//
// Two of its effect kinds are also made by other characters' specials: the explosion
// hadrel_explosion_2 and the damage source hadrel_vekt_dmg (player_/enemy_ twins). They
// are defined by install_hadrel, so any fighter may create them once the roster is in.
namespace eng {
class World;
}

namespace game {

struct Character;

// hadrel's per-character data (poses, sounds, combo, hurt voices, variation points).
const Character& hadrel_character();
// Registers the specials, defines the effect objects of both sides, then both fighter types.
void install_hadrel(eng::World& w);
// The phase table of the four specials (hadrel_moves.cpp).
void install_hadrel_specials();
// The effect objects of both sides (hadrel_effects.cpp): hadrel_explosion, hadrel_smoke,
// hadrel_tolm, hadrel_tolm_eagle, hadrel_vekt, hadrel_vekt_dmg, hadrel_explosion_2.
void install_hadrel_effects(eng::World& w);

}  // namespace game
