#pragma once
// Helpers of kelmor's tests: a stage fight of any two keys (see tests/support/duel.h), and
// kelmor's effects.
#include <string>

#include "tests/support/duel.h"

namespace kelmor_test {

class Duel : public testing_support::Duel {
public:
    explicit Duel(const std::string& player = "kelmor", const std::string& enemy = "kelmor", int training = 1)
        : testing_support::Duel({.player = player, .enemy = enemy, .training = training}) {}

    // Instances of the side's kelmor effects.
    int effects(game::Side s) {
        return count_effects(s, {"kelmor_mulven", "kelmor_brelloc", "kelmor_daskel", "kelmor_light"});
    }
    // A special of the side still runs: a start or phase flag, the staged state or an effect.
    bool running(game::Side s) { return staged(side(s), true) || effects(s) > 0; }
};

}  // namespace kelmor_test
