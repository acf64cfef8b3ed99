#pragma once
// Which rooms are menus: the screen controller sizes the stage view only outside them.
#include <string>

namespace game {

// The eight menu rooms; every other room is a stage room.
bool is_menu_room(const std::string& room);

}  // namespace game
