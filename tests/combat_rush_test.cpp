// Rushes run toward the opponent. A special keyed while knocked down keeps the facing of
// the fall; facing away from an opponent beyond the reach, a rush along the facing would
// run to the wall and never end, the opponent left without control.
#include <gtest/gtest.h>

#include "core/character.h"
#include "core/combat/specials.h"
#include "game/game.h"
#include "tests/support/duel.h"

namespace {

using game::Fighter;
using game::Side;
using testing_support::Duel;

// The caster lies on the ground looking away from the opponent, which stands `gap` px
// beyond it: the player at the left of the stage facing left, the computer at the right
// facing right. It then pays special n as the key handler or the decisions do.
void lying_facing_away(Duel& d, Side s, int n, double gap) {
    d.place_enemy_ahead(gap);
    Fighter& a = d.side(s);
    a.fall = 1;  // knocked down: the frame no longer turns it toward the opponent
    a.timer[8] = 40;
    a.set_facing(s == Side::player ? -1 : 1);
    game::pay_special(a, n, game::kSpecialCost[n]);
    a.xspeed = 0;
    d.side(game::other(s)).control = 0;
}

// A special of the fighter is under way: a start or phase flag, the staged state or the shake.
bool under_way(const Fighter& a) {
    bool any = a.special_1 == 1 || a.special_2 == 1 || a.special_3 == 1 || a.special_4 == 1 ||
               a.special_true == 1 || a.cam_shake == 1;
    for (const std::string& name : a.ch.phase_flags) any = any || a.flags.at(name) == 1;
    return any;
}

// Every special 2 to 4 of every character on both sides, keyed lying down facing away
// from an opponent 300 px off: it ends, and the opponent has its control back.
TEST(CombatRush, EverySpecialKeyedLyingDownFacingAwayEndsAndGivesControlBack) {
    for (const std::string& key : game::roster_keys()) {
        for (Side s : {Side::player, Side::enemy}) {
            for (int n = 2; n <= 4; ++n) {
                SCOPED_TRACE(key + (s == Side::player ? " player" : " computer") + " special " + std::to_string(n));
                Duel d({.player = key, .enemy = key, .intro_steps = 400});
                lying_facing_away(d, s, n, 300);
                Fighter& a = d.side(s);
                int steps = 0;
                while ((under_way(a) || d.side(game::other(s)).control == 0) && steps < 600) d.step(), ++steps;
                EXPECT_LT(steps, 600) << "x " << a.x << " gap " << d.gap();
                EXPECT_EQ(d.side(game::other(s)).control, 1);
            }
        }
    }
}

// sorvel's lion fists, the rush of the model case: started beyond the reach lying down
// and facing away, the fist runs at the opponent (not to the wall behind it), strikes
// within the reach and ends with the opponent's control back.
TEST(CombatRush, LionFistsFromTheFloorRunAtTheOpponent) {
    for (Side s : {Side::player, Side::enemy}) {
        SCOPED_TRACE(int(s));
        Duel d({.player = "sorvel", .enemy = "sorvel", .intro_steps = 300});
        lying_facing_away(d, s, 2, 300);
        Fighter& a = d.side(s);
        Fighter& v = d.side(game::other(s));
        const double from = std::abs(a.x - v.x);
        double nearest = from;
        bool struck = false;
        for (int i = 0; i < 200 && under_way(a); ++i) {
            d.step();
            nearest = std::min(nearest, std::abs(a.x - v.x));
            struck = struck || game::flag(a, "special_2_3") == 1;
        }
        EXPECT_LT(nearest, 60) << "the fist reaches the opponent";
        EXPECT_TRUE(struck) << "the finisher comes";
        EXPECT_FALSE(under_way(a));
        EXPECT_EQ(v.control, 1);
    }
}

}  // namespace
