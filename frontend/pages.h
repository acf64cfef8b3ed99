#pragma once
// The text pages: the move list of the player's character and the credits.
#include <string>
#include <vector>

namespace game::frontend {

// The move list's lines of a registered character, top to bottom ("Name: DOWN + LEFT + A "),
// in its move_list_order; a key that names no character throws std::invalid_argument.
std::vector<std::string> move_list_lines(const std::string& key);

// The credits page, top to bottom (the last line is empty).
const std::vector<std::string>& credits_lines();

}  // namespace game::frontend
