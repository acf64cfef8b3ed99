#pragma once
// A stage fight with bruvik on a chosen side (see tests/support/duel.h), and bruvik's effects.
#include <string>

#include "tests/support/duel.h"

namespace bruvik_test {

using game::Fighter;
using game::Side;

class BruvikFight : public testing_support::Duel {
public:
    explicit BruvikFight(const std::string& player = "bruvik", const std::string& enemy = "bruvik", int training = 1,
                         bool intro_done = true)
        : Duel({.player = player, .enemy = enemy, .training = training, .intro_done = intro_done}) {}

    bool effects_alive(Side s) {
        return count_effects(s, {"bruvik_dogs", "bruvik_wolf", "bruvik_yelvor", "bruvik_damage"}) > 0;
    }
    // A staged special or one of its phases still running (the latches do not count).
    static bool staged(const Fighter& f) { return Duel::staged(f, false, {"special_3_1_w", "special_4_1_k"}); }
};

}  // namespace bruvik_test
