#pragma once
// Helpers for the shapes that recur in the characters' data (roster/KEY/KEY.cpp).
#include <array>
#include <string>
#include <vector>

namespace game {

struct Character;

// "snd_KEY_SET_N": voice N of one of the character's numbered voice sets, such as
// "combo" (a hit's voice), "hurt" (a normal hit taken) or "special_hurt" (knocked down).
std::string numbered_voice(const std::string& key, const std::string& set, int n);
// Voices 1 .. count of a numbered set.
std::vector<std::string> numbered_voices(const std::string& key, const std::string& set, int count);

// The three combo hits last these steps on both sides (hit_durations, ai_hit_durations); a
// computer side with a pace of its own sets ai_hit_durations afterwards.
void set_hit_durations(Character& c, const std::array<double, 3>& steps);

}  // namespace game
