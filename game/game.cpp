#include "game/game.h"

#include <algorithm>

#include "ai/ai.h"
#include "engine/world.h"
#include "game/asset_names.h"

namespace game {

const std::vector<std::string>& roster_keys() {
    static const std::vector<std::string> keys = {"tavrin", "kelmor", "ombrel", "wenlo",  "bruvik",
                                                  "drumel", "yoreth", "feskar", "ilvane", "sorvel",
                                                  "qorran", "jeskel", "hadrel", "plovin", "zevrin"};
    return keys;
}

int roster_index(const std::string& key) {
    const auto& k = roster_keys();
    auto it = std::find(k.begin(), k.end(), key);
    return it == k.end() ? -1 : static_cast<int>(it - k.begin());
}

bool character_ready(const eng::World& w, const std::string& key) {
    return w.find_type(key) != eng::kNone && w.find_type(key + "_AI") != eng::kNone;
}

bool is_menu_room(const std::string& room) {
    static const char* const menus[] = {"rm_splash_screen", "rm_main_menu", "rm_play_menu", "rm_character_select",
                                        "rm_select_stage",  "rm_pause",     "rm_move_list", "rm_credits"};
    return std::any_of(std::begin(menus), std::end(menus), [&](const char* m) { return room == m; });
}

void install(eng::World& w) {
    install_ai();
    install_core(w);
    install_match(w);
    install_roster(w);
    install_frontend(w);
}

GameFiles game_files(const std::string& dir) { return {dir + "/manifest.txt", {dir + "/rooms_menu.txt", dir + "/rooms_stage.txt"}}; }

std::string load_game(eng::World& w, const std::string& dir) {
    const GameFiles files = game_files(dir);
    if (auto e = w.assets().load_manifest(files.manifest); !e.empty()) return e;
    for (const auto& f : files.rooms)
        if (auto e = w.load_rooms(f); !e.empty()) return e;
    // Before install(), whose room code is set on rooms by their names.
    if (auto e = missing_rooms(w, files.rooms); !e.empty()) return e;
    install(w);
    return missing_assets(w, files.manifest);
}

}  // namespace game
