// Whole fights with bruvik against the computer and a seeded random player, on both
// sides and against tavrin: every effect of bruvik's ends and no staged special holds its
// victim for long.
#include <gtest/gtest.h>

#include <map>

#include "core/character.h"
#include "core/fighter.h"
#include "tests/ai_random_input.h"
#include "tests/bruvik_support.h"

namespace {

using bruvik_test::BruvikFight;
using game::Fighter;

// Steps each pairing 3000 times and keeps the maximum of two counters, effect age and hold length,
// so one overlong effect or hold anywhere in a run fails the checks after the loop.
TEST(BruvikFightRuns, EffectsEndAndControlComesBack) {
    struct Case {
        const char* player;
        const char* enemy;
        int training;
    };
    const Case cases[] = {{"bruvik", "bruvik", 0}, {"bruvik", "tavrin", 0}, {"tavrin", "bruvik", 0},
                          {"bruvik", "bruvik", 1}};
    const char* const kinds[] = {"bruvik_dogs", "bruvik_wolf", "bruvik_yelvor", "bruvik_damage"};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.player << " v " << c.enemy << " training " << c.training);
        BruvikFight d(c.player, c.enemy, c.training, false);
        // Built afresh with the same seed for each pairing, so a failing run can be repeated.
        ai_test::RandomPlayer player(7, false);
        std::map<int, int> age;  // effect id -> steps seen
        int oldest = 0, specials = 0;
        int held[2] = {0, 0}, longest_hold = 0;
        for (int i = 0; i < 3000; ++i) {
            player.queue(d.w().input());
            d.step();
            for (const char* side : {"player_", "enemy_"})
                for (const char* k : kinds)
                    d.w().each(d.w().type(std::string(side) + k), [&](eng::Instance& inst) {
                        // Ages are keyed by instance id, so a new effect of the same kind starts
                        // again at 1 instead of adding to an earlier one's age.
                        oldest = std::max(oldest, ++age[inst.id]);
                    });
            Fighter* f[2] = {d.p(), d.e()};
            // Effect ages are already counted by here; a skipped step leaves both hold counters as
            // they were.
            if (!f[0] || !f[1]) continue;
            for (int s = 0; s < 2; ++s) {
                Fighter& a = *f[s];
                Fighter& v = *f[1 - s];
                // The defeat checks matter: a vortex outliving its defeated owner keeps the
                // victim's control until its 151st step, far above the limit of 40.
                if (a.ch.key == "bruvik" && a.special_true == 1 && v.control == 0 && v.defeat == 0 && a.defeat == 0) {
                    longest_hold = std::max(longest_hold, ++held[s]);
                } else {
                    // Only unbroken holds count: 20 steps, a free one, then 15 more give 20, not
                    // 35.
                    held[s] = 0;
                }
                // Counts steps with a flag set, not specials, so only zero or nonzero is
                // meaningful.
                if (a.ch.key == "bruvik" && (a.special_1 == 1 || a.special_2 == 1 || a.special_3 == 1 || a.special_4 == 1))
                    ++specials;
            }
        }
        EXPECT_LE(oldest, 151) << "the vortex is the longest-lived effect";
        EXPECT_LE(longest_hold, 40) << "the longest special, 33 steps, and a few steps of start";
        if (c.training == 0) { EXPECT_GT(specials, 0); }
    }
}

}  // namespace
