#pragma once
// bruvik, the beast-caller: its fighter data on both sides, its four specials (the dog
// ambush, the lightning rush, the lightning wolf and the warp vortex) and their effects.
namespace eng {
class World;
}

namespace game {

struct Character;

// bruvik's Create values, poses, sounds and combo.
const Character& bruvik_character();
// Defines bruvik and bruvik_AI, registers the specials and defines the effect objects.
void install_bruvik(eng::World& w);

}  // namespace game
