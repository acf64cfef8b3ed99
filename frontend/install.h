#pragma once
// The front end's part of the game's installing.
namespace eng {
class World;
}

namespace game {

// Defines the front end: the splash, the menus, character and stage select, the pause
// mechanism, the move list and the credits.
void install_frontend(eng::World& w);

}  // namespace game
