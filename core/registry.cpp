// The registry of fighter types by name, and the parents of both sides.
#include <map>
#include <stdexcept>

#include "core/character.h"
#include "core/fighter.h"
#include "engine/world.h"

namespace game {

std::string fighter_type_name(const std::string& key) { return key; }
std::string ai_fighter_type_name(const std::string& key) { return key + "_AI"; }
std::string clone_type_name(const std::string& clone) { return clone; }
std::string fighter_sprite_name(const std::string& key) { return "spr_" + key; }

namespace {

std::map<std::string, const Character*>& characters() {
    static std::map<std::string, const Character*> table;
    return table;
}

// Every sound a character names must exist before a fight can use it.
void check_assets(eng::World& w, const Character& c) {
    eng::Assets& a = w.assets();
    auto need = [&](const std::string& s) {
        if (!s.empty()) (void)a.sound(s);
    };
    (void)a.sprite(fighter_sprite_name(c.key));
    for (const auto& s : c.combo_snd) need(s);
    need(c.charge_voice);
    need(c.intro_voice);
    need(c.victory_voice);
    need(c.standup_voice);
    for (const auto& h : c.hits)
        for (const auto& s : h.sounds) need(s);
    for (const auto& s : c.hurt_voices) need(s);
    for (const auto& s : c.knockdown_voices) need(s);
}

}  // namespace

// The fighters are drawn at depth -5 until their first swing or hit changes it.
constexpr double kFighterDepth = -5;

void register_character(eng::World& w, const Character& c) {
    if (c.key.empty()) throw std::runtime_error("a character needs a key");
    check_assets(w, c);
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

const Character* find_character(const std::string& key) {
    auto it = characters().find(key);
    return it == characters().end() ? nullptr : it->second;
}

// Parents of both sides (never instantiated) and their clone parents.
void install_fighter_parents(eng::World& w) {
    w.define({.name = "player_pa",
              .collisions = {"wall", "enemy_special_hitbox", "enemy_fall_hitbox", "enemy_hitbox"}});
    w.define({.name = "enemy_pa",
              .collisions = {"wall", "player_special_hitbox", "player_fall_hitbox", "player_hitbox"}});
    w.define({.name = "player_clone_pa"});
    w.define({.name = "enemy_clone_pa"});
}

}  // namespace game
