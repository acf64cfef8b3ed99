// The fighter record: side names, the flag store, sounds, the opponent and the trace.
#include "core/fighter.h"

#include <stdexcept>

#include "core/character.h"
#include "engine/json.h"
#include "engine/world.h"

namespace game {

// Both tables are function-local statics, built once on first use, so the returned reference and
// its strings stay valid for the rest of the run. The values are positional and must follow the
// member order of SideNames; every member is a const char*, so two swapped entries would still
// compile.
const SideNames& side_names(Side s) {
    static const SideNames player{"player",           "player_pa",         "player_clone_pa",
                                  "player_health_and_chakra", "player_hp", "max_player_hp",
                                  "player_hp_damage", "player_cha",        "max_player_cha",
                                  "player_cha_damage"};
    static const SideNames enemy{"enemy",           "enemy_pa",         "enemy_clone_pa",
                                 "enemy_health_and_chakra", "enemy_hp", "max_enemy_hp",
                                 "enemy_hp_damage", "enemy_cha",        "max_enemy_cha",
                                 "enemy_cha_damage"};
    return s == Side::player ? player : enemy;
}

// With Side::enemy and "smoke" this gives "enemy_smoke". install_effects registers its types under
// names built here, so a lookup has to use the same kind text to find them.
std::string side_type(Side s, const std::string& kind) { return std::string(side_names(s).prefix) + "_" + kind; }

// ---------------------------------------------------------------- flag store

int FlagStore::declare(const std::string& name, double initial) {
    // Looking first keeps names unique. A repeated declare therefore resets the value but leaves
    // the slot and the trace position as they were.
    int slot = find(name);
    if (slot < 0) {
        // Both vectors grow together, so one index serves name and value. With two names stored, a
        // third lands in slot 2, which is size() - 1 after the push.
        names_.push_back(name);
        values_.push_back(initial);
        return size() - 1;
    }
    values_[static_cast<size_t>(slot)] = initial;
    return slot;
}

int FlagStore::find(const std::string& name) const {
    // Linear scan by text. Entries are never removed or reordered, so a slot found once stays
    // right and can be kept for operator[] instead of searching again.
    for (size_t i = 0; i < names_.size(); ++i)
        if (names_[i] == name) return static_cast<int>(i);
    return -1;
}

// The reference points into values_. Declaring a new name may reallocate that vector and leave the
// reference dangling, so keep the slot, not the reference, across a declare.
double& FlagStore::at(const std::string& name) {
    const int slot = find(name);
    // The test has to come before the cast: -1 turned into size_t would index far past the end.
    if (slot < 0) throw std::runtime_error("fighter has no field named " + name);
    return values_[static_cast<size_t>(slot)];
}

double FlagStore::at(const std::string& name) const {
    const int slot = find(name);
    if (slot < 0) throw std::runtime_error("fighter has no field named " + name);
    return values_[static_cast<size_t>(slot)];
}

void FlagStore::write(eng::JsonWriter& j) const {
    for (size_t i = 0; i < names_.size(); ++i) j.field(names_[i], values_[i]);
}

// ---------------------------------------------------------------- fighter

Fighter::Fighter(Side s, const Character& c) : side(s), ch(c) {}

// The cast is unchecked and relies on ids_.opponent naming a type whose instances are all
// Fighters.
Fighter* Fighter::opponent() const {
    return static_cast<Fighter*>(world().first(ids_.opponent));
}

void Fighter::play(const std::string& sound) const {
    auto& w = world();
    w.sound().play(w.assets().sound(sound));
}

bool Fighter::playing(const std::string& sound) const {
    auto& w = world();
    return w.sound().is_playing(w.assets().sound(sound));
}

// The test goes by sound, not by who started it, so the same sound started by the other fighter
// also holds this one back.
void Fighter::play_once(const std::string& sound) const {
    if (!playing(sound)) play(sound);
}

void Fighter::stop_sound(const std::string& sound) const {
    auto& w = world();
    w.sound().stop(w.assets().sound(sound));
}

void Fighter::write_fields(eng::JsonWriter& j) const {
    const auto& a = world().assets();
    // An unset sound is written as an empty string, because kNone is no valid id to look up.
    auto sound_name = [&](eng::SoundId sid) { return sid == eng::kNone ? std::string() : a.sound_at(sid).name; };
    j.field("hp", hp);
    j.field("max_hp", max_hp);
    j.field("hp_damage", hp_damage);
    j.field("cha", cha);
    j.field("max_cha", max_cha);
    j.field("cha_damage", cha_damage);
    j.field("sprite", sprite_key);
    j.field("combo_snd_1", sound_name(combo_snd_1));
    j.field("combo_snd_2", sound_name(combo_snd_2));
    j.field("combo_snd_3", sound_name(combo_snd_3));
    j.field("snd", snd);
    j.field("snd_jmp", snd_jmp);
    j.field("dropHealth", dropHealth);
    j.field("dropChakra", dropChakra);
    j.field("damage", damage);
    j.field("special_damage", special_damage);
    j.field("special_true", special_true);
    j.field("cam_shake", cam_shake);
    j.field("special", special);
    j.field("special_1", special_1);
    j.field("special_2", special_2);
    j.field("special_3", special_3);
    j.field("special_4", special_4);
    // The character's own fields go between special_4 and clone, in declaration order, so the
    // field list differs from character to character.
    flags.write(j);
    j.field("clone", clone);
    j.field("intro", intro);
    if (ch.intro_form == IntroForm::B) j.field("intro_begin", intro_begin);
    j.field("start", start);
    j.field("victory", victory);
    j.field("defeat", defeat);
    j.field("control", control);
    j.field("xspeed", xspeed);
    j.field("yspeed", yspeed);
    j.field("ground", ground);
    j.field("dash", dash);
    j.field("block", block);
    j.field("can_att", can_att);
    j.field("can_hurt", can_hurt);
    j.field("fall", fall);
    j.field("standup", standup);
    j.field("max_combo", max_combo);
    j.field("chakra_charge", chakra_charge);
    j.field("hurt", hurt);
    j.field("combo", combo);
    j.field("animation_current", animation_current);
    j.field("animation_start", animation_start);
    j.field("animation_final", animation_final);
    j.field("animation_speed", animation_speed);
    j.field("dir", dir);
    j.field("xpawer", xpawer);
    j.field("ypawer", ypawer);
    j.field("xabs", xabs);
    j.field("yabs", yabs);
    // The decision picks belong to the computer side; a player's record ends at yabs.
    if (side == Side::enemy) {
        j.field("movement", movement);
        j.field("movement_fall", movement_fall);
    }
}

}  // namespace game
