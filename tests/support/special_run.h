#pragma once
// What a special showed while it ran out: the character tests step a duel until nothing of
// one side's special is left and read the record.
#include <algorithm>
#include <set>

#include "tests/support/duel.h"

namespace testing_support {

struct SpecialRun {
    int steps = 0;
    bool staged = false;        // special_true was 1 at some step
    bool victim_freed = false;  // the victim had control at a step while the special was staged
    bool shook = false;         // the caster's camera shake was 1 at some step
    double max_alpha = 0;       // the highest full-room tint (special_alpha)
    int tint_colour = -1;       // special_color at the first step of that highest tint
    double min_alpha = 1;       // the lowest tint while staged
    bool dimmed_other = false;  // the dimming colour was other than black while staged
    std::set<int> dim_colours;  // every dimming colour seen while staged
    double min_victim_control = 1;  // the victim's lowest control, from before the first step on
    double lowest_y = 1e9;      // the caster's highest point on screen (smallest y)
};

// Steps the duel while `running()` holds, at most `limit` steps, and records in `seen` what
// the special of side `s` showed after each step; `each_step()` runs after each step too,
// for what a character's test records besides.
template <typename Running, typename EachStep>
void run_special_out(Duel& d, game::Side s, SpecialRun& seen, Running&& running, int limit, EachStep&& each_step) {
    game::Fighter& caster = d.side(s);
    game::Fighter& victim = d.side(game::other(s));
    seen.min_victim_control = victim.control;
    while (running() && seen.steps < limit) {
        d.step(), ++seen.steps;
        const bool staged = caster.special_true == 1;
        if (d.g().special_alpha > seen.max_alpha) {
            seen.max_alpha = d.g().special_alpha;
            seen.tint_colour = d.g().special_color;
        }
        if (staged) {
            seen.staged = true;
            seen.victim_freed = seen.victim_freed || victim.control == 1;
            seen.min_alpha = std::min(seen.min_alpha, d.g().special_alpha);
            seen.dimmed_other = seen.dimmed_other || d.g().color != 0;
            seen.dim_colours.insert(d.g().color);
        }
        seen.shook = seen.shook || caster.cam_shake == 1;
        seen.min_victim_control = std::min(seen.min_victim_control, victim.control);
        seen.lowest_y = std::min(seen.lowest_y, caster.y);
        each_step();
    }
}
template <typename Running>
void run_special_out(Duel& d, game::Side s, SpecialRun& seen, Running&& running, int limit) {
    run_special_out(d, s, seen, running, limit, [] {});
}

}  // namespace testing_support
