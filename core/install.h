#pragma once
// The core's part of the game's installing.
namespace eng {
class World;
}

namespace game {

// Defines the stage types, the fighter parents, the hitboxes, the clones, the shared
// effects and tavrin, the model character, with its specials.
void install_core(eng::World& w);

}  // namespace game
