#pragma once
// A stage fight with ombrel (see tests/support/duel.h), the computer given its control once
// the intros are over, so that a special's taking of it shows, and ombrel's effects.
#include <string>

#include "tests/support/duel.h"

namespace ombrel_test {

using game::Fighter;
using game::Side;

class OmbrelFight : public testing_support::Duel {
public:
    explicit OmbrelFight(const std::string& player = "ombrel", const std::string& enemy = "ombrel", int training = 1,
                         bool intro_done = true)
        : Duel({.player = player, .enemy = enemy, .training = training, .intro_done = intro_done}) {
        if (intro_done) hand_computer_control();
    }

    bool effects_alive(Side s) {
        return count_effects(s, {"ombrel_earth_shake", "ombrel_earth_shake_1", "ombrel_earth_shake_2"}) > 0;
    }
};

}  // namespace ombrel_test
