#pragma once
// Helpers of sorvel's tests: a stage fight (see tests/support/duel.h), and sorvel's effects.
#include <string>

#include "tests/support/duel.h"

namespace sorvel_test {

// Every effect kind of sorvel's specials (without the side prefix).
inline const char* const kEffectKinds[] = {
    "sorvel_air_dust", "sorvel_lion_1_1", "sorvel_lion_1_2",  "sorvel_lion_2_1",  "sorvel_lion_2_2",
    "sorvel_lion_3_1", "sorvel_lion_3_2", "sorvel_quelt",     "sorvel_marvosk_1", "sorvel_marvosk_2",
};

class Duel : public testing_support::Duel {
public:
    explicit Duel(const std::string& player = "sorvel", const std::string& enemy = "sorvel", int training = 1)
        : testing_support::Duel({.player = player, .enemy = enemy, .training = training}) {}

    // Instances of the side's sorvel effects.
    int effects(game::Side s) { return count_effects(s, kEffectKinds); }
    // A special of the side still runs: a start or phase flag, the staged state or an effect.
    bool running(game::Side s) { return staged(side(s)) || effects(s) > 0; }
};

}  // namespace sorvel_test
