/*
 * Resets the shared menu-list values, then has each front-end screen in turn register its object
 * types, and the splash its room code, with the given world.
 */
#include "frontend/install.h"

#include "engine/world.h"
#include "frontend/menu_globals.h"
#include "frontend/screens.h"

namespace game {

void install_frontend(eng::World& w) {
    frontend::reset_menu_globals();
    frontend::install_splash(w);
    frontend::install_main_menu(w);
    frontend::install_play_menu(w);
    frontend::install_character_select(w);
    frontend::install_stage_select(w);
    frontend::install_pause(w);
    frontend::install_move_list(w);
    frontend::install_credits(w);
}

}  // namespace game
