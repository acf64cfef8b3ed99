// The table of the computer opponent's per-character parameters: a row per roster key.
#include "ai/ai_profile.h"

#include <stdexcept>

namespace game {

namespace {

// Bags shared by several sets.
const std::vector<int> kBagKelmor{1, 2, 3, 9, 4, 5, 6, 9, 7, 8, 9};
const std::vector<int> kBagOmbrel{1, 2, 3, 9, 4, 8, 5, 6, 9, 7, 8, 9, 8, 8};

// The nine movement sets. wenlo's and feskar's special 1 asks for a gap of 20 px or less,
// inside a decision that is only taken beyond 30 px: their computer side never uses it.
const AiMovement kSets[] = {
    {"kelmor", kBagKelmor, true, 50, false, DownRule::standard},
    {"tavrin", kBagKelmor, false, kNoReach, false, DownRule::special_1_for_1000},
    {"ombrel", kBagOmbrel, true, 50, true, DownRule::standard},
    {"yoreth", {1, 2, 3, 9, 8, 4, 8, 5, 6, 3, 9, 7, 8, 3, 9}, true, 50, false, DownRule::standard},
    {"bruvik", kBagOmbrel, true, kNoReach, true, DownRule::standard},
    {"wenlo", {1, 2, 3, 8, 3, 4, 8, 5, 6, 3, 9, 8, 7, 8, 9}, true, 20, false, DownRule::standard},
    {"feskar", {1, 2, 3, 9, 8, 4, 8, 5, 9, 6, 3, 9, 7, 8, 3, 9}, true, 20, false, DownRule::standard},
    {"ilvane", {1, 2, 3, 9, 4, 8, 9, 5, 6, 9, 7, 8, 9, 8, 8}, true, kNoReach, true, DownRule::standard},
    {"sorvel", kBagKelmor, true, kNoReach, false, DownRule::standard},
};

const AiMovement& set(const char* name) {
    const AiMovement* m = ai_movement_set(name);
    if (!m) throw std::logic_error(std::string("no movement set named ") + name);
    return *m;
}

using S = std::vector<std::string>;
constexpr const char* kT = "snd_tavrin_combo";
constexpr const char* kK = "snd_kelmor_combo";

// Durations are the computer side's; wenlo and feskar swing faster than their player side.
// The six characters without a set of their own take kelmor's, whose specials all need both
// fighters on the ground.
std::vector<AiProfile> make_profiles() {
    return {
        {"tavrin", {{7, 12, 18}, {S{kT, "snd_tavrin_combo_1"}, S{kT, "snd_tavrin_combo_1"}, S{kT, "snd_tavrin_combo_2"}}}, &set("tavrin")},
        {"kelmor", {{7, 14, 18}, {S{kK, "snd_kelmor_combo_1"}, S{kK}, S{kK, "snd_kelmor_combo_2"}}}, &set("kelmor")},
        {"ombrel", {{9, 12, 12}, {S{kT, "snd_ombrel_combo_1"}, S{kT, "snd_ombrel_combo_1"}, S{kT, "snd_ombrel_combo_2"}}}, &set("ombrel")},
        {"wenlo", {{7, 12, 14}, {S{kT, "snd_wenlo_combo_1"}, S{kK, "snd_wenlo_combo_1"}, S{kK, "snd_wenlo_combo_2"}}}, &set("wenlo")},
        {"bruvik", {{7, 12, 14}, {S{kT, "snd_bruvik_combo_1"}, S{kT, "snd_bruvik_combo_2"}, S{kT, "snd_bruvik_combo_3"}}}, &set("bruvik")},
        {"drumel", {{7, 12, 18}, {S{kK, "snd_drumel_combo_1"}, S{kT, "snd_drumel_combo_1"}, S{kT, "snd_drumel_combo_2"}}}, &set("kelmor")},
        {"yoreth", {{8, 14, 18}, {S{kT, "snd_yoreth_combo_1"}, S{kK, "snd_yoreth_combo_1"}, S{kT, "snd_yoreth_combo_2"}}}, &set("yoreth")},
        {"feskar", {{7, 12, 18}, {S{kT, "snd_feskar_combo_1", "snd_snakes"}, S{kT, "snd_feskar_combo_2", "snd_snakes"}, S{kT, "snd_feskar_combo_3", "snd_snakes"}}}, &set("feskar")},
        {"ilvane", {{7, 12, 18}, {S{kT, "snd_ilvane_combo_1"}, S{kT, "snd_ilvane_combo_2"}, S{kT, "snd_ilvane_combo_3"}}}, &set("ilvane")},
        {"sorvel", {{7, 12, 18}, {S{kT, "snd_sorvel_combo_1"}, S{kT, "snd_sorvel_combo_2"}, S{kT, "snd_sorvel_combo_3"}}}, &set("sorvel")},
        {"qorran", {{7, 12, 14}, {S{kT, "snd_qorran_combo_1"}, S{kT, "snd_qorran_combo_2"}, S{kT, "snd_qorran_combo_3"}}}, &set("kelmor")},
        {"jeskel", {{7, 12, 14}, {S{kT, "snd_jeskel_combo_1"}, S{kT, "snd_jeskel_combo_2"}, S{kT, "snd_jeskel_combo_3"}}}, &set("kelmor")},
        {"hadrel", {{7, 12, 14}, {S{kT, "snd_hadrel_combo_1"}, S{kT, "snd_hadrel_combo_2"}, S{kT, "snd_hadrel_combo_3"}}}, &set("kelmor")},
        {"plovin", {{7, 12, 16}, {S{kT, "snd_plovin_combo_1"}, S{kT, "snd_plovin_combo_1"}, S{kT, "snd_plovin_combo_2"}}}, &set("kelmor")},
        {"zevrin", {{7, 12, 16}, {S{kT, "snd_zevrin_combo_2"}, S{kT, "snd_zevrin_combo_2"}, S{kT, "snd_zevrin_combo_1"}}}, &set("kelmor")},
    };
}

}  // namespace

const AiMovement* ai_movement_set(const std::string& name) {
    for (const AiMovement& m : kSets)
        if (name == m.name) return &m;
    return nullptr;
}

const AiProfile& ai_profile(const std::string& key) {
    static const std::vector<AiProfile> profiles = make_profiles();
    for (const AiProfile& p : profiles)
        if (p.key == key) return p;
    throw std::runtime_error("no computer opponent profile for character " + key);
}

}  // namespace game
