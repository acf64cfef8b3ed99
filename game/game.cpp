/*
 * Brings a world to a playable state in a fixed order: manifest, room files, room check, install,
 * asset check. Each stage returns its error text at once, so later stages run only on a world the
 * earlier ones accepted.
 */
#include "game/game.h"

#include "ai/ai.h"
#include "core/install.h"
#include "engine/world.h"
#include "frontend/install.h"
#include "game/asset_names.h"
#include "match/install.h"
#include "roster/roster.h"

namespace game {

void install(eng::World& w) {
    install_ai();
    install_core(w);
    install_match(w, roster_keys());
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
    // Comes last because the names to check include those install() registered.
    return missing_assets(w, files.manifest);
}

}  // namespace game
