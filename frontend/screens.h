#pragma once
// The front end's screens: each registers its object types, and the small helpers they share.
#include <string>

namespace eng {
class World;
}

namespace game::frontend {

// Each screen's types.
void install_splash(eng::World& w);
void install_main_menu(eng::World& w);
void install_play_menu(eng::World& w);
void install_character_select(eng::World& w);
void install_stage_select(eng::World& w);
void install_pause(eng::World& w);
void install_move_list(eng::World& w);
void install_credits(eng::World& w);

// Asks for a room change at the end of the step.
void go_to(const std::string& room);
// Shows an interstitial ad when the ads extension has one ready.
void show_ad_if_ready();
// Frame count of a sprite by name.
int frames_of(const std::string& sprite);
// Draws frame `frame` of a sprite by name.
void picture(const std::string& sprite, int frame, double x, double y, double scale = 1);

// The button-creation functions: each fills its list with one button per item.
void main_menu_button_create();
void play_menu_button_create();
void pause_menu_button_create();
void player_character_select_button_create();
void player_character_select_drowner_button_create();
void enemy_character_select_button_create();
void enemy_character_select_drowner_button_create();
void select_stage_button_create();
void character_select_menu_button_create();
void select_stage_menu_button_create();
void move_list_button_create();
void credits_button_create();

}  // namespace game::frontend
