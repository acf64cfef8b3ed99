#pragma once
// The match frame's part of the game's installing.
#include <string>
#include <vector>

namespace eng {
class World;
}

namespace game {

// Defines the match controller, the screen controller, the camera and the HUD, whose
// portraits are the frames of the character keys in `portrait_order` (the roster's order).
void install_match(eng::World& w, const std::vector<std::string>& portrait_order);

}  // namespace game
