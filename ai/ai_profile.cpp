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

// The six characters without a set of their own take kelmor's, whose specials all need both
// fighters on the ground.
std::vector<AiProfile> make_profiles() {
    return {
        {"tavrin", &set("tavrin")}, {"kelmor", &set("kelmor")}, {"ombrel", &set("ombrel")},
        {"wenlo", &set("wenlo")},   {"bruvik", &set("bruvik")}, {"drumel", &set("kelmor")},
        {"yoreth", &set("yoreth")}, {"feskar", &set("feskar")}, {"ilvane", &set("ilvane")},
        {"sorvel", &set("sorvel")}, {"qorran", &set("kelmor")}, {"jeskel", &set("kelmor")},
        {"hadrel", &set("kelmor")}, {"plovin", &set("kelmor")}, {"zevrin", &set("kelmor")},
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
