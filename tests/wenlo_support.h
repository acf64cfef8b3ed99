#pragma once
// Helpers of wenlo's tests: a stage fight of any two keys (see tests/support/duel.h), and
// wenlo's effects.
#include <string>

#include "tests/support/duel.h"

namespace wenlo_test {

// wenlo's effect kinds, without the side prefix.
inline const char* const kEffects[] = {"wenlo_ink_splash", "wenlo_ink_splash_2", "wenlo_lion",
                                       "wenlo_snake",      "wenlo_snake_2",      "wenlo_bird",
                                       "big_ink_splash",   "grand_ink_splash"};

class Duel : public testing_support::Duel {
public:
    explicit Duel(const std::string& player = "wenlo", const std::string& enemy = "wenlo", int training = 1)
        : testing_support::Duel({.player = player, .enemy = enemy, .training = training}) {}

    // Instances of the side's ink effects, the shared splashes they leave included.
    int effects(game::Side s) { return count_effects(s, kEffects); }
    // A special of the side still runs: a start or phase flag, the staged state or an effect.
    bool running(game::Side s) { return staged(side(s)) || effects(s) > 0; }
};

}  // namespace wenlo_test
