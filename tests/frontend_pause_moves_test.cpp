// A pause in the middle of a special freezes it exactly: paused at any step of it and
// resumed, the special goes on from the frozen step, so the fight is the unpaused fight
// shifted by the steps spent in the pause room. Every special of every character, on both
// sides, is played once unpaused and once with pauses at several steps of it: its first
// step after the payment (the start phase), the middle of its run, and the step before a
// timer of either fighter fires (a phase hand-over, the end of the victim's hit immunity or
// of its stagger).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/character.h"
#include "core/fighter.h"
#include "engine/json.h"
#include "engine/keys.h"
#include "engine/num.h"
#include "roster/roster.h"
#include "tests/support/duel.h"

namespace {

using game::Fighter;
using game::Side;
using testing_support::Duel;

constexpr int kStepsInPauseRoom = 9;  // steps the pause menu stays open each time
constexpr int kMaxSteps = 700;        // a special and its aftermath end well within this
constexpr int kTail = 40;             // steps watched after the special is over

// What one step of the stage left of both fighters.
struct Seen {
    double hp[2], cha[2], control[2];
    std::string state;  // every field and timer of both fighters, and where each effect stands
};

std::string state_of(Duel& d) {
    eng::JsonWriter j;
    j.begin_array();
    for (const Fighter* f : {d.p(), d.e()}) {
        j.begin_object();
        j.field("x", f->x);
        j.field("y", f->y);
        j.key("timers");
        j.begin_array();
        for (double t : f->timer) j.value(t);
        j.end_array();
        f->write_fields(j);
        j.end_object();
    }
    for (const auto& p : d.w().instances()) {
        if (!p->alive() || p->persistent || p->is(d.w().type("player_pa")) || p->is(d.w().type("enemy_pa"))) continue;
        j.value(p->type_name());
        j.value(p->x);
        j.value(p->y);
    }
    j.end_array();
    // The voice latch is left out: a phase that plays its voice while it is not playing sets
    // it, and the pause stops every sound, so a voice cut by it sounds again on the resume.
    static const std::regex latch(R"("snd":[-0-9.e]+,?)");
    return std::regex_replace(j.str(), latch, "");
}

Seen seen(Duel& d) {
    Seen s{};
    const Fighter* both[2] = {d.p(), d.e()};
    for (int i = 0; i < 2; ++i) s.hp[i] = both[i]->hp, s.cha[i] = both[i]->cha, s.control[i] = both[i]->control;
    s.state = state_of(d);
    return s;
}

// A duel of the character against itself; the tests hand the computer its control, so that
// both sides have it (the computer's decisions stay off in training).
Duel::Options duel(const std::string& key) { return {.player = key, .enemy = key}; }

bool over(Duel& d, Side side) {
    const Fighter& a = d.side(side);
    // A character's step-sound latch is no phase.
    const std::string& latch = a.ch.step_latch;
    return !Duel::staged(a, true, {latch.c_str()}) && d.p()->control == 1 && d.e()->control == 1;
}

// The steps as a list for a message, "3,7,12".
std::string joined(const std::vector<int>& steps) {
    std::string out;
    for (int s : steps) {
        if (!out.empty()) out += ',';
        out += std::to_string(s);
    }
    return out;
}

// Whether a timer of either fighter fires in the next step.
bool timer_fires_next(Duel& d) {
    for (const Fighter* f : {d.p(), d.e()})
        for (double t : f->timer)
            if (t > 0 && eng::le(t - 1, 0)) return true;
    return false;
}

// The unpaused fight: what the duel was before the special's keys, what the step of its
// payment left, then what each step after it left; and the steps to pause at.
struct Reference {
    std::vector<Seen> steps;
    std::vector<int> pauses;  // steps after the payment's, from 1
};

Reference play_unpaused(const std::string& key, Side side, int n) {
    Duel d(duel(key));
    d.hand_computer_control();
    Reference r;
    r.steps = {seen(d)};
    d.start_special(side, n);
    r.steps.push_back(seen(d));
    int end = 0, before_timer = 0, before_phase_timer = 0;
    for (int s = 1; s <= kMaxSteps && (!end || s <= end + kTail); ++s) {
        const Fighter& a = d.side(side);
        // A timer fires in step s. A pause in step s - 1 freezes that step after its timers
        // counted: counted again on the resume, the timer would fire a step early.
        if (s > 2 && timer_fires_next(d)) {
            if (!before_timer) before_timer = s - 1;
            if (!before_phase_timer && (a.timer[4] > 0 || a.timer[5] > 0) &&
                (eng::le(a.timer[4] - 1, 0) || eng::le(a.timer[5] - 1, 0)))
                before_phase_timer = s - 1;
        }
        d.step();
        r.steps.push_back(seen(d));
        if (!end && over(d, side)) end = s;
    }
    const int length = end ? end : kMaxSteps;
    std::set<int> at = {1, std::max(2, length / 2)};
    if (before_timer) at.insert(before_timer);
    if (before_phase_timer) at.insert(before_phase_timer);
    for (int s : at)
        if (s < static_cast<int>(r.steps.size()) - 1) r.pauses.push_back(s);
    return r;
}

// The same fight paused with the back key in each of the given steps after the payment and
// resumed with it; returns what each step of the stage left, the paused ones as one.
std::vector<Seen> play_paused(const std::string& key, Side side, int n, const std::vector<int>& pauses,
                              size_t steps, std::vector<std::string>& faults) {
    Duel d(duel(key));
    d.hand_computer_control();
    std::vector<Seen> out = {seen(d)};
    d.start_special(side, n);
    out.push_back(seen(d));
    const std::string stage = d.w().room_name();
    size_t next = 0;
    while (out.size() < steps) {
        const int s = static_cast<int>(out.size()) - 1;
        if (next < pauses.size() && pauses[next] == s) {
            ++next;
            d.key_down(eng::kKeyBack);
            d.step();  // the frozen step
            d.key_up(eng::kKeyBack);
            if (d.w().room_name() != "rm_pause") {
                faults.push_back("the back key did not pause in step " + std::to_string(s));
                return out;
            }
            d.step(kStepsInPauseRoom);
            d.key_down(eng::kKeyBack);
            d.step();
            d.key_up(eng::kKeyBack);
            if (d.w().room_name() != stage) {
                faults.push_back("the back key did not resume after step " + std::to_string(s));
                return out;
            }
        }
        d.step();
        if (d.w().room_name() != stage) {
            faults.push_back("left the stage in step " + std::to_string(s));
            return out;
        }
        out.push_back(seen(d));
    }
    return out;
}

std::string sides(const double v[2]) {
    std::ostringstream o;
    o << v[0] << " : " << v[1];
    return o.str();
}

// The steps in which a fighter's control went away and came back (0 is the payment's).
std::vector<int> control_changes(const std::vector<Seen>& run, int victim) {
    std::vector<int> out;
    for (size_t i = 1; i < run.size(); ++i)
        if (run[i].control[victim] != run[i - 1].control[victim]) out.push_back(static_cast<int>(i) - 1);
    return out;
}

class PauseInASpecial : public testing::TestWithParam<std::tuple<int, Side>> {};

TEST_P(PauseInASpecial, ResumesItAsIfTheFightHadNeverStopped) {
    const std::string key = game::roster_keys()[std::get<0>(GetParam())];
    const Side side = std::get<1>(GetParam());
    const int caster = side == Side::player ? 0 : 1, victim = 1 - caster;
    std::vector<std::string> faults;
    for (int n = 1; n <= 4; ++n) {
        const std::string name = key + (side == Side::player ? " " : "_AI ") + "special " + std::to_string(n);
        const Reference ref = play_unpaused(key, side, n);
        std::vector<std::string> run_faults;
        const std::vector<Seen> paused = play_paused(key, side, n, ref.pauses, ref.steps.size(), run_faults);
        const std::string at = joined(ref.pauses);
        const std::string what = name + " paused at " + at + ": ";
        if (!ref.steps.empty() && paused.size() == ref.steps.size()) {
            const auto changes = control_changes(paused, victim);
            const std::string ctl = joined(changes);
            std::printf("%-18s paused at steps %-14s dealt %6.0f (unpaused %6.0f), victim's control changes at %s\n",
                        name.c_str(), at.c_str(), paused.front().hp[victim] - paused.back().hp[victim],
                        ref.steps.front().hp[victim] - ref.steps.back().hp[victim], ctl.empty() ? "-" : ctl.c_str());
        }
        for (const auto& f : run_faults) faults.push_back(what + f);
        if (paused.size() != ref.steps.size()) continue;
        const Seen &a = ref.steps.back(), &b = paused.back();
        const double dealt_ref = ref.steps.front().hp[victim] - a.hp[victim];
        const double dealt = paused.front().hp[victim] - b.hp[victim];
        if (dealt != dealt_ref)
            faults.push_back(what + "dealt " + std::to_string(dealt) + ", unpaused " + std::to_string(dealt_ref));
        if (a.hp[0] != b.hp[0] || a.hp[1] != b.hp[1])
            faults.push_back(what + "hit points " + sides(b.hp) + ", unpaused " + sides(a.hp));
        if (a.cha[0] != b.cha[0] || a.cha[1] != b.cha[1])
            faults.push_back(what + "chakra " + sides(b.cha) + ", unpaused " + sides(a.cha));
        if (control_changes(paused, victim) != control_changes(ref.steps, victim))
            faults.push_back(what + "the victim's control taken or given back in other steps");
        if (control_changes(paused, caster) != control_changes(ref.steps, caster))
            faults.push_back(what + "the caster's control changed in other steps");
        for (size_t i = 0; i < paused.size(); ++i) {
            if (paused[i].state == ref.steps[i].state) continue;
            faults.push_back(what + "the fight differs from step " + std::to_string(static_cast<int>(i) - 1) + " on");
            break;
        }
        // The run must have been a special that did something to look at.
        if (ref.pauses.size() < 3) faults.push_back(what + "fewer than three steps to pause at");
    }
    std::string all;
    for (const auto& f : faults) all += f + "\n";
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << all;
}

INSTANTIATE_TEST_SUITE_P(Roster, PauseInASpecial,
                         testing::Combine(testing::Range(0, 15), testing::Values(Side::player, Side::enemy)),
                         [](const testing::TestParamInfo<std::tuple<int, Side>>& i) {
                             return game::roster_keys()[std::get<0>(i.param)] +
                                    (std::get<1>(i.param) == Side::player ? "_player" : "_computer");
                         });

}  // namespace
