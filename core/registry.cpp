// The registry of fighter types by name, and the parents of both sides.
#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>

#include "core/character.h"
#include "core/combat/specials.h"
#include "core/fighter.h"
#include "engine/world.h"

namespace game {

// The key tavrin gives the type names tavrin and tavrin_AI and the sprite name spr_tavrin.
std::string fighter_type_name(const std::string& key) { return key; }
std::string ai_fighter_type_name(const std::string& key) { return key + "_AI"; }
std::string fighter_sprite_name(const std::string& key) { return "spr_" + key; }

namespace {

// The table is built on first use, so it does not depend on the initialisation order of other
// statics. It holds plain pointers and owns no character.
std::map<std::string, const Character*>& characters() {
    static std::map<std::string, const Character*> table;
    return table;
}

}  // namespace

// Gathers the sound names from all the character's lists. Empty names are skipped but repeats are
// kept: a swing sound used by three hits appears three times.
std::vector<std::string> character_sounds(const Character& c) {
    std::vector<std::string> out;
    auto add = [&](const std::string& s) {
        if (!s.empty()) out.push_back(s);
    };
    for (const auto& s : c.combo_snd) add(s);
    add(c.charge_voice);
    add(c.intro_voice);
    add(c.victory_voice);
    add(c.standup_voice);
    add(c.step_sound);
    for (const auto* hits : {&c.hits, &c.ai_hits})
        for (const auto& h : *hits)
            for (const auto& s : h.sounds) add(s);
    for (const auto& s : c.hurt_voices) add(s);
    for (const auto& s : c.knockdown_voices) add(s);
    return out;
}

// The fighters are drawn at depth -5 until their first swing or hit changes it.
constexpr double kFighterDepth = -5;

// The table and both factories keep a pointer to c, so it must live as long as they do;
// tavrin_character returns a static for this reason. The checks come before the first write, so a
// rejected character leaves nothing registered. Registering a key again replaces its table entry.
void register_character(eng::World& w, const Character& c) {
    if (c.key.empty()) throw std::runtime_error("a character needs a key");
    for (const auto& name : c.special_names)
        if (name.empty()) throw std::runtime_error("character '" + c.key + "' lacks the names of its specials");
    // Sorting a copy checks the contents and leaves the character's own order alone: {0, 2, 1, 3}
    // sorts to {0, 1, 2, 3} and passes, {0, 1, 1, 3} does not.
    std::array<int, 4> order = c.move_list_order;
    std::sort(order.begin(), order.end());
    if (order != std::array<int, 4>{0, 1, 2, 3})
        throw std::runtime_error("character '" + c.key + "': move_list_order must hold the specials 0 to 3 once each");
    characters()[c.key] = &c;
    const Character* cp = &c;
    w.define({.name = fighter_type_name(c.key),
              .parent = "player_pa",
              .sprite = fighter_sprite_name(c.key),
              .depth = kFighterDepth,
              .make = [cp] { return std::make_unique<Fighter>(Side::player, *cp); }});
    w.define({.name = ai_fighter_type_name(c.key),
              .parent = "enemy_pa",
              .sprite = fighter_sprite_name(c.key),
              .depth = kFighterDepth,
              .make = [cp] { return std::make_unique<Fighter>(Side::enemy, *cp); }});
}

// Returns null for a key that was never registered, so callers must check.
const Character* find_character(const std::string& key) {
    auto it = characters().find(key);
    return it == characters().end() ? nullptr : it->second;
}

// Parents of both sides (never instantiated) and their clone parents.
void install_fighter_parents(eng::World& w) {
    // Each parent lists the wall and the hitboxes of the other side, matching the cases
    // Fighter::on_collision handles.
    w.define({.name = "player_pa",
              .collisions = {"wall", "enemy_special_hitbox", "enemy_fall_hitbox", "enemy_hitbox"}});
    w.define({.name = "enemy_pa",
              .collisions = {"wall", "player_special_hitbox", "player_fall_hitbox", "player_hitbox"}});
    w.define({.name = "player_clone_pa"});
    w.define({.name = "enemy_clone_pa"});
}

// Defining the two types is not enough: the specials are registered by a separate call after
// register_character, and until then this returns false.
bool character_ready(const eng::World& w, const std::string& key) {
    return w.find_type(fighter_type_name(key)) != eng::kNone && w.find_type(ai_fighter_type_name(key)) != eng::kNone &&
           has_specials(key);
}

}  // namespace game
