#pragma once
// Installs the whole game into a world: every object type, the rooms' code and the
// roster, after the asset manifest and the room files (load_game does all of it).
#include <string>
#include <vector>

namespace eng {
class World;
}

namespace game {

// Defines every object type of the game in the world.
void install(eng::World& w);
// The files of an assets folder that load_game reads.
struct GameFiles {
    std::string manifest;            // DIR/manifest.txt
    std::vector<std::string> rooms;  // DIR/rooms_menu.txt, DIR/rooms_stage.txt
};
GameFiles game_files(const std::string& dir);
// Readies a fresh world for a run: loads DIR/manifest.txt and the room files, installs the
// game, and checks that the assets hold every sprite, sound and room name the game uses.
// Returns "" or one line naming the problem (the file and line, or every missing name).
std::string load_game(eng::World& w, const std::string& dir);

// The 15 character keys in roster order (character select, HUD portraits).
const std::vector<std::string>& roster_keys();
// Roster index of a key, -1 when it is not a roster key.
int roster_index(const std::string& key);
// True when both fighter types of the key are defined in the world.
bool character_ready(const eng::World& w, const std::string& key);

// The eight menu rooms; every other room is a stage room.
bool is_menu_room(const std::string& room);

// Each subsystem's part of install().
void install_core(eng::World& w);
void install_match(eng::World& w);
void install_roster(eng::World& w);
void install_frontend(eng::World& w);

}  // namespace game
