#pragma once
// Helpers of ilvane's tests: a stage fight of any two keys (see tests/support/duel.h), and
// ilvane's effect objects.
#include <string>

#include "tests/support/duel.h"

namespace ilvane_test {

class Duel : public testing_support::Duel {
public:
    explicit Duel(const std::string& player = "ilvane", const std::string& enemy = "ilvane", int training = 1)
        : testing_support::Duel({.player = player, .enemy = enemy, .training = training}) {}

    // Instances of the side's effects of the specials (leaves and the bird apart).
    int effects(game::Side s) {
        return count_effects(s, {"ilvane_spear", "ilvane_zorun_shuriken", "ilvane_ambrisk_spear",
                                 "ilvane_ambrisk_no_obrin_spear", "ilvane_ambrisk_no_obrin_spear_2",
                                 "ilvane_ambrisk_no_obrin_back", "ilvane_ambrisk_no_obrin_front"});
    }
    int leaves(game::Side s) { return count_effects(s, {"ilvane_leafs_1", "ilvane_leafs_2", "ilvane_leafs_3"}); }
    // A special of the side still runs: a start or phase flag, the staged state or an
    // effect (the step stop does not count).
    bool running(game::Side s) { return staged(side(s), true, {"step_stop"}) || effects(s) > 0; }
};

}  // namespace ilvane_test
