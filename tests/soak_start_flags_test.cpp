// The soaks' start-flag check counts a waiting start flag towards its bound when the wait
// holds the opponent (its payment took the opponent's control) or when its fighter stands
// on the ground, where the start phase should run; a special 1 that took nothing and waits
// for its caster in the air does not count.
#include <gtest/gtest.h>

#include <string>

#include "core/combat/specials.h"
#include "tests/soak_start_flags.h"
#include "tests/support/duel.h"

namespace {

using game::Fighter;
using game::Side;
using testing_support::Duel;

TEST(SoakStartFlags, AWaitCountsWhenItHoldsTheOpponentOrItsFighterStands) {
    struct Case {
        const char* key;
        Side side;
        int special;
        bool in_the_air;
        bool counts;
    };
    const Case cases[] = {
        {"tavrin", Side::player, 1, true, false},   // the clone waits for its hopping caster
        {"tavrin", Side::player, 1, false, true},   // standing, it must start
        {"tavrin", Side::enemy, 1, true, false},    // the computer's special 1 takes nothing either
        {"kelmor", Side::player, 1, true, true},    // its specials all take the control: so did the payment
        {"tavrin", Side::player, 2, true, true},    // specials 2 to 4 take it on both sides
        {"tavrin", Side::enemy, 4, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + (c.side == Side::player ? "" : "_AI") + " special " +
                     std::to_string(c.special) + (c.in_the_air ? " in the air" : " standing"));
        Duel d({.player = c.key, .enemy = c.key});
        Fighter& f = d.side(c.side);
        EXPECT_FALSE(soak_check::start_flag_holds(f));
        game::flag(f, "special_" + std::to_string(c.special)) = 1;
        f.ground = c.in_the_air ? 0 : 1;
        EXPECT_EQ(soak_check::start_flag_holds(f), c.counts);
    }
}

}  // namespace
