#pragma once
// A stage fight with hadrel on a chosen side (see tests/support/duel.h), and hadrel's
// effects and special flags.
#include <string>

#include "tests/support/duel.h"

namespace hadrel_test {

using game::Fighter;
using game::Side;

// Every effect kind hadrel's specials make (without the side prefix).
inline const char* const kEffects[] = {"hadrel_explosion", "hadrel_smoke",    "hadrel_tolm",
                                       "hadrel_tolm_eagle", "hadrel_vekt",    "hadrel_vekt_dmg",
                                       "hadrel_explosion_2", "big_smoke"};

class HadrelFight : public testing_support::Duel {
public:
    explicit HadrelFight(const std::string& player = "hadrel", const std::string& enemy = "hadrel", int training = 1,
                         bool intro_done = true)
        : Duel({.player = player, .enemy = enemy, .training = training, .intro_done = intro_done}) {}

    int effects_alive(Side s) { return count_effects(s, kEffects); }
    // A staged special or one of its phases still running: hadrel's phase flags only
    // (each must exist).
    static bool staged(const Fighter& f) {
        bool any = f.special_1 == 1 || f.special_2 == 1 || f.special_3 == 1 || f.special_4 == 1 || f.special_true == 1;
        for (const char* k : {"special_1_1", "special_1_2", "special_2_1", "special_2_2", "special_3_1",
                              "special_3_2", "special_4_1", "special_4_2", "special_4_3"})
            any = any || f.flags.at(k) == 1;
        return any;
    }
};

}  // namespace hadrel_test
