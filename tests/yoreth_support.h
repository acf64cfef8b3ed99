#pragma once
// A stage fight with yoreth on a chosen side (see tests/support/duel.h), and yoreth's effects.
#include <string>

#include "tests/support/duel.h"

namespace yoreth_test {

using game::Fighter;
using game::Side;

// Every effect kind of yoreth (without the side prefix).
inline const char* const kEffects[] = {
    "yoreth_olvest_vantro", "yoreth_olvest_vantro_2", "yoreth_morvath_dmg", "yoreth_morvath",
    "yoreth_lurnel",        "yoreth_vexlin",          "yoreth_fanwel",      "yoreth_durmog",
    "yoreth_ressak",        "yoreth_brannoch",        "yoreth_brannoch_glow", "yoreth_bird"};

class YorethFight : public testing_support::Duel {
public:
    explicit YorethFight(const std::string& player = "yoreth", const std::string& enemy = "yoreth", int training = 1,
                         bool intro_done = true)
        : Duel({.player = player, .enemy = enemy, .training = training, .intro_done = intro_done}) {}

    int effects_alive(Side s) { return count_effects(s, kEffects); }
};

}  // namespace yoreth_test
