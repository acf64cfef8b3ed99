#pragma once
// A stage fight with jeskel on a chosen side (see tests/support/duel.h), and jeskel's effects.
#include <string>

#include "tests/support/duel.h"

namespace jeskel_test {

using game::Fighter;
using game::Side;

// Every effect kind of jeskel (without the side prefix).
inline const char* const kEffects[] = {"jeskel_kestvel", "jeskel_norvel_glessen_1", "jeskel_norvel_glessen_2",
                                       "jeskel_norvel_glessen_3"};

class JeskelFight : public testing_support::Duel {
public:
    explicit JeskelFight(const std::string& player = "jeskel", const std::string& enemy = "jeskel", int training = 1,
                         bool intro_done = true)
        : Duel({.player = player, .enemy = enemy, .training = training, .intro_done = intro_done}) {}

    int effects(Side s) { return count_effects(s, kEffects); }
    // A special of the side still runs: a start or phase flag, the staged state, the
    // camera shake or an effect.
    bool running(Side s) { return staged(side(s), true) || effects(s) > 0; }
};

}  // namespace jeskel_test
