#pragma once
// Installs the whole game into a world: every layer's object types, the rooms' code and the
// roster, after the asset manifest and the room files (load_game does all of it).
#include <string>
#include <vector>

namespace eng {
class World;
}

namespace game {

// Defines every object type of the game in the world: each layer's install, in order.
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

}  // namespace game
