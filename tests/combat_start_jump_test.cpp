// A paid start phase that waits for its fighter to be on the ground: the fighter starts no
// new jump meanwhile, so a player who keeps jumping after paying cannot keep the start
// phase from running, nor the opponent whose control the payment took waiting without it.
// Walking, guarding, charging and the back-dash stay free.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/character.h"
#include "core/combat/specials.h"
#include "core/combat/start_flags.h"
#include "game/game.h"
#include "tests/support/duel.h"

namespace {

using game::Fighter;
using game::Side;
using testing_support::Duel;

bool start_flag_set(const Fighter& f) {
    return f.special_1 == 1 || f.special_2 == 1 || f.special_3 == 1 || f.special_4 == 1;
}

// Every special of every character, keyed on the ground and keyed in the air, with the
// jump key (and the back key) held from the payment on: the start phase runs at once, or
// as soon as the jump it was keyed in lands; the fighter never leaves the ground while a
// start flag is set; the special ends and the opponent has its control.
TEST(CombatStartJump, APlayerWhoKeepsJumpingAfterPayingLetsTheStartPhaseRun) {
    std::vector<std::string> faults;
    for (const std::string& key : game::roster_keys()) {
        for (bool in_the_air : {false, true}) {
            for (int n = 1; n <= 4; ++n) {
                const std::string name = key + " special " + std::to_string(n) + (in_the_air ? " in the air" : "");
                Duel d({.player = key, .enemy = key});
                d.hand_computer_control();
                Fighter& a = *d.p();
                Fighter& v = *d.e();
                if (in_the_air) {
                    d.press(game::kKeyUp);
                    d.step(11);  // the jump's arrow empties the buffer 10 steps after it
                }
                d.start_special(Side::player, n);
                if (!start_flag_set(a)) {
                    faults.push_back(name + ": not paid");
                    continue;
                }
                if (in_the_air && a.ground == 1) faults.push_back(name + ": keyed on the ground");
                d.key_down(game::kKeyUp);
                d.key_down(game::kKeyLeft);
                int steps = 0, waited = 0, jumps = 0;
                while ((start_flag_set(a) || Duel::staged(a, true) || v.control == 0) && steps < 600) {
                    const bool waiting = start_flag_set(a), grounded = a.ground == 1;
                    d.step(), ++steps;
                    if (waiting) ++waited;
                    if (waiting && grounded && a.ground == 0) ++jumps;
                }
                d.key_up(game::kKeyUp);
                d.key_up(game::kKeyLeft);
                d.step();
                if (jumps) faults.push_back(name + ": " + std::to_string(jumps) + " jumps with a start flag set");
                if (waited > 60) faults.push_back(name + ": start flag set for " + std::to_string(waited) + " steps");
                if (steps >= 600) faults.push_back(name + ": never ends");
                if (v.control != 1) faults.push_back(name + ": the opponent has no control");
            }
        }
    }
    std::string all;
    for (const auto& f : faults) all += f + "\n";
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << all;
}

}  // namespace
