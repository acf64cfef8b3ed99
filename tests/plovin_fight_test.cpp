// Whole fights with plovin against the computer and a seeded random player, on both sides
// and against tavrin: every effect of plovin's ends and no staged special holds its victim
// for long.
#include <gtest/gtest.h>

#include <map>

#include "core/character.h"
#include "core/fighter.h"
#include "tests/ai_random_input.h"
#include "tests/plovin_support.h"

namespace {

using game::Fighter;
using plovin_test::kKinds;
using plovin_test::PlovinFight;

TEST(PlovinFightRuns, EffectsEndAndControlComesBack) {
    struct Case {
        const char* player;
        const char* enemy;
        int training;
    };
    const Case cases[] = {{"plovin", "plovin", 0}, {"plovin", "tavrin", 0}, {"tavrin", "plovin", 0},
                          {"plovin", "plovin", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.player << " v " << c.enemy << " training " << c.training);
        // The last argument leaves the intro undone, so each fight runs from its intro onward.
        PlovinFight d(c.player, c.enemy, c.training, false);
        ai_test::RandomPlayer player(11, false);
        // Made anew for each case, so ids from one fight never add to the ages of another.
        std::map<int, int> age;  // effect id -> steps seen
        int oldest = 0, specials = 0;
        int held[2] = {0, 0}, longest_hold = 0;
        for (int i = 0; i < 3000; ++i) {
            player.queue(d.w().input());
            d.step();
            for (const char* side : {"player_", "enemy_"})
                for (const char* k : kKinds)
                    d.w().each(d.w().type(std::string(side) + k),
                               [&](eng::Instance& inst) { oldest = std::max(oldest, ++age[inst.id]); });
            Fighter* f[2] = {d.p(), d.e()};
            // Effects are counted above even in steps where a side has no fighter; the hold
            // counters then keep their value.
            if (!f[0] || !f[1]) continue;
            for (int s = 0; s < 2; ++s) {
                Fighter& a = *f[s];
                Fighter& v = *f[1 - s];
                if (a.ch.key != "plovin") continue;
                // Counts consecutive steps only: 53 held steps and then one with control back
                // leave longest_hold at 53 and held at 0. Steps with either side defeated are left
                // out, since the end of a fight may keep control away for longer.
                if (a.special_true == 1 && v.control == 0 && v.defeat == 0 && a.defeat == 0) {
                    longest_hold = std::max(longest_hold, ++held[s]);
                } else {
                    held[s] = 0;
                }
                // This adds up steps, not casts, so one special can raise it several times.
                if (a.special_1 == 1 || a.special_2 == 1 || a.special_3 == 1 || a.special_4 == 1) ++specials;
            }
        }
        EXPECT_LE(oldest, 60) << "the full shadow (its 30 steps, then the close) lives longest";
        EXPECT_LE(longest_hold, 60) << "the gathering, 53 steps from its payment, is the longest special";
        // Without a special both limits above would pass with nothing tested; the training case is
        // not required to show one.
        if (c.training == 0) { EXPECT_GT(specials, 0); }
    }
}

}  // namespace
