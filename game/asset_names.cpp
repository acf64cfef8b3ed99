/*
 * Collects the sprite and sound names the game relies on and reports those the loaded assets lack;
 * room names go through a separate check. missing_rooms compares the names in the code with the
 * world's rooms, so it can run as soon as the room files are loaded. missing_assets goes through
 * asset_names_used, which walks the registered object types, rooms and roster, so it gives a full
 * answer only after install(). Both return an empty string when nothing is missing.
 */
#include "game/asset_names.h"

#include <algorithm>
#include <stdexcept>

#include "core/character.h"
#include "engine/world.h"
#include "roster/roster.h"

namespace game {

namespace {

// The sort has to come first, because std::unique drops only equal neighbours.
void sort_unique(std::vector<std::string>& v) {
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
}

// Expects a line that is not empty, since it looks at the last character. After "uses:", sprites a
// and b and then sound c give "uses: sprites a, b; sound c".
void append_list(std::string& line, const char* one, const char* many, const std::vector<std::string>& names) {
    if (names.empty()) return;
    if (line.back() != ':') line += ";";
    line += std::string(" ") + (names.size() == 1 ? one : many);
    for (size_t i = 0; i < names.size(); ++i) line += (i ? ", " : " ") + names[i];
}

}  // namespace

AssetNames asset_names_used(const eng::World& w) {
    AssetNames n;
    // The room names of the code are checked apart, by missing_rooms, before the game is
    // installed.
    for (const auto& name : asset_names_in_code()) {
        // rfind with position 0 matches only at the start, so it is a prefix test.
        if (name.rfind("spr_", 0) == 0) n.sprites.push_back(name);
        else if (name.rfind("snd_", 0) == 0) n.sounds.push_back(name);
    }
    for (eng::TypeId t = 0; t < w.type_count(); ++t)
        for (const std::string* s : {&w.type_def(t).sprite, &w.type_def(t).mask})
            if (!s->empty()) n.sprites.push_back(*s);
    for (eng::RoomId r = 0; r < w.room_count(); ++r)
        if (!w.room_def(r).backdrop.empty()) n.sprites.push_back(w.room_def(r).backdrop);
    // Characters that share a sound add it more than once; sort_unique removes the repeats below.
    for (const auto& key : roster_keys()) {
        const Character* c = character_ready(w, key) ? find_character(key) : nullptr;
        if (!c) throw std::logic_error("roster character '" + key + "' is not installed");
        for (auto& s : character_sounds(*c)) n.sounds.push_back(std::move(s));
    }
    sort_unique(n.sprites);
    sort_unique(n.sounds);
    return n;
}

std::string missing_rooms(const eng::World& w, const std::vector<std::string>& room_files) {
    std::vector<std::string> missing;
    for (const auto& name : asset_names_in_code())
        if (name.rfind("rm_", 0) == 0 && w.find_room(name) == eng::kNone) missing.push_back(name);
    if (missing.empty()) return "";
    std::string line;
    for (size_t i = 0; i < room_files.size(); ++i) line += (i ? " and " : "") + room_files[i];
    // The verb follows the number of files and the noun the number of rooms: two files and one
    // room give "A and B: lack 1 room".
    line += std::string(room_files.size() == 1 ? ": lacks " : ": lack ") + std::to_string(missing.size()) +
            (missing.size() == 1 ? " room" : " rooms") + " the game enters:";
    for (size_t i = 0; i < missing.size(); ++i) line += (i ? ", " : " ") + missing[i];
    return line;
}

std::string missing_assets(const eng::World& w, const std::string& manifest) {
    const AssetNames used = asset_names_used(w);
    const eng::Assets& a = w.assets();
    AssetNames missing;
    for (const auto& s : used.sprites)
        if (a.find_sprite(s) == eng::kNone) missing.sprites.push_back(s);
    for (const auto& s : used.sounds)
        if (a.find_sound(s) == eng::kNone) missing.sounds.push_back(s);
    const size_t count = missing.sprites.size() + missing.sounds.size();
    if (count == 0) return "";
    std::string line = manifest + ": lacks " + std::to_string(count) + (count == 1 ? " name" : " names") + " the game uses:";
    append_list(line, "sprite", "sprites", missing.sprites);
    append_list(line, "sound", "sounds", missing.sounds);
    return line;
}

}  // namespace game
