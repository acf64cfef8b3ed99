// A paid start phase that waits for its fighter to be on the ground and whose payment took
// the opponent's control: the fighter starts no new jump meanwhile, so a player who keeps
// jumping after paying cannot keep the start phase from running, nor the opponent waiting
// without its control. Walking, guarding, charging and the back-dash stay free. A special 1
// whose payment left the opponent its control holds nobody, and leaves the jump free.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/character.h"
#include "core/combat/specials.h"
#include "core/combat/start_flags.h"
#include "engine/keys.h"
#include "roster/roster.h"
#include "tests/support/duel.h"

namespace {

using game::Fighter;
using game::Side;
using testing_support::Duel;

bool start_flag_set(const Fighter& f) {
    return f.special_1 == 1 || f.special_2 == 1 || f.special_3 == 1 || f.special_4 == 1;
}

// Every special of every character whose payment takes the opponent's control, keyed on
// the ground and keyed in the air, with the jump key (and the back key) held from the
// payment on: the start phase runs at once, or as soon as the jump it was keyed in lands;
// the fighter never leaves the ground while a start flag is set; the special ends and the
// opponent has its control.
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
                if (!game::payment_takes_control(a, n)) continue;  // below
                if (in_the_air) {
                    d.press(eng::kKeyUp);
                    d.step(11);  // the jump's arrow empties the buffer 10 steps after it
                }
                d.start_special(Side::player, n);
                if (!start_flag_set(a)) {
                    faults.push_back(name + ": not paid");
                    continue;
                }
                if (in_the_air && a.ground == 1) faults.push_back(name + ": keyed on the ground");
                d.key_down(eng::kKeyUp);
                d.key_down(eng::kKeyLeft);
                int steps = 0, waited = 0, jumps = 0;
                while ((start_flag_set(a) || Duel::staged(a, true) || v.control == 0) && steps < 600) {
                    const bool waiting = start_flag_set(a), grounded = a.ground == 1;
                    d.step(), ++steps;
                    if (waiting) ++waited;
                    if (waiting && grounded && a.ground == 0) ++jumps;
                }
                d.key_up(eng::kKeyUp);
                d.key_up(eng::kKeyLeft);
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

// Up held from the payment of tavrin's clone, as a player jumps while the clone is coming:
// once the key's cue swing is over the fighter jumps, while the opening pose still shows
// and the start flag waits; back on the ground the start phase goes on, and the smoke
// brings the clone.
TEST(CombatStartJump, UpHeldFromTheClonesOpeningPoseJumpsWhileThePoseShows) {
    Duel d;
    d.hand_computer_control();
    Fighter& a = *d.p();
    d.type("sa");
    d.press(eng::kKeyZ);
    ASSERT_EQ(a.special_1, 1);
    d.key_down(eng::kKeyUp);
    int steps = 0;
    bool pose = false;  // the opening pose showed in the step before
    while (a.ground == 1 && steps < 40) {
        pose = a.special_1 == 1 && a.animation_current >= 46 && a.animation_current <= 49;
        d.step(), ++steps;
    }
    d.key_up(eng::kKeyUp);
    ASSERT_EQ(a.ground, 0) << "no jump in 40 steps";
    EXPECT_TRUE(pose) << "the jump began after the opening pose";
    EXPECT_EQ(a.special_1, 1) << "the clone waits for the landing";
    EXPECT_LT(steps, 12) << "the jump began once the cue swing was over";
    for (steps = 0; !d.exists("tavrin_player_clone") && steps < 120; ++steps) d.step();
    EXPECT_TRUE(d.exists("tavrin_player_clone")) << "the clone comes after the landing";
    EXPECT_EQ(d.e()->control, 1);
}

// Every character's special 1, keyed on the ground or in the air with Up held from the
// payment, moves as its own start phase says: tavrin's clone holds neither the fighter nor
// the opponent, so it jumps while the clone waits (again and again, keyed in the air: it
// keeps its own special waiting); every other special 1 is staged from the first step of
// its start phase, which keeps the fighter's movement still, and kelmor's, ombrel's,
// sorvel's and qorran's payment also took the opponent's control. With Up let go, each
// special 1 runs to its end and the opponent has its control.
TEST(CombatStartJump, EverySpecialOneMovesInItsStartPhaseAsItsMoveSays) {
    std::vector<std::string> faults;
    for (const std::string& key : game::roster_keys()) {
        for (bool in_the_air : {false, true}) {
            const std::string name = key + " special 1" + (in_the_air ? " in the air" : "");
            Duel d({.player = key, .enemy = key});
            d.hand_computer_control();
            Fighter& a = *d.p();
            Fighter& v = *d.e();
            if (in_the_air) {
                d.press(eng::kKeyUp);
                d.step(11);  // the jump's arrow empties the buffer 10 steps after it
            }
            d.start_special(Side::player, 1);
            if (a.special_1 != 1) {
                faults.push_back(name + ": not paid");
                continue;
            }
            d.key_down(eng::kKeyUp);
            int jumps = 0;
            for (int s = 0; s < 60 && a.special_1 == 1; ++s) {
                const bool grounded = a.ground == 1;
                d.step();
                if (grounded && a.ground == 0 && a.special_1 == 1) ++jumps;
            }
            d.key_up(eng::kKeyUp);
            const bool free_start = key == "tavrin";
            if (free_start ? jumps < (in_the_air ? 2 : 1) : jumps > 0)
                faults.push_back(name + ": " + std::to_string(jumps) + " jumps with its special 1 waiting");
            int steps = 0;
            while ((start_flag_set(a) || Duel::staged(a, true, {"step_stop"}) || v.control == 0) && steps < 600)
                d.step(), ++steps;
            if (steps >= 600) faults.push_back(name + ": never ends");
            if (v.control != 1) faults.push_back(name + ": the opponent has no control");
        }
    }
    std::string all;
    for (const auto& f : faults) all += f + "\n";
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << all;
}

}  // namespace
