// Rushes run toward the opponent. A special keyed while knocked down keeps the facing of
// the fall; facing away from an opponent beyond the reach, a rush along the facing would
// run to the wall and never end, the opponent left without control. The snap that
// follows a run takes the side from where the caster stands, not from that facing: along
// the facing it would land on the opponent's far side, inside the wall of an opponent
// standing against one, and run in again for ever.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/character.h"
#include "core/combat/specials.h"
#include "core/combat/start_flags.h"
#include "roster/roster.h"
#include "tests/support/duel.h"
#include "tests/support/stage_walls.h"

namespace {

using game::Fighter;
using game::Side;
using testing_support::Duel;

// The caster lies on the ground looking away from the opponent, which stands `gap` px
// beyond it: the player at the left of the stage facing left, the computer at the right
// facing right. It then pays special n by its side's own payment in the game.
void lying_facing_away(Duel& d, Side s, int n, double gap) {
    d.place_enemy_ahead(gap);
    Fighter& a = d.side(s);
    a.fall = 1;  // knocked down: the frame no longer turns it toward the opponent
    a.timer[8] = 40;
    a.set_facing(s == Side::player ? -1 : 1);
    d.pay(s, n);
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
                Duel d({.player = key, .enemy = key});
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

// Where the opponent stands: against the left or the right wall, or in the middle of the
// stage with room on both sides.
enum class Where { left_wall, right_wall, middle };

testing_support::Walls inner_walls(Duel& d) { return testing_support::stage_walls(d.w()); }

// Moves an instance so that its box's left edge stands at `left` (and it seems not to
// have moved this step).
void put_left_edge(eng::Instance& i, double left) {
    i.x += left - i.box_at(i.x, i.y).left;
    i.xprevious = i.x;
}

// The opponent of side `s` stands at `where` and the caster `gap` px from it toward the
// middle of the stage (from the middle: toward the right), lying on the ground and looking
// away from it; it then pays special n.
void lying_facing_away_from(Duel& d, Side s, int n, double gap, Where where) {
    Fighter& a = d.side(s);
    Fighter& v = d.side(game::other(s));
    const testing_support::Walls walls = inner_walls(d);
    const double v_width = v.box().right - v.box().left, a_width = a.box().right - a.box().left;
    if (where != Where::right_wall) {
        const double at = where == Where::left_wall ? walls.left : (walls.left + walls.right) / 2;
        put_left_edge(v, at);
        put_left_edge(a, at + v_width + gap);
    } else {
        put_left_edge(v, walls.right - v_width);
        put_left_edge(a, walls.right - v_width - gap - a_width);
    }
    a.fall = 1;
    a.timer[8] = 40;
    a.set_facing(where == Where::right_wall ? -1 : 1);
    d.pay(s, n);
}

// Every special of every character on both sides, keyed lying down facing away from an
// opponent that stands against either wall or in the middle, near and far: no snap puts
// the caster into a wall, beyond the stage or on the opponent's far side (the facing it
// lies with points there), and the special ends with the opponent's control back.
TEST(CombatRush, EverySpecialKeyedLyingDownFacingAwaySnapsOnItsOwnSideAndEnds) {
    static const char* const kWhere[] = {" at the left wall", " at the right wall", " in the middle"};
    std::vector<std::string> faults;
    for (const std::string& key : game::roster_keys()) {
        for (Side s : {Side::player, Side::enemy}) {
            for (Where where : {Where::left_wall, Where::right_wall, Where::middle}) {
                for (double gap : {0.0, 60.0, 110.0, 300.0}) {
                    for (int n = 1; n <= 4; ++n) {
                        const std::string name = key + (s == Side::player ? " player" : " computer") + " special " +
                                                 std::to_string(n) + kWhere[int(where)] + " gap " +
                                                 std::to_string(int(gap));
                        Duel d({.player = key, .enemy = key});
                        d.hand_computer_control();
                        lying_facing_away_from(d, s, n, gap, where);
                        Fighter& a = d.side(s);
                        Fighter& v = d.side(game::other(s));
                        const testing_support::Walls walls = inner_walls(d);
                        const double own_side = a.x < v.x ? -1 : 1;
                        int steps = 0, inside_wall = 0, far_side = 0;
                        while ((under_way(a) || v.control == 0) && steps < 600) {
                            d.step(), ++steps;
                            const eng::Box& b = a.box();
                            inside_wall += b.left < walls.left - 1e-5 || b.right > walls.right + 1e-5;
                            far_side += (a.x - v.x) * own_side < 0;
                        }
                        if (steps >= 600) faults.push_back(name + ": never ends");
                        if (v.control != 1) faults.push_back(name + ": the opponent has no control");
                        if (inside_wall) faults.push_back(name + ": " + std::to_string(inside_wall) + " steps in a wall");
                        if (far_side) faults.push_back(name + ": " + std::to_string(far_side) + " steps on the far side");
                    }
                }
            }
        }
    }
    std::string all;
    for (const auto& f : faults) all += f + "\n";
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << all;
}

// The blow after the snap goes at the opponent: every special of every character on both
// sides, keyed lying down 300 px from an opponent in the middle of the stage, costs it as
// many hit points facing away as facing it (but for a blow sent along the facing without a
// snap). The snap turns the caster to the opponent;
// struck along the facing of the fall, the blow would land behind the caster and miss.
TEST(CombatRush, ASpecialKeyedLyingDownFacingAwayHitsAsHardAsOneFacingTheOpponent) {
    std::vector<std::string> faults;
    for (const std::string& key : game::roster_keys()) {
        for (Side s : {Side::player, Side::enemy}) {
            for (int n = 1; n <= 4; ++n) {
                double cost[2] = {0, 0};  // facing away, facing the opponent
                for (int facing_it = 0; facing_it < 2; ++facing_it) {
                    Duel d({.player = key, .enemy = key});
                    d.hand_computer_control();
                    lying_facing_away_from(d, s, n, 300, Where::middle);
                    Fighter& a = d.side(s);
                    Fighter& v = d.side(game::other(s));
                    if (facing_it) a.set_facing(-a.facing());
                    const double hp = v.hp;
                    for (int steps = 0; (under_way(a) || v.control == 0) && steps < 600; ++steps) d.step();
                    cost[facing_it] = hp - v.hp;
                }
                // wenlo's snake is no rush: it is sent along the facing, with no snap.
                const bool sent_along_facing = key == "wenlo" && n == 3;
                if (!sent_along_facing && cost[0] != cost[1])
                    faults.push_back(key + (s == Side::player ? " player" : " computer") + " special " +
                                     std::to_string(n) + ": " + std::to_string(int(cost[0])) + " facing away, " +
                                     std::to_string(int(cost[1])) + " facing it");
            }
        }
    }
    std::string all;
    for (const auto& f : faults) all += f + "\n";
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << all;
}

// The snap itself, for every offset the rushes use: the caster lands on the side of the
// opponent it stands on whatever its facing, and a spot in a wall or beyond the stage (a
// caster between the opponent and a wall, which only overlapping boxes allow) is moved
// toward the opponent until the caster stands clear.
TEST(CombatRush, SnapKeepsTheCasterOnItsOwnSideInsideTheStage) {
    struct Case {
        const char* name;
        Where where;       // where the opponent stands
        double from;       // the caster's x less the opponent's
        double facing;     // the caster's facing
        bool walls = true;  // the room keeps its walls
    };
    const Case cases[] = {
        {"left of it, facing it", Where::middle, -200, 1},
        {"left of it, facing away", Where::middle, -200, -1},
        {"right of it, facing it", Where::middle, 200, -1},
        {"right of it, facing away", Where::middle, 200, 1},
        {"at the same x", Where::middle, 0, -1},
        {"between it and the left wall", Where::left_wall, -5, 1},
        {"between it and the right wall", Where::right_wall, 5, -1},
        {"between it and the stage's left edge, no walls", Where::left_wall, -5, 1, false},
        {"between it and the stage's right edge, no walls", Where::right_wall, 5, -1, false},
    };
    for (const Case& c : cases) {
        for (double offset : {35.0, 45.0, 50.0, 55.0}) {
            SCOPED_TRACE(std::string(c.name) + ", offset " + std::to_string(int(offset)));
            Duel d({.player = "tavrin", .enemy = "kelmor"});
            eng::World& w = d.w();
            if (!c.walls) w.destroy_all(w.type("wall"));
            Fighter& a = *d.p();
            Fighter& v = *d.e();
            const testing_support::Walls walls = inner_walls(d);
            const double v_width = v.box().right - v.box().left;
            const double v_left = c.where == Where::left_wall    ? walls.left
                                  : c.where == Where::right_wall ? walls.right - v_width
                                                                 : (walls.left + walls.right) / 2;
            put_left_edge(v, v_left);
            a.x = v.x + c.from;
            a.set_facing(c.facing);
            const double side = c.from < 0 ? -1 : 1;  // at the same x the caster counts as to the left
            const bool room_for_it = c.where == Where::middle;
            game::snap_to_opponent(a, offset);
            const eng::Box& b = a.box();
            EXPECT_GE(b.left, walls.left);
            EXPECT_LE(b.right, walls.right);
            EXPECT_GE(b.left, 0);
            EXPECT_LE(b.right, w.room_width());
            EXPECT_FALSE(w.meeting(a, a.x, a.y, w.type("wall")));
            EXPECT_EQ(a.facing(), c.from <= 0 ? 1 : -1) << "faces the opponent";
            if (room_for_it) {
                EXPECT_DOUBLE_EQ(a.x, v.x + offset * (c.from == 0 ? -1 : side));
            } else {
                // Against the wall (within the 1 px of the search), still on its own side.
                const double to_wall = side < 0 ? b.left - walls.left : walls.right - b.right;
                EXPECT_LT(to_wall, 1);
                EXPECT_GE((a.x - v.x) * side, 0);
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
        Duel d({.player = "sorvel", .enemy = "sorvel"});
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
