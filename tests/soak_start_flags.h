#pragma once
// The start-flag check of the soaks: which paid specials may not wait past a bound.
//
// A start flag whose payment took the opponent's control holds that opponent for as long
// as it waits, wherever its caster is. One whose payment took nothing holds nobody: it
// waits for its caster to stand on the ground, and a caster who keeps hopping only keeps
// its own special waiting. Standing, it must start (or be held by a guard of its own for
// a short while), so a long wait there is a fault too.
#include "core/combat/start_flags.h"
#include "core/fighter.h"

namespace soak_check {

// Whether one of the fighter's start flags is waiting in a way that counts towards the bound.
inline bool start_flag_holds(const game::Fighter& f) {
    const double flags[5] = {0, f.special_1, f.special_2, f.special_3, f.special_4};
    for (int n = 1; n <= 4; ++n)
        if (flags[n] == 1 && (game::payment_takes_control(f, n) || f.ground == 1)) return true;
    return false;
}

}  // namespace soak_check
