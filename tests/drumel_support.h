#pragma once
// A stage fight with drumel on a chosen side (see tests/support/duel.h), and drumel's effects.
#include <string>

#include "tests/support/duel.h"

namespace drumel_test {

using game::Fighter;
using game::Side;

class DrumelFight : public testing_support::Duel {
public:
    // `intro_done` steps through both intros and gives the player control.
    explicit DrumelFight(const std::string& player = "drumel", const std::string& enemy = "drumel", int training = 1,
                         bool intro_done = true)
        : Duel({.player = player, .enemy = enemy, .training = training, .intro_done = intro_done}) {}

    // Any of drumel's effects of the side alive.
    bool effects_alive(Side s) {
        return count_effects(s, {"drumel_mulven", "drumel_brelloc", "drumel_halvorn", "drumel_raven"}) > 0;
    }
};

}  // namespace drumel_test
