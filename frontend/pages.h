#pragma once
// The text pages: the move list of the player's character and the credits.
#include <string>
#include <vector>

namespace game::frontend {

// The move list's lines for a character key, top to bottom ("Name: DOWN + LEFT + A "); empty
// for a key that names no character.
std::vector<std::string> move_list_lines(const std::string& key);

// The credits page, top to bottom (the last line is empty).
const std::vector<std::string>& credits_lines();

}  // namespace game::frontend
