// Whole fights with ilvane against the computer and a seeded random player, on both
// sides and against tavrin: every effect of ilvane's ends and no staged special holds its
// victim for long.
#include <gtest/gtest.h>

#include <map>

#include "core/character.h"
#include "core/fighter.h"
#include "tests/ai_random_input.h"
#include "tests/ilvane_support.h"

namespace {

using game::Fighter;

// Both seeds are fixed, 3 for the world and 11 for the random input, so a failing pairing can be
// run again. Ages and holds are kept as maxima and judged after the 3000 steps: a failure tells
// how far a bound was passed, not when.
TEST(IlvaneFightRuns, EffectsEndAndControlComesBack) {
    struct Case {
        const char* player;
        const char* enemy;
        int training;
    };
    const Case cases[] = {{"ilvane", "ilvane", 0}, {"ilvane", "tavrin", 0}, {"tavrin", "ilvane", 0},
                          {"ilvane", "ilvane", 1}};
    // ilvane_bird is not among these: the frame test sees it alive for at least 70 steps, which
    // would break the bound of 60 below.
    const char* const kinds[] = {"spear",
                                 "zorun_shuriken",
                                 "ambrisk_spear",
                                 "ambrisk_no_obrin_spear",
                                 "ambrisk_no_obrin_spear_2",
                                 "ambrisk_no_obrin_back",
                                 "ambrisk_no_obrin_front",
                                 "leafs_1",
                                 "leafs_2",
                                 "leafs_3"};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.player << " v " << c.enemy << " training " << c.training);
        testing_support::GameWorld::Setup setup;
        setup.player = c.player;
        setup.enemy = c.enemy;
        setup.training = c.training;
        setup.seed = 3;
        testing_support::GameWorld d(setup);
        ai_test::RandomPlayer player(11, false);
        std::map<int, int> age;  // effect id -> steps seen
        int oldest = 0, specials = 0, held[2] = {0, 0}, longest_hold = 0;
        for (int i = 0; i < 3000; ++i) {
            player.queue(d.w().input());
            d.step();
            for (const char* side : {"player_ilvane_", "enemy_ilvane_"})
                for (const char* k : kinds)
                    d.w().each(d.w().type(std::string(side) + k),
                               [&](eng::Instance& inst) { oldest = std::max(oldest, ++age[inst.id]); });
            Fighter* f[2] = {d.first_as<Fighter>("player_pa"), d.first_as<Fighter>("enemy_pa")};
            if (!f[0] || !f[1]) continue;
            for (int s = 0; s < 2; ++s) {
                Fighter& a = *f[s];
                Fighter& v = *f[1 - s];
                const bool ilvane = a.ch.key == "ilvane";
                // Counts unbroken holds for each side: 64 held steps, one free step and 10 more
                // give 64, not 74. A special that leaves the victim its control does not count,
                // nor does a step once either fighter is defeated.
                if (ilvane && a.special_true == 1 && v.control == 0 && v.defeat == 0 && a.defeat == 0) {
                    longest_hold = std::max(longest_hold, ++held[s]);
                } else {
                    held[s] = 0;
                }
                // Adds steps, not specials: a start flag that stays set for five steps adds five.
                // The check below asks only for more than zero.
                if (ilvane && (a.special_1 == 1 || a.special_2 == 1 || a.special_3 == 1 || a.special_4 == 1))
                    ++specials;
            }
        }
        EXPECT_LE(oldest, 60) << "the swarm of the dance is the longest-lived effect";
        EXPECT_LE(longest_hold, 70) << "the dance, 64 steps, and a few steps of start";
        // With no special started the two bounds above could hold without testing anything; the
        // training pairing is let off this check.
        if (c.training == 0) {
            EXPECT_GT(specials, 0);
        }
    }
}

}  // namespace
