#pragma once
// Helpers of qorran's tests: a stage fight of any two keys (see tests/support/duel.h), and
// qorran's effects.
#include <string>

#include "tests/support/duel.h"

namespace qorran_test {

// Every effect kind qorran's specials make (without the side prefix).
inline const char* const kEffectKinds[] = {"qorran_earth_shake", "qorran_dromble", "qorran_dromble_2",
                                           "qorran_air_dust", "sorvel_quelt"};

class Duel : public testing_support::Duel {
public:
    explicit Duel(const std::string& player = "qorran", const std::string& enemy = "qorran", int training = 1)
        : testing_support::Duel({.player = player, .enemy = enemy, .training = training}) {}

    // Instances of the side's qorran effects and palm circles.
    int effects(game::Side s) { return count_effects(s, kEffectKinds); }
    // A special of the side still runs: a start or phase flag, the staged state or an effect.
    bool running(game::Side s) { return staged(side(s)) || effects(s) > 0; }
};

}  // namespace qorran_test
