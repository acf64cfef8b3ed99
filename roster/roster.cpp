#include "roster/roster.h"

#include <algorithm>

#include "engine/world.h"
#include "roster/bruvik/bruvik.h"
#include "roster/drumel/drumel.h"
#include "roster/feskar/feskar.h"
#include "roster/hadrel/hadrel.h"
#include "roster/ilvane/ilvane.h"
#include "roster/jeskel/jeskel.h"
#include "roster/kelmor/kelmor.h"
#include "roster/ombrel/ombrel.h"
#include "roster/plovin/plovin.h"
#include "roster/qorran/qorran.h"
#include "roster/sorvel/sorvel.h"
#include "roster/wenlo/wenlo.h"
#include "roster/yoreth/yoreth.h"
#include "roster/zevrin/zevrin.h"

namespace game {

namespace {

struct RosterEntry {
    const char* key;
    void (*install)(eng::World&);  // nullptr: installed by the core
};

// Every character, in the order of character select. A new character is one line here and
// the include of its header above; the rest of it is its folder, its row of the computer's
// profiles (ai/ai_profile.cpp) and its art in assets/manifest.txt.
constexpr RosterEntry kRoster[] = {
    {"tavrin", nullptr},  // the model character, installed by the core
    {"kelmor", install_kelmor}, {"ombrel", install_ombrel}, {"wenlo", install_wenlo},
    {"bruvik", install_bruvik}, {"drumel", install_drumel}, {"yoreth", install_yoreth},
    {"feskar", install_feskar}, {"ilvane", install_ilvane}, {"sorvel", install_sorvel},
    {"qorran", install_qorran}, {"jeskel", install_jeskel}, {"hadrel", install_hadrel},
    {"plovin", install_plovin}, {"zevrin", install_zevrin},
};

}  // namespace

const std::vector<std::string>& roster_keys() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> k;
        for (const auto& e : kRoster) k.emplace_back(e.key);
        return k;
    }();
    return keys;
}

int roster_index(const std::string& key) {
    const auto& k = roster_keys();
    auto it = std::find(k.begin(), k.end(), key);
    return it == k.end() ? -1 : static_cast<int>(it - k.begin());
}

void install_roster(eng::World& w) {
    for (const auto& e : kRoster)
        if (e.install) e.install(w);
}

}  // namespace game
