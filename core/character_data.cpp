/*
 * Builds numbered voice names and sets both sides' hit durations together;
 * numbered_voices("tavrin", "hurt", 2) gives snd_tavrin_hurt_1 and snd_tavrin_hurt_2, and a count
 * below 1 gives an empty list.
 */
#include "core/character_data.h"

#include "core/character.h"

namespace game {

std::string numbered_voice(const std::string& key, const std::string& set, int n) {
    return "snd_" + key + "_" + set + "_" + std::to_string(n);
}

std::vector<std::string> numbered_voices(const std::string& key, const std::string& set, int count) {
    std::vector<std::string> out;
    for (int n = 1; n <= count; ++n) out.push_back(numbered_voice(key, set, n));
    return out;
}

void set_hit_durations(Character& c, const std::array<double, 3>& steps) {
    c.hit_durations = steps;
    c.ai_hit_durations = steps;
}

}  // namespace game
