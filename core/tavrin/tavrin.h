#pragma once
// tavrin, the model character, whose values are the Character defaults; its clone
// (core/clone.cpp) swings its combo.
namespace eng {
class World;
}

namespace game {

struct Character;

// tavrin's data: poses of spr_tavrin, sounds, voices and variation points.
const Character& tavrin_character();

// Defines tavrin and tavrin_AI and registers their specials with the effect of special 4
// (core/tavrin/tavrin_moves.h).
void install_tavrin(eng::World& w);

}  // namespace game
