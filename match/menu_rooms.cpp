/*
 * Looks a room name up in a fixed list by exact match; a new menu left out of it would get the
 * stage view.
 */
#include "match/menu_rooms.h"

#include <algorithm>
#include <iterator>

namespace game {

bool is_menu_room(const std::string& room) {
    static const char* const menus[] = {"rm_splash_screen", "rm_main_menu", "rm_play_menu", "rm_character_select",
                                        "rm_select_stage",  "rm_pause",     "rm_move_list", "rm_credits"};
    return std::any_of(std::begin(menus), std::end(menus), [&](const char* m) { return room == m; });
}

}  // namespace game
