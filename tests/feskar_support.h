#pragma once
// Helpers of feskar's tests: a stage fight of any two keys (see tests/support/duel.h), and
// feskar's effects.
#include <string>

#include "tests/support/duel.h"

namespace feskar_test {

class Duel : public testing_support::Duel {
public:
    explicit Duel(const std::string& player = "feskar", const std::string& enemy = "feskar", int training = 1)
        : testing_support::Duel({.player = player, .enemy = enemy, .training = training}) {}

    // Instances of the side's feskar effects.
    int effects(game::Side s) {
        return count_effects(s, {"feskar_snake", "feskar_sword_1", "feskar_sword_2", "feskar_big_snake_1",
                                 "feskar_big_snake_2"});
    }
    // A special of the side still runs: a start or phase flag, the staged state or an
    // effect (the teleport latch does not count).
    bool running(game::Side s) { return staged(side(s), true, {"special_3dtp"}) || effects(s) > 0; }
};

}  // namespace feskar_test
