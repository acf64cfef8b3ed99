/*
 * Holds the fight data of all the characters in one map, built on the first lookup and kept for
 * the rest of the run. Each row is assembled from its arguments, then a few characters get values
 * that differ from the defaults. A lookup returns a reference into the map, and
 * apply_combat_table() copies from that row into a Character.
 */
#include "core/combat/combat_table.h"

#include <map>

#include "core/character.h"

namespace game {

namespace {

// Builds one row. Hurt voices and knock-down voices are the character's own numbered
// voices; `hurts` and `falls` say how many there are.
CombatData row(const std::string& key, std::array<double, 3> dur, std::array<double, 3> ai_dur,
               std::array<std::vector<std::string>, 3> sounds, int hurts, int falls, bool stops_charge,
               bool variant_b, bool timer3_stops) {
    CombatData d;
    d.key = key;
    d.durations = dur;
    d.ai_durations = ai_dur;
    d.hit_sounds = std::move(sounds);
    // Voices are numbered from 1: yoreth, with 2 and 1, gets snd_yoreth_hurt_1, snd_yoreth_hurt_2
    // and snd_yoreth_special_hurt_1. Raising a count therefore needs a sound of the next number.
    for (int i = 1; i <= hurts; ++i) d.hurt_voices.push_back("snd_" + key + "_hurt_" + std::to_string(i));
    for (int i = 1; i <= falls; ++i) d.fall_voices.push_back("snd_" + key + "_special_hurt_" + std::to_string(i));
    if (stops_charge) d.charge_voice = "snd_" + key + "_chakra_charge";
    d.variant_b = variant_b;
    d.ai_input_timer_stops = timer3_stops;
    return d;
}

// The arguments of a row go by position, and the three flags at its end are stops_charge,
// variant_b and timer3_stops. Swapping two of them still compiles, as does swapping the two voice
// counts before them.
std::map<std::string, CombatData> build() {
    const std::string t = "snd_tavrin_combo", k = "snd_kelmor_combo";
    auto v = [](const std::string& key, int n) { return "snd_" + key + "_combo_" + std::to_string(n); };
    std::vector<CombatData> rows = {
        row("tavrin", {7, 12, 18}, {7, 12, 18}, {{{t, v("tavrin", 1)}, {t, v("tavrin", 1)}, {t, v("tavrin", 2)}}}, 3, 2,
            true, false, true),
        row("kelmor", {7, 14, 18}, {7, 14, 18}, {{{k, v("kelmor", 1)}, {k}, {k, v("kelmor", 2)}}}, 3, 2, true, true,
            false),
        row("ombrel", {9, 12, 12}, {9, 12, 12}, {{{t, v("ombrel", 1)}, {t, v("ombrel", 1)}, {t, v("ombrel", 2)}}}, 3, 2,
            true, true, false),
        row("drumel", {7, 12, 18}, {7, 12, 18}, {{{k, v("drumel", 1)}, {t, v("drumel", 1)}, {t, v("drumel", 2)}}}, 3, 2,
            true, false, false),
        row("yoreth", {8, 14, 18}, {8, 14, 18}, {{{t, v("yoreth", 1)}, {k, v("yoreth", 1)}, {t, v("yoreth", 2)}}}, 2, 1,
            false, false, false),
        row("bruvik", {7, 12, 14}, {7, 12, 14}, {{{t, v("bruvik", 1)}, {t, v("bruvik", 2)}, {t, v("bruvik", 3)}}}, 3, 1,
            true, false, false),
        row("wenlo", {8, 12, 18}, {7, 12, 14}, {{{t, v("wenlo", 1)}, {k, v("wenlo", 1)}, {k, v("wenlo", 2)}}}, 3, 1,
            false, false, false),
        row("feskar", {8, 12, 18}, {7, 12, 18},
            {{{t, v("feskar", 1), "snd_snakes"}, {t, v("feskar", 2), "snd_snakes"}, {t, v("feskar", 3), "snd_snakes"}}},
            3, 2, false, false, true),
        row("ilvane", {7, 12, 18}, {7, 12, 18}, {{{t, v("ilvane", 1)}, {t, v("ilvane", 2)}, {t, v("ilvane", 3)}}}, 3, 2,
            false, false, true),
        row("sorvel", {7, 12, 18}, {7, 12, 18}, {{{t, v("sorvel", 1)}, {t, v("sorvel", 2)}, {t, v("sorvel", 3)}}}, 3, 2,
            true, true, true),
        row("qorran", {7, 12, 14}, {7, 12, 14}, {{{t, v("qorran", 1)}, {t, v("qorran", 2)}, {t, v("qorran", 3)}}}, 3, 2,
            true, true, true),
        row("jeskel", {7, 12, 14}, {7, 12, 14}, {{{t, v("jeskel", 1)}, {t, v("jeskel", 2)}, {t, v("jeskel", 3)}}}, 3, 1,
            false, false, true),
        row("hadrel", {7, 12, 14}, {7, 12, 14}, {{{t, v("hadrel", 1)}, {t, v("hadrel", 2)}, {t, v("hadrel", 3)}}}, 3, 1,
            false, false, true),
        row("plovin", {7, 12, 16}, {7, 12, 16}, {{{t, v("plovin", 1)}, {t, v("plovin", 1)}, {t, v("plovin", 2)}}}, 3, 1,
            false, false, true),
        row("zevrin", {7, 12, 16}, {7, 12, 16}, {{{t, v("zevrin", 2)}, {t, v("zevrin", 2)}, {t, v("zevrin", 1)}}}, 3, 1,
            false, false, true),
    };
    std::map<std::string, CombatData> m;
    // Rows are stored by key, so a second row with the same key would replace the first.
    for (auto& r : rows) m[r.key] = r;
    // These settings have no argument in row() and must follow the loop, which would overwrite
    // them. A misspelt key here raises no error: the map would gain a new row of default values
    // under it.
    m["tavrin"].ai_knockdown_ignores_guard = true;
    m["kelmor"].ai_knockdown_ignores_guard = true;
    m["ombrel"].reseed_on_hit = true;
    m["qorran"].block_spark_ahead = 15;
    return m;
}

// Building on first use means that a call made during static initialisation also finds a full
// table.
std::map<std::string, CombatData>& table() {
    static std::map<std::string, CombatData> t = build();
    return t;
}

}  // namespace

// For an unknown key the returned row carries the key tavrin, not the one asked for.
const CombatData& combat_data(const std::string& key) {
    auto& t = table();
    auto it = t.find(key);
    return it == t.end() ? t.at("tavrin") : it->second;
}

// The Character's key must be set first, since it selects the row. Of each hit only the duration
// and sounds are replaced; its frames, hitbox place and lunge stay as the character set them.
void apply_combat_table(Character& ch) {
    const CombatData& d = combat_data(ch.key);
    for (int k = 0; k < 3; ++k) {
        ch.hits[k].duration = d.durations[k];
        ch.hits[k].sounds = d.hit_sounds[k];
    }
    ch.hurt_voices = d.hurt_voices;
    ch.knockdown_voices = d.fall_voices;
    // Only whether a voice is named is passed on; the Character's own charge_voice is left alone.
    ch.hit_stops_charge_voice = !d.charge_voice.empty();
    ch.block_spark_ahead = d.block_spark_ahead;
    ch.reseed_on_hit = d.reseed_on_hit;
    ch.key_variant = d.variant_b ? 'B' : 'A';
    ch.ai_knockdown_ignores_guard = d.ai_knockdown_ignores_guard;
    ch.ai_timer3_stops = d.ai_input_timer_stops;
}

}  // namespace game
