// What each of the sixty specials costs a standing opponent in training, on both sides,
// and which specials are made of fall hitboxes only.
//
// A special hitbox costs the caster's special_damage in every step of contact with a
// victim on the ground; a fall hitbox fells and costs nothing, unless its special strikes
// with fall hitboxes only, in which case it costs special_damage once as it fells. Each
// figure below is counted from the special's phases, step by step: "n * d" is n steps of
// contact at special_damage d. Rows marked "source" count a damage source that
// lays a special hitbox on the opponent in every step it lives.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "core/character.h"
#include "core/combat/hitbox.h"
#include "core/combat/specials.h"
#include "roster/roster.h"
#include "tests/support/duel.h"

namespace {

using game::Side;
using testing_support::Duel;

// Where the opponent stands when the special is keyed.
enum class Place {
    start,  // the start positions of a fight, 200 px apart (box gap 176)
    close,  // 65 px ahead (box gap 41), where every short-reach blow lands
};

struct Row {
    const char* key;
    int special;
    Place place;
    double player;    // hit points lost to the player's special
    double computer;  // ... to the computer's special
    bool fall_only;   // made of fall hitboxes only (marked in the move table)
};

constexpr Place S = Place::start, C = Place::close;

// clang-format off
const Row kRows[] = {
    // tavrin. 1: the clone fights on its own; the special itself strikes nothing.
    // 2: one step running in, then six of contact (pose 55, then 56-58 at 0.5 up to 58).
    // 3: five steps of phase 3_1, the first running in (110 or 210 px per step).
    // 4: the first blast fells the victim; the nine after it find it down.
    {"tavrin", 1, S, 0, 0, false},
    {"tavrin", 2, S, 6 * 2000, 6 * 2000, false},
    {"tavrin", 3, S, 4 * 5000, 4 * 5000, false},
    {"tavrin", 4, S, 100, 100, true},
    // kelmor. 2: one step running in, 54 held once, 55-57 at 0.5 up to 57.
    // 3: the flames from their first Step until the finish reaches 92 (84.5 to 92).
    {"kelmor", 1, C, 500, 500, true},
    {"kelmor", 2, S, 6 * 2000, 6 * 2000, false},
    {"kelmor", 3, S, 35 * 500, 35 * 500, false},
    {"kelmor", 4, S, 2000, 2000, true},
    // ombrel. 2: from frame 52 of phase 2_1 until timer 5, eight steps; the player is put
    // beside the opponent at once, the computer runs in the first of them. 4: a heal.
    {"ombrel", 1, C, 1000, 1000, true},
    {"ombrel", 2, S, 8 * 2000, 7 * 2000, false},
    {"ombrel", 3, S, 4000, 4000, true},
    {"ombrel", 4, S, 0, 0, false},
    // wenlo. 1: the splash's three special hitboxes in its first step.
    {"wenlo", 1, C, 3 * 2000, 3 * 2000, false},
    {"wenlo", 2, S, 2000, 2000, true},
    {"wenlo", 3, S, 1200, 1200, true},
    {"wenlo", 4, S, 3000, 3000, true},
    // bruvik. 2: eight strike steps; the computer runs in the first. 4: source, steps 5-19.
    {"bruvik", 1, S, 200, 200, true},
    {"bruvik", 2, S, 8 * 2000, 7 * 2000, false},
    {"bruvik", 3, S, 2000, 2000, true},
    {"bruvik", 4, S, 15 * 2000, 15 * 2000, false},
    // drumel. 2: ten steps to timer 5; the player jumps beside the opponent, the computer
    // runs in the first. 3: twenty steps of flames before the finish's second step.
    // 4: the illusion's source until the release reaches 6: 31 steps at 0.3 (player),
    // 33 at 0.5 (computer).
    {"drumel", 1, C, 1000, 1000, true},
    {"drumel", 2, S, 10 * 2000, 9 * 2000, false},
    {"drumel", 3, S, 20 * 1000, 20 * 1000, false},
    {"drumel", 4, S, 31 * 1000, 33 * 1000, false},
    // yoreth. 2: ten steps of the pull. 3: source, 33 steps. 4: source, 25 steps.
    {"yoreth", 1, C, 500, 500, true},
    {"yoreth", 2, S, 10 * 1000, 10 * 1000, false},
    {"yoreth", 3, S, 33 * 500, 33 * 500, false},
    {"yoreth", 4, S, 25 * 1000, 25 * 1000, false},
    // feskar. 2: ten steps to timer 5; the computer runs in the first.
    // 4: the second giant snake from its seventh step to the end of phase 4_1.
    {"feskar", 1, C, 1000, 1000, true},
    {"feskar", 2, S, 10 * 2000, 9 * 2000, false},
    {"feskar", 3, S, 10000, 10000, true},
    {"feskar", 4, S, 14 * 2000, 14 * 2000, false},
    // ilvane. 2: one step running in, then nine to timer 5. 4: the thrown spear leaves
    // special_damage at 10000 for the closing throw.
    {"ilvane", 1, S, 1000, 1000, true},
    {"ilvane", 2, S, 9 * 1000, 9 * 1000, false},
    {"ilvane", 3, S, 6000, 6000, true},
    {"ilvane", 4, S, 10000, 10000, true},
    // sorvel. 1: five steps of phase 1_2. 2: one step running in, 48 held once, 49-51.
    // 3: frames 59-130 at 0.5, 143 steps. 4: the dome from its first Step to frame 166.
    {"sorvel", 1, S, 5 * 1000, 5 * 1000, false},
    {"sorvel", 2, S, 6 * 2000, 6 * 2000, false},
    {"sorvel", 3, S, 143 * 200, 143 * 200, false},
    {"sorvel", 4, S, 43 * 800, 43 * 800, false},
    // qorran. 2: five steps of phase 2_2. 3: one strike at frame 59. 4: frames 63-138.
    {"qorran", 1, C, 250, 250, true},
    {"qorran", 2, S, 5 * 1000, 5 * 1000, false},
    {"qorran", 3, S, 20000, 20000, false},
    {"qorran", 4, S, 151 * 200, 151 * 200, false},
    // jeskel. 2: frames 46-49 after the teleport. 3: 63-69. 4: the binding from its fifth
    // step to the cut's end.
    {"jeskel", 1, S, 200, 200, true},
    {"jeskel", 2, S, 7 * 1000, 7 * 1000, false},
    {"jeskel", 3, S, 13 * 1000, 13 * 1000, false},
    {"jeskel", 4, S, 56 * 500, 56 * 500, false},
    // hadrel. 4: source, from the first pass of frame 80 to the closing blow.
    {"hadrel", 1, C, 500, 500, true},
    {"hadrel", 2, S, 1000, 1000, true},
    {"hadrel", 3, S, 4000, 4000, true},
    {"hadrel", 4, S, 65 * 500, 65 * 500, false},
    // plovin. 2: one step running in, one on 4-9, then 51.5 and 52.
    {"plovin", 1, C, 500, 500, true},
    {"plovin", 2, S, 4 * 2000, 4 * 2000, false},
    {"plovin", 3, S, 2500, 2500, true},
    {"plovin", 4, S, 700, 700, true},
    // zevrin. 2: one step running in, one on 4-9, then 26.5 to 29. 3: source, 20 steps.
    // 4: source, t = 59 to 129.
    {"zevrin", 1, C, 500, 500, true},
    {"zevrin", 2, S, 8 * 2000, 8 * 2000, false},
    {"zevrin", 3, S, 20 * 1000, 20 * 1000, false},
    {"zevrin", 4, S, 71 * 500, 71 * 500, false},
};
// clang-format on

struct Outcome {
    double lost = 0;                 // hit points the victim lost
    bool staggered_by_fall = false;  // its stagger stood at 3 with no special hit in 20 steps
    bool over = false;               // the caster's special had ended
};

Outcome play(const Row& r, Side s) {
    Duel d({.player = r.key, .enemy = r.key, .training = 1});
    if (r.place == Place::close) d.place_enemy_ahead(41);
    game::Fighter& caster = d.side(s);
    game::Fighter& victim = d.side(game::other(s));
    const std::string clones = s == Side::player ? "player_clone_pa" : "enemy_clone_pa";
    const std::string special_hitbox = game::hitbox_type_name(s, game::HitKind::special);
    const double hp = victim.hp;
    Outcome o;
    int last_special_hit = -100;
    d.start_special_in_place(s, r.special);
    for (int step = 0; step < 400; ++step) {
        // A clone is a fighter of its own, not a blow of the special.
        d.w().each(d.w().type(clones), [](eng::Instance& c) { c.destroy(); });
        const double before = victim.hp;
        d.step();
        if (victim.hp < before && d.exists(special_hitbox)) last_special_hit = step;
        if (victim.hurt == 3 && step - last_special_hit >= 20) o.staggered_by_fall = true;
    }
    o.lost = hp - victim.hp;
    o.over = caster.special_true == 0 && caster.special_1 == 0 && caster.special_2 == 0 &&
             caster.special_3 == 0 && caster.special_4 == 0 &&
             std::all_of(caster.ch.phase_flags.begin(), caster.ch.phase_flags.end(),
                         [&](const std::string& f) { return caster.flags.at(f) == 0; });
    return o;
}

bool marked(const Row& r) {
    const game::SpecialMoves& m = game::find_specials(r.key);
    return std::find(m.fall_only.begin(), m.fall_only.end(), r.special) != m.fall_only.end();
}

TEST(CombatSpecialTotals, EverySpecialOfBothSidesAgainstAStandingOpponent) {
    for (const auto& key : game::roster_keys())
        for (int n = 1; n <= 4; ++n)
            EXPECT_EQ(std::count_if(std::begin(kRows), std::end(kRows),
                                    [&](const Row& r) { return r.key == key && r.special == n; }),
                      1)
                << key << " special " << n << " has one row";
    for (const Row& r : kRows) {
        for (Side s : {Side::player, Side::enemy}) {
            SCOPED_TRACE(testing::Message() << r.key << " special " << r.special << (s == Side::player ? " player" : " computer"));
            const Outcome o = play(r, s);
            EXPECT_TRUE(o.over);
            EXPECT_DOUBLE_EQ(o.lost, s == Side::player ? r.player : r.computer);
            EXPECT_FALSE(o.staggered_by_fall) << "a fall hitbox never staggers";
        }
        EXPECT_EQ(marked(r), r.fall_only) << r.key << " special " << r.special;
    }
}

}  // namespace
