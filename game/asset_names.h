#pragma once
// The sprite, sound and room names the game uses, gathered so that an assets folder that
// lacks any is refused at start, every missing name listed, rather than failing at the
// name's first use in the middle of a fight (or at the first pause).
//
// There is no list kept by hand. The names come from where the game uses them: those
// written in its code are collected from its sources when it is built (see
// scripts/asset_names.cmake), and those its data builds (a fighter's sheet "spr_" + key,
// its numbered voices, an effect's sheet) are read from what install() registered.
#include <string>
#include <vector>

namespace eng {
class World;
}

namespace game {

// Every "spr_...", "snd_..." and "rm_..." name written in the game's code, sorted.
const std::vector<std::string>& asset_names_in_code();

struct AssetNames {
    std::vector<std::string> sprites, sounds;  // sorted, each once
};
// The names the installed game uses: those of its code, the sprites and masks of every
// object type, the rooms' backdrops and the sounds of every roster character. A roster key
// whose character the world lacks (character_ready) throws std::logic_error naming it.
AssetNames asset_names_used(const eng::World& w);
// The rooms the game can enter that the room files lack (every room the game goes to is
// named in its code): "" when none, else one line "ROOM FILES: lack N rooms the game
// enters: ..." listing every one. Needs only the room files loaded, not the game installed.
std::string missing_rooms(const eng::World& w, const std::vector<std::string>& room_files);
// The names of asset_names_used() the world's assets lack: "" when none, else one line
// "MANIFEST: lacks N names the game uses: sprites ...; sounds ..." listing every one.
std::string missing_assets(const eng::World& w, const std::string& manifest);

}  // namespace game
