#pragma once
// plovin: the shadow fighter of the shadow strike, the blade rush, the shadow bind and the
// shadow gathering. Both fighter types (plovin, plovin_AI) are the shared frame with
// plovin's data; the specials and the effect objects of each side are plovin's own code.
namespace eng {
class World;
}

namespace game {

struct Character;

// plovin's per-character data (poses, sounds, combo, hurt voices, variation points).
const Character& plovin_character();
// Registers the specials, defines the effect objects of both sides, then both fighter types.
void install_plovin(eng::World& w);
// The phase table of the four specials (plovin_moves.cpp).
void install_plovin_specials();
// The effect objects of both sides (plovin_effects.cpp): plovin_shadow_1, plovin_shadow_line,
// plovin_shadow_2, plovin_shadow_3 and plovin_shadow_4. The explosions shadow 4 bursts
// into are hadrel's hadrel_explosion_2.
void install_plovin_effects(eng::World& w);

// The kinds, without their side prefix.
inline constexpr const char* kPlovinShadow1 = "plovin_shadow_1";
inline constexpr const char* kPlovinShadowLine = "plovin_shadow_line";
inline constexpr const char* kPlovinShadow2 = "plovin_shadow_2";
inline constexpr const char* kPlovinShadow3 = "plovin_shadow_3";
inline constexpr const char* kPlovinShadow4 = "plovin_shadow_4";

}  // namespace game
