#pragma once
// The roster: one list of the characters, in the order of character select, from which
// the keys, their indexes and the installing of the characters all come.
#include <string>
#include <vector>

namespace eng {
class World;
}

namespace game {

// The character keys in roster order (character select, HUD portraits).
const std::vector<std::string>& roster_keys();
// Roster index of a key, -1 when it is not a roster key.
int roster_index(const std::string& key);
// Defines the fighter types, specials and effects of every character of the list, in
// roster order (tavrin, the model character, is the core's: install_core defines it).
void install_roster(eng::World& w);

}  // namespace game
