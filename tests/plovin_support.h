#pragma once
// A stage fight with plovin on a chosen side (see tests/support/duel.h): the opponent
// placed on either side, plovin's effects and special flags.
#include <string>

#include "tests/support/duel.h"

namespace plovin_test {

using game::Fighter;
using game::Side;

// plovin's effect kinds, and the explosion shadow 4 leaves.
inline const char* const kKinds[] = {"plovin_shadow_1", "plovin_shadow_line", "plovin_shadow_2",
                                     "plovin_shadow_3", "plovin_shadow_4",    "hadrel_explosion_2"};

class PlovinFight : public testing_support::Duel {
public:
    explicit PlovinFight(const std::string& player = "plovin", const std::string& enemy = "plovin", int training = 1,
                         bool intro_done = true)
        : Duel({.player = player, .enemy = enemy, .training = training, .intro_done = intro_done}) {}

    // Sets the box gap at once, without a step.
    void set_gap(double gap_px) {
        const double width = p()->box().right - p()->box().left;
        e()->x = p()->x + (e()->x > p()->x ? 1 : -1) * (width + gap_px);
    }

    bool effects_alive(Side s) { return count_effects(s, kKinds) > 0; }
    // A staged special or one of its phases still running: only the special_ flags count,
    // and not the teleport latch.
    static bool staged(const Fighter& f) {
        bool any = f.special_1 == 1 || f.special_2 == 1 || f.special_3 == 1 || f.special_4 == 1 || f.special_true == 1;
        for (int i = 0; i < f.flags.size(); ++i)
            if (f.flags.name(i).rfind("special_", 0) == 0 && f.flags.name(i) != "special_3dtp")
                any = any || f.flags[i] == 1;
        return any;
    }
};

}  // namespace plovin_test
