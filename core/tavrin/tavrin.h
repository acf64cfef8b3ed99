#pragma once
// tavrin, the model character: its data hold the template values of every pose, sound and
// table, and its clone (core/clone.cpp) swings its combo.
namespace game {

struct Character;

const Character& tavrin_character();

}  // namespace game
