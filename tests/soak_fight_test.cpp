// Fights of every pair of characters (player key x computer key) across the seven stages,
// some in training, each played four times: by a scripted player that fights as a person
// does (walks, back-dashes, jumps, guards, charges, mashes the combo, keys all four
// specials, also in the air and into the opponent's specials); by a player who never
// presses a key; by a hopper, the scripted player who after paying a special of its own
// mostly keeps hopping or back-dashing for tens to hundreds of steps (now and then over a
// thousand); and by a wall player, who first takes the fight to a wall by its keys (the
// left or the right wall, standing at it with the opponent in front, or hopping over the
// opponent so that it stands at the wall) and there types specials' arrows ahead of the
// opponent's blows (arrows count only while a fighter is free, for 10 steps) and confirms
// them with the attack key as it is hit, falls or lies knocked down, and back-dashes while
// a special it paid is starting. Checked after every step:
//   - while the match runs (the global start 1, both fighters with hit points and neither
//     defeated) no fighter is without control for more than 600 steps in a row;
//   - while the match runs no special stays staged, and no start flag stays paid, for more
//     than 600 steps in a row, nor does a special's camera shake or room tint stay on
//     that long once no special is paid or staged (a start flag whose payment took nothing
//     from the opponent counts only the steps its fighter stands on the ground: a special 1
//     may wait for its own caster who keeps hopping);
//   - the instance count stays bounded; both fighters stay, inside the walls;
//   - a fighter at 0 hit points in a fight leads to the return to character select;
//   - a fight against the idle player (not training) ends in a knock-out and the return to
//     character select.
// A fight stops at its first fault and writes the keys it sent as a runner input file, so
// the fault can be replayed with the command the failure prints.
//
// One test per player character, so that the fifteen shards run side by side. The
// environment variable FIGHTER_SOAK_SEEDS ("7", or a range "1-50") sets the seeds, 1 to 6
// when unset; each seed plays all 900 fights with other stages, modes and keys.
// scripts/soak runs a wide range.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/trace.h"
#include "core/combat/start_flags.h"
#include "core/fighter.h"
#include "roster/roster.h"
#include "tests/runner/run_process.h"
#include "tests/soak_fight_player.h"
#include "tests/soak_start_flags.h"
#include "tests/support/game_world.h"

using game::Fighter;

namespace {

constexpr long kMaxWithout = 600;        // steps a running match may leave a fighter without control
constexpr long kMaxStaged = 600;         // steps a special may stay staged, or paid and waiting
constexpr size_t kMaxInstances = 300;    // a stage holds 12 instances; effects and clones come and go
constexpr long kMaxKnockOutReturn = 1500;  // steps from 0 hit points to character select
constexpr long kMaxInWall = 30;          // steps a fighter may overlap a wall
constexpr long kScriptedFightSteps = 6000;
constexpr long kTrainingSteps = 2500;
constexpr long kIdleFightSteps = 12000;  // the computer must knock the idle player out by then

const char* const kStages[] = {"rm_training_field", "rm_kavrel_hideout", "rm_verdalis", "rm_feskars_lair",
                               "rm_gorlath",        "rm_rocks_day",      "rm_rocks_night"};

using soak_fight::Style;

struct Fight {
    std::string player, enemy, room;
    int training = 0;
    bool idle = false;  // the player never presses a key
    uint64_t seed = 1;  // the world's seed
    Style style = Style::fighter;  // how the player plays when not idle
    soak_fight::WallStart wall;    // for the wall player
};

// The player's kind as the summaries write it.
std::string player_kind(const Fight& f) {
    if (f.idle) return "idle player";
    switch (f.style) {
        case Style::hopper: return "hopping player";
        case Style::wall:
            return std::string("wall player (") + (f.wall.enemy_at_wall ? "computer" : "player") + " at the " +
                   (f.wall.right ? "right" : "left") + " wall)";
        default: return "scripted player";
    }
}

std::string describe(const Fight& f) {
    return f.player + " vs " + f.enemy + "_AI in " + f.room + (f.training ? " (training)" : "") + ", " +
           player_kind(f) + ", seed " + std::to_string(f.seed);
}

// The fights of one player character for one soak seed: against each computer character,
// scripted, idle, hopping and at a wall. The stage turns with the pair and the seed, each
// player on another stage; about one scripted fight in five and one hopping fight in four
// are in training. The wall fights are never in training (the computer has to come to the
// wall) and turn through both walls and both orders.
std::vector<Fight> fights_of(int player_index, int soak_seed) {
    const auto& keys = game::roster_keys();
    std::vector<Fight> out;
    for (int e = 0; e < 15; ++e) {
        const int pair = player_index * 15 + e;
        const uint64_t seed = static_cast<uint64_t>(soak_seed) * 1000 + pair;
        out.push_back({keys[player_index], keys[e], kStages[(pair + soak_seed) % 7],
                       (player_index + 2 * e + soak_seed) % 5 == 0 ? 1 : 0, false, seed});
        out.push_back({keys[player_index], keys[e], kStages[(pair + soak_seed + 3) % 7], 0, true, seed});
        out.push_back({keys[player_index], keys[e], kStages[(pair + soak_seed + 5) % 7],
                       (player_index + 3 * e + soak_seed) % 4 == 0 ? 1 : 0, false, seed, Style::hopper});
        const int order = (pair + soak_seed) % 4;
        out.push_back({keys[player_index], keys[e], kStages[(pair + soak_seed + 1) % 7], 0, false, seed, Style::wall,
                       {(order & 1) != 0, (order & 2) != 0}});
    }
    return out;
}

// What the fights of a shard did, summed.
struct Tally {
    long fights = 0, steps = 0, knock_outs = 0;
    long player_specials[5] = {0, 0, 0, 0, 0};  // start flags the player paid, by special
    long air_specials = 0;        // of those, paid in the air
    long into_specials = 0;       // of those, paid while the opponent was in a special
    long down_specials = 0;       // of those, paid while staggered or knocked down
    long keyed_in_air = 0, keyed_into = 0;  // specials the player keyed in the air, into the opponent's
    long down_paid = 0;           // paid while knocked down (falling or lying)
    // Times a fighter (player, computer) was knocked down facing away from the opponent with
    // a special of its own under way, where a snap to the opponent along the facing lands
    // on its far side; and of those, with the opponent at a wall.
    long away_down[2] = {0, 0}, away_down_at_wall[2] = {0, 0};
    long hop_fights = 0, runs = 0, long_run_fights = 0, longest_run = 0;  // the hopper's runs after a payment
    // Waits of a special 1 whose payment took nothing from the opponent, which its caster
    // kept waiting by hopping: the longest, and how many lasted over 600 steps.
    long longest_own_wait = 0, long_own_waits = 0;
    long wall_fights[2] = {0, 0};   // wall fights by order: the player at the wall, the computer at it
    long wall_reached[2] = {0, 0};  // of those, the fights the player took to the wall as planned
    long wall_reach_steps = 0;      // summed steps until then
    long wall_returns = 0;          // times the wall player set out for the wall again
    long wall_keyed_down = 0;       // times it keyed the attack key as it was knocked down
    long enemy_specials = 0;
    long longest_without = 0, longest_staged = 0;
    size_t most_instances = 0;
    long idle_ko_steps_max = 0, idle_ko_steps_sum = 0, idle_kos = 0;
};

struct Outcome {
    std::string fault;  // "" when sound
    long fault_step = 0;
    std::vector<soak_fight::KeyEvent> keys;
};

using soak_fight::in_special;  // paid or staged: from the payment to the end of the staged part

// The specials whose start flags are set, as a fault names them: "special 2", "specials 1+4".
std::string set_start_flags(const Fighter& f) {
    const double flags[4] = {f.special_1, f.special_2, f.special_3, f.special_4};
    std::string out;
    for (int n = 1; n <= 4; ++n) {
        if (flags[n - 1] != 1) continue;
        if (!out.empty()) out += '+';
        out += std::to_string(n);
    }
    return (out.size() > 1 ? "specials " : "special ") + out;
}

// Consecutive steps in which a condition has held.
struct Streak {
    long n = 0;
    long operator()(bool holds) { return n = holds ? n + 1 : 0; }
};

// Counts the specials paid in this step (their start flags rising) into the tally.
struct PaidSpecials {
    bool was[2][5] = {};
    void count(int side, const Fighter& f, const Fighter& opp, Tally& t) {
        const double flags[5] = {0, f.special_1, f.special_2, f.special_3, f.special_4};
        for (int n = 1; n <= 4; ++n) {
            const bool on = flags[n] == 1;
            if (on && !was[side][n]) {
                if (side == 1) {
                    ++t.enemy_specials;
                } else {
                    ++t.player_specials[n];
                    if (f.ground == 0) ++t.air_specials;
                    if (in_special(opp)) ++t.into_specials;
                    if (f.hurt > 0 || f.fall == 1) ++t.down_specials;
                    if (f.fall == 1) ++t.down_paid;
                }
            }
            was[side][n] = on;
        }
    }
};

// Counts the steps in which a fighter enters the state of a special under way while it is
// knocked down and faces away from its opponent (a fall keeps the facing).
struct AwayWhileDown {
    soak_fight::Walls walls;
    bool was[2] = {false, false};
    void count(int side, const Fighter& f, const Fighter& opp, Tally& t) {
        const bool now = in_special(f) && f.fall == 1 && (opp.x - f.x) * f.facing() < 0;
        if (now && !was[side]) {
            ++t.away_down[side];
            const eng::Box& b = opp.box();
            if (b.left - walls.left < 35 || walls.right - b.right < 35) ++t.away_down_at_wall[side];
        }
        was[side] = now;
    }
};

// Plays one fight until it returns to character select, its step budget runs out or a
// check fails. `trace`, when given, receives the runner's trace line of every step.
Outcome play(const Fight& fight, Tally& t, std::vector<std::string>* trace = nullptr, long max_steps = 0) {
    testing_support::GameWorld::Setup setup;
    setup.room = fight.room;
    setup.player = fight.player;
    setup.enemy = fight.enemy;
    setup.training = fight.training;
    setup.seed = fight.seed;
    testing_support::GameWorld gw(setup);
    eng::World& w = gw.w();
    if (trace) w.after_draw = [&] { trace->push_back(app::trace_line(w, w.steps())); };
    const eng::TypeId player_pa = w.type("player_pa"), enemy_pa = w.type("enemy_pa"), wall = w.type("wall");
    soak_fight::ScriptedPlayer player(fight.seed * 7919 + 17 + 1000003 * static_cast<uint64_t>(fight.style),
                                      fight.style, fight.wall);

    const long budget = max_steps ? max_steps
                        : fight.idle ? kIdleFightSteps
                        : fight.training ? kTrainingSteps
                                         : kScriptedFightSteps;
    Outcome out;
    // Every check that fails in the fault's step is named, so that one cause seen from
    // both sides reads as one fault.
    auto fault = [&](long s, const std::string& what) {
        if (out.fault.empty()) {
            out.fault = what;
            out.fault_step = s;
        } else if (out.fault_step == s) {
            out.fault += "; " + what;
        }
    };
    Streak without[2], staged[2], paid[2], own_wait[2], shaking[2], in_wall[2], tinted;
    PaidSpecials paid_specials;
    AwayWhileDown away_while_down{soak_fight::stage_walls(w)};
    long down_since = -1;
    bool seen_both = false;
    const Fighter* p = nullptr;
    const Fighter* e = nullptr;
    ++t.fights;
    long s = 1;
    for (; s <= budget && out.fault.empty(); ++s) {
        p = static_cast<const Fighter*>(w.first(player_pa));
        e = static_cast<const Fighter*>(w.first(enemy_pa));
        if (!fight.idle && p && e) player.queue(w, *p, *e);
        w.step();
        ++t.steps;

        if (w.room_name() == "rm_character_select") {
            if (fight.training) fault(s, "training left the stage");
            ++t.knock_outs;
            if (fight.idle) {
                ++t.idle_kos;
                t.idle_ko_steps_sum += s;
                t.idle_ko_steps_max = std::max(t.idle_ko_steps_max, s);
            }
            break;
        }
        if (w.room_name() != fight.room) {
            fault(s, "left the stage for " + w.room_name());
            break;
        }
        t.most_instances = std::max(t.most_instances, w.instances().size());
        if (w.instances().size() > kMaxInstances) fault(s, std::to_string(w.instances().size()) + " instances");
        p = static_cast<const Fighter*>(w.first(player_pa));
        e = static_cast<const Fighter*>(w.first(enemy_pa));
        if (!p || !e) {
            if (seen_both) fault(s, "a fighter is gone from the stage");
            continue;
        }
        seen_both = true;

        const Fighter* both[2] = {p, e};
        const bool running = game::G().start == 1 && p->hp > 0 && e->hp > 0 && p->defeat == 0 && e->defeat == 0;
        for (int i = 0; i < 2; ++i) {
            const Fighter& f = *both[i];
            const std::string who = std::string(i ? "computer " : "player ") + f.type_name();
            const long lost = without[i](running && f.control == 0);
            const long staging =
                std::max(staged[i](running && f.special_true == 1), paid[i](running && soak_check::start_flag_holds(f)));
            const long waiting = own_wait[i](running && f.special_1 == 1 && !game::payment_takes_control(f, 1));
            t.longest_own_wait = std::max(t.longest_own_wait, waiting);
            if (waiting == kMaxStaged + 1) ++t.long_own_waits;
            t.longest_without = std::max(t.longest_without, lost);
            t.longest_staged = std::max(t.longest_staged, staging);
            if (lost > kMaxWithout) fault(s, who + " without control for over 600 steps");
            if (staged[i].n > kMaxStaged) fault(s, who + " special staged for over 600 steps");
            if (paid[i].n > kMaxStaged)
                fault(s, who + " start flag of " + set_start_flags(f) + " set for over 600 steps");
            // A special's leftovers: the camera shake of a fighter in no special.
            if (shaking[i](running && f.cam_shake == 1 && !in_special(f)) > kMaxStaged)
                fault(s, who + " shakes the camera in no special for over 600 steps");
            // The walls hold every fighter inside the stage; an overlap is set back at once.
            if (f.x < 0 || f.x > w.room_width()) fault(s, who + " outside the stage at x " + std::to_string(f.x));
            if (in_wall[i](w.meeting(f, f.x, f.y, wall)) > kMaxInWall) fault(s, who + " inside a wall for over 30 steps");
            paid_specials.count(i, f, *both[1 - i], t);
            away_while_down.count(i, f, *both[1 - i], t);
        }
        // ... and the room tint while neither fighter is in a special.
        if (tinted(running && game::G().special_alpha > 0 && !in_special(*p) && !in_special(*e)) > kMaxStaged)
            fault(s, "the room tint stays in no special for over 600 steps");
        if (!fight.training && (p->hp <= 0 || e->hp <= 0)) {
            if (down_since < 0) down_since = s;
            if (s - down_since > kMaxKnockOutReturn) fault(s, "0 hit points without a return to character select");
        }
    }
    if (out.fault.empty() && fight.idle && !fight.training && s > budget && !max_steps) {
        std::ostringstream why;
        why << "no knock-out of the idle player in " << budget << " steps (hit points " << (p ? p->hp : -1) << " : "
            << (e ? e->hp : -1) << ")";
        fault(budget, why.str());
    }
    out.keys = player.log();
    t.keyed_in_air += player.keyed_in_air();
    t.keyed_into += player.keyed_into();
    if (!fight.idle && fight.style == Style::hopper) {
        ++t.hop_fights;
        t.runs += player.runs();
        t.longest_run = std::max(t.longest_run, player.longest_run());
        if (player.longest_run() > kMaxWithout) ++t.long_run_fights;
    }
    if (!fight.idle && fight.style == Style::wall) {
        const int order = fight.wall.enemy_at_wall ? 1 : 0;
        ++t.wall_fights[order];
        if (player.at_wall_step()) {
            ++t.wall_reached[order];
            t.wall_reach_steps += player.at_wall_step();
        }
        t.wall_returns += player.returns_to_wall();
        t.wall_keyed_down += player.keyed_down();
    }
    return out;
}

// Where the reproductions go: FIGHTER_SOAK_DIR, or this test process's temporary folder.
std::filesystem::path out_dir() {
    const char* env = std::getenv("FIGHTER_SOAK_DIR");
    std::filesystem::path d = env && *env ? std::filesystem::path(env) : runner_test::temp_dir() / "soak";
    std::filesystem::create_directories(d);
    return d;
}

// Writes the keys of a failed fight and returns the runner command that replays it.
std::string reproduction(const Fight& f, const Outcome& o) {
    const char* kind = f.idle ? "_idle" : f.style == Style::hopper ? "_hop" : f.style == Style::wall ? "_wall" : "";
    const std::string base = f.player + "_" + f.enemy + "_" + std::to_string(f.seed) + kind;
    const auto input = out_dir() / (base + ".txt");
    std::ofstream(input) << soak_fight::input_text(o.keys);
    std::ostringstream cmd;
    cmd << "build/fighter --headless --steps " << o.fault_step << " --seed " << f.seed << " --room " << f.room
        << " --player " << f.player << " --enemy " << f.enemy << " --training " << f.training << " --input "
        << input.string() << " --trace " << (out_dir() / (base + ".jsonl")).string();
    return cmd.str();
}

// The soak seeds from FIGHTER_SOAK_SEEDS: "N" or "FIRST-LAST"; 1 to 6 when unset.
std::vector<int> soak_seeds() {
    const char* env = std::getenv("FIGHTER_SOAK_SEEDS");
    if (!env || !*env) return {1, 2, 3, 4, 5, 6};
    int first = 0, last = 0;
    if (std::sscanf(env, "%d-%d", &first, &last) == 2 && first <= last) {
        std::vector<int> out;
        for (int s = first; s <= last; ++s) out.push_back(s);
        return out;
    }
    return {std::atoi(env)};
}

class SoakFight : public testing::TestWithParam<int> {};

TEST_P(SoakFight, EveryOpponentAgainstFourPlayers) {
    const std::string key = game::roster_keys()[GetParam()];
    const std::vector<int> seeds = soak_seeds();
    Tally t;
    long faults = 0;
    std::ostringstream log;
    for (int seed : seeds) {
        for (const Fight& f : fights_of(GetParam(), seed)) {
            const Outcome o = play(f, t);
            if (o.fault.empty()) continue;
            ++faults;
            log << "FAULT " << describe(f) << ", step " << o.fault_step << ": " << o.fault << "\n  replay: "
                << reproduction(f, o) << "\n";
        }
    }
    std::printf("soak %s seeds %d-%d: %ld fights, %ld steps, %ld knock-outs, %ld faults; player specials "
                "%ld/%ld/%ld/%ld (keyed in the air %ld, paid there %ld; keyed into the opponent's %ld, paid %ld; paid while hit %ld), "
                "%ld computer specials; longest "
                "without control %ld, longest staged %ld, at most %zu instances; idle knock-outs %ld, mean %ld "
                "steps, longest %ld\n",
                key.c_str(), seeds.front(), seeds.back(), t.fights, t.steps, t.knock_outs, faults,
                t.player_specials[1], t.player_specials[2], t.player_specials[3], t.player_specials[4],
                t.keyed_in_air, t.air_specials, t.keyed_into, t.into_specials, t.down_specials, t.enemy_specials, t.longest_without, t.longest_staged,
                t.most_instances, t.idle_kos, t.idle_kos ? t.idle_ko_steps_sum / t.idle_kos : 0,
                t.idle_ko_steps_max);
    const long walls = t.wall_reached[0] + t.wall_reached[1];
    std::printf("players %s: hopping %ld fights, %ld runs after a payment (a run over 600 steps in %ld fights, "
                "longest %ld; special 1 kept waiting by its hopping caster: longest %ld steps, %ld over 600); "
                "wall %ld+%ld fights, taken to the wall %ld+%ld (player+computer at it, mean step %ld, "
                "%ld returns, keyed knocked down %ld); paid knocked down %ld; knocked down facing away in a "
                "special %ld+%ld (player+computer), with the opponent at a wall %ld+%ld\n",
                key.c_str(), t.hop_fights, t.runs, t.long_run_fights, t.longest_run, t.longest_own_wait,
                t.long_own_waits, t.wall_fights[0],
                t.wall_fights[1], t.wall_reached[0], t.wall_reached[1], walls ? t.wall_reach_steps / walls : 0,
                t.wall_returns, t.wall_keyed_down, t.down_paid, t.away_down[0], t.away_down[1], t.away_down_at_wall[0],
                t.away_down_at_wall[1]);
    std::fputs(log.str().c_str(), stdout);
    EXPECT_EQ(faults, 0) << "see the FAULT lines above";
    // The scripted player did what it is for: it paid every special, and paid some in the
    // air; it keyed some into the opponent's (whose payment mostly takes its control).
    std::vector<std::string> missed;
    for (int n = 1; n <= 4; ++n)
        if (t.player_specials[n] == 0) missed.push_back("the player never paid special " + std::to_string(n));
    if (t.air_specials == 0) missed.push_back("no special was paid in the air");
    if (t.keyed_into == 0) missed.push_back("no special was keyed into the opponent's");
    if (t.enemy_specials == 0) missed.push_back("the computer never paid a special");
    // The hopper ran after its payments, some runs past the 600 steps of the checks; the
    // wall player reached both starts and keyed specials knocked down (paying one there
    // needs its arrows within the 10 steps before the blow, and is counted, not required).
    if (t.runs == 0) missed.push_back("the hopper never hopped or dashed after a payment");
    if (t.long_run_fights == 0) missed.push_back("no run of the hopper lasted over 600 steps");
    if (t.wall_reached[0] == 0) missed.push_back("the wall player never stood at the wall with the computer in front");
    if (t.wall_reached[1] == 0) missed.push_back("the wall player never had the computer at the wall");
    if (t.wall_keyed_down == 0) missed.push_back("the wall player never keyed a special knocked down");
    for (const auto& m : missed) std::printf("MISSED %s: %s\n", key.c_str(), m.c_str());
    EXPECT_TRUE(missed.empty()) << "see the MISSED lines above";
}

INSTANTIATE_TEST_SUITE_P(Roster, SoakFight, testing::Range(0, 15),
                         [](const testing::TestParamInfo<int>& i) { return game::roster_keys()[i.param]; });

// Fights of the soak that met the faults these players are for, before those were mended:
// the hopper, hopping after paying bruvik's special 2, held jeskel_AI without control;
// the wall player, back-dashing while plovin's rush was starting, was felled by the wolf
// facing away from the computer at the right wall, and the rush then never ended (the
// computer at 0 hit points, no knock-out). Each fight must pass its checks and still reach
// the state it met, so that the players keep finding what they found. A third, the hopper
// as tavrin, keeps its clone waiting for over 600 steps by hopping after paying it, which
// holds nobody and is no fault.
class SoakFightFinds : public testing::TestWithParam<Fight> {};

TEST_P(SoakFightFinds, TheFightOnceFaultedAndPassesItsChecks) {
    const Fight& f = GetParam();
    Tally t;
    const Outcome o = play(f, t);
    EXPECT_TRUE(o.fault.empty()) << o.fault << " at step " << o.fault_step << "\n  replay: " << reproduction(f, o);
    if (f.style == Style::hopper) {
        EXPECT_GT(t.long_run_fights, 0) << "no run over 600 steps after a payment";
    }
    if (f.style == Style::hopper && f.player == "tavrin") {
        EXPECT_GT(t.long_own_waits, 0) << "the clone never waited over 600 steps for its hopping caster";
    }
    if (f.style == Style::wall) {
        EXPECT_GT(t.away_down_at_wall[0], 0) << "the player was never felled facing away in a special at the wall";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Players, SoakFightFinds,
    testing::Values(Fight{"bruvik", "jeskel", "rm_verdalis", 0, false, 10071, Style::hopper},
                    Fight{"plovin", "bruvik", "rm_verdalis", 0, false, 12199, Style::wall, {true, true}},
                    Fight{"tavrin", "kelmor", "rm_kavrel_hideout", 0, false, 2001, Style::hopper}),
    [](const testing::TestParamInfo<Fight>& i) {
        return std::string(i.param.style == Style::hopper ? "hopper_" : "wall_") + i.param.player;
    });

// The printed replay is the same fight: the runner, given the soak's seed and the keys it
// sent, writes the trace the soak's own world wrote, line for line. The wall player's
// start is made by its keys alone, so its replay is exact too.
void PrintTo(const Fight& f, std::ostream* os) { *os << describe(f); }

class SoakFightReplay : public testing::TestWithParam<Fight> {};

TEST_P(SoakFightReplay, RunnerReplaysTheSoakFight) {
    const Fight& f = GetParam();
    constexpr long kSteps = 1500;
    Tally t;
    std::vector<std::string> trace;
    Outcome o = play(f, t, &trace, kSteps);
    ASSERT_TRUE(o.fault.empty()) << o.fault;
    ASSERT_GT(o.keys.size(), 50u);
    if (f.style == Style::hopper) {
        EXPECT_GT(t.runs, 0) << "the hopper never ran after a payment";
    }
    if (f.style == Style::wall) {
        EXPECT_EQ(t.wall_reached[0] + t.wall_reached[1], 1) << "the fight never reached the wall";
    }
    o.fault_step = static_cast<long>(trace.size());  // the fight may end before kSteps
    const std::string cmd = reproduction(f, o);
    const auto r = runner_test::run_game(cmd.substr(cmd.find(' ') + 1));
    ASSERT_EQ(r.code, 0) << r.err;
    const std::string trace_file = cmd.substr(cmd.rfind(' ') + 1);
    const auto replayed = runner_test::read_lines(trace_file);
    ASSERT_EQ(replayed.size(), trace.size());
    for (size_t i = 0; i < trace.size(); ++i) ASSERT_EQ(replayed[i], trace[i]) << "step " << i + 1;
}

INSTANTIATE_TEST_SUITE_P(
    Players, SoakFightReplay,
    testing::Values(Fight{"wenlo", "sorvel", "rm_gorlath", 0, false, 4242},
                    Fight{"bruvik", "kelmor", "rm_verdalis", 0, false, 4243, Style::hopper},
                    Fight{"tavrin", "jeskel", "rm_rocks_day", 0, false, 4245, Style::wall, {true, true}}),
    [](const testing::TestParamInfo<Fight>& i) {
        return i.param.style == Style::hopper ? std::string("hopper")
               : i.param.style == Style::wall ? std::string("wall")
                                              : std::string("scripted");
    });

}  // namespace
