#pragma once
// Helpers of zevrin's tests: a stage fight of any two keys (see tests/support/duel.h), and
// zevrin's effects.
#include <string>

#include "tests/support/duel.h"

namespace zevrin_test {

class Duel : public testing_support::Duel {
public:
    explicit Duel(const std::string& player = "zevrin", const std::string& enemy = "zevrin", int training = 1)
        : testing_support::Duel({.player = player, .enemy = enemy, .training = training}) {}

    // Instances of the side's zevrin effects (and the damage box it borrows from hadrel).
    int effects(game::Side s) {
        return count_effects(s, {"zevrin_brivel", "zevrin_earth_shake", "zevrin_galvorn_1", "zevrin_galvorn_2",
                                 "zevrin_mulven_fennet_oskren", "zevrin_mulven_damage", "zevrin_galvorn_3",
                                 "zevrin_galvorn_4", "zevrin_meteor", "zevrin_meteor_parts", "hadrel_vekt_dmg"});
    }
    // A special of the side still runs: a start or phase flag, the staged state or an effect.
    bool running(game::Side s) { return staged(side(s), true) || effects(s) > 0; }
};

}  // namespace zevrin_test
