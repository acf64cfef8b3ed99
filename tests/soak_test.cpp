// Long runs of the computer fighter against a player who presses keys at random, on every
// stage, in fight and in training mode. Each run must keep the record sound: after every
// Begin Step hit points and chakra lie within [0, maximum] and there is exactly one fighter
// per side; the instance count stays bounded; a staged special ends within 600 steps; a
// fighter at 0 hit points in a fight leads to the knock-out and the return to character
// select, after which the run enters the stage afresh and goes on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string>

#include "core/character.h"
#include "core/fighter.h"
#include "engine/num.h"
#include "tests/ai_random_input.h"
#include "tests/soak_start_flags.h"
#include "tests/support/game_world.h"

using game::Fighter;

namespace {

constexpr long kSteps = 20000;
constexpr size_t kMaxInstances = 400;     // a stage holds ~15 instances; effects and clones come and go
constexpr long kMaxStaged = 600;          // steps a special may stay staged
constexpr long kMaxKnockOutReturn = 1500; // steps from 0 hit points to character select

// What the probe and the run found wrong (the first few of each kind are kept).
struct Findings {
    long faults = 0;
    long checks = 0;  // Begin Steps the probe has seen
    std::ostringstream log;
    void fault(long step, const std::string& what) {
        if (++faults <= 10) log << "step " << step << ": " << what << "\n";
    }
};

// Stands last in the instance order of a stage room, so its Begin Step sees the record
// just after both fighters' clamps, before anything else of the step has run.
class Probe : public eng::Instance {
public:
    Findings* findings = nullptr;

    void on_begin_step() override {
        eng::World& w = world();
        const long step = w.steps();
        ++findings->checks;
        for (const char* parent : {"player_pa", "enemy_pa"}) {
            int n = 0;
            w.each(w.type(parent), [&](eng::Instance& i) {
                ++n;
                const auto& f = static_cast<const Fighter&>(i);
                // The tolerant comparisons of the clamp itself.
                if (eng::lt(f.hp, 0) || eng::gt(f.hp, f.max_hp)) findings->fault(step, std::string(parent) + " hit points " + std::to_string(f.hp));
                if (eng::lt(f.cha, 0) || eng::gt(f.cha, f.max_cha)) findings->fault(step, std::string(parent) + " chakra " + std::to_string(f.cha));
            });
            if (n != 1) findings->fault(step, std::to_string(n) + " instances of " + parent);
        }
    }
};

struct SoakCase {
    const char* room;
    int training;
    const char* enemy = "tavrin";
};

std::string case_name(const SoakCase& c) { return std::string(c.room + 3) + (c.training ? "_training" : "_fight"); }

// One long run; the computer fighter is of c.enemy, the player's is tavrin.
void soak(const SoakCase& c, const std::string& name) {
    testing_support::GameWorld::Setup setup;
    setup.room = c.room;
    setup.training = c.training;
    setup.enemy = c.enemy;
    setup.seed = 1000 + std::hash<std::string>{}(name) % 1000;
    testing_support::GameWorld gw(setup);
    eng::World& w = gw.w();
    const eng::TypeId probe_type = w.define({.name = "soak_probe", .make = [] { return std::make_unique<Probe>(); }});
    const eng::TypeId player_pa = w.type("player_pa"), enemy_pa = w.type("enemy_pa");

    Findings found;
    ai_test::RandomPlayer player(setup.seed * 31 + 7);
    int fighters_seen[2] = {0, 0};  // ids of the fighters the probe watches
    long staged[2] = {0, 0}, longest_staged = 0, down_since = -1;
    long flagged_streak[2] = {0, 0}, longest_flagged = 0;
    long knockouts = 0, entries = 0, enemy_specials = 0;
    size_t most_instances = 0;
    double prev_enemy_flags = 0;

    for (long s = 1; s <= kSteps; ++s) {
        // Keys only in the stage: in character select they would drive the menus.
        if (w.room_name() == c.room) player.queue(w.input());
        w.step();
        most_instances = std::max(most_instances, w.instances().size());
        if (w.instances().size() > kMaxInstances) found.fault(s, std::to_string(w.instances().size()) + " instances");

        if (w.room_name() == "rm_character_select") {
            // The knock-out returned to character select: enter the stage afresh.
            if (c.training) found.fault(s, "training left the stage");
            ++knockouts;
            down_since = -1;
            player.release_all(w.input());
            game::G().restart = 1;
            w.goto_room(w.room(c.room));
            continue;
        }
        if (w.room_name() != c.room) {
            found.fault(s, "in room " + w.room_name());
            break;
        }
        auto* p = static_cast<Fighter*>(w.first(player_pa));
        auto* e = static_cast<Fighter*>(w.first(enemy_pa));
        if (!p && !e) {
            // Back in the stage before its first step: the choices the menus would make
            // again (character select clears them on entry).
            game::G().player_character = setup.player;
            game::G().enemy_character = setup.enemy;
            game::G().training = setup.training;
        }
        if (!p || !e) continue;
        // New fighters (the stage entered or restarted): a new probe after them.
        if (p->id != fighters_seen[0] || e->id != fighters_seen[1]) {
            ++entries;
            fighters_seen[0] = p->id, fighters_seen[1] = e->id;
            w.destroy_all(probe_type);
            static_cast<Probe*>(w.create(probe_type, 0, 0))->findings = &found;
            staged[0] = staged[1] = 0;
            flagged_streak[0] = flagged_streak[1] = 0;
            down_since = -1;
        }
        const Fighter* both[2] = {p, e};
        for (int i = 0; i < 2; ++i) {
            staged[i] = eng::eq(both[i]->special_true, 1) ? staged[i] + 1 : 0;
            longest_staged = std::max(longest_staged, staged[i]);
            if (staged[i] == kMaxStaged + 1) found.fault(s, std::string(i ? "enemy" : "player") + " special staged over 600 steps");
        }
        // A start flag that is never picked up would hold the opponent without control.
        for (int i = 0; i < 2; ++i) {
            const Fighter& f = *both[i];
            const bool flagged = soak_check::start_flag_holds(f);
            flagged_streak[i] = flagged ? flagged_streak[i] + 1 : 0;
            longest_flagged = std::max(longest_flagged, flagged_streak[i]);
            if (flagged_streak[i] == kMaxStaged + 1) found.fault(s, std::string(i ? "enemy" : "player") + " start flag set over 600 steps");
        }
        const double flags = e->special_1 + e->special_2 + e->special_3 + e->special_4;
        if (flags > prev_enemy_flags) ++enemy_specials;
        prev_enemy_flags = flags;
        if (!c.training && (eng::le(p->hp, 0) || eng::le(e->hp, 0))) {
            if (down_since < 0) down_since = s;
            if (s - down_since == kMaxKnockOutReturn) found.fault(s, "0 hit points without a return to character select");
        }
    }
    std::printf("%s: %ld knock-outs, %ld stage entries, %ld computer specials, longest staged special %ld steps, longest start flag %ld steps, at most %zu instances\n",
                name.c_str(), knockouts, entries, enemy_specials, longest_staged, longest_flagged, most_instances);
    EXPECT_EQ(found.faults, 0) << found.log.str();
    EXPECT_GT(found.checks, kSteps * 9 / 10) << "the probe missed most steps";
    if (!c.training) { EXPECT_GT(enemy_specials, 0) << "the computer never started a special"; }
}

class Soak : public testing::TestWithParam<SoakCase> {};

TEST_P(Soak, ComputerAgainstRandomKeysStaysSound) { soak(GetParam(), case_name(GetParam())); }

const SoakCase kCases[] = {
    {"rm_training_field", 0}, {"rm_kavrel_hideout", 0}, {"rm_verdalis", 0}, {"rm_feskars_lair", 0},
    {"rm_gorlath", 0},        {"rm_rocks_day", 0},      {"rm_rocks_night", 0},
    {"rm_training_field", 1}, {"rm_kavrel_hideout", 1}, {"rm_verdalis", 1}, {"rm_feskars_lair", 1},
    {"rm_gorlath", 1},        {"rm_rocks_day", 1},      {"rm_rocks_night", 1},
};
INSTANTIATE_TEST_SUITE_P(AllStages, Soak, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<SoakCase>& i) { return case_name(i.param); });

// Every other character of the roster as the computer fighter; each must be built, so that
// a missing one fails here rather than passing unchecked.
class RosterSoak : public testing::TestWithParam<std::string> {};

TEST_P(RosterSoak, ComputerOfEachCharacterStaysSound) {
    {
        testing_support::GameWorld probe_world;
        ASSERT_TRUE(game::character_ready(probe_world.w(), GetParam()))
            << GetParam() << "'s fighter types are not installed";
    }
    const std::string key = GetParam();
    soak({"rm_verdalis", 0, key.c_str()}, key + "_AI");
}

INSTANTIATE_TEST_SUITE_P(Roster, RosterSoak,
                         testing::Values("kelmor", "ombrel", "wenlo", "bruvik", "drumel", "yoreth", "feskar",
                                         "ilvane", "sorvel", "qorran", "jeskel", "hadrel", "plovin", "zevrin"),
                         [](const testing::TestParamInfo<std::string>& i) { return i.param; });

}  // namespace
