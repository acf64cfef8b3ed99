// The whole game from the splash screen, driven for a long seeded run by random but purposeful
// input: taps, drags, flings and long presses of the first touch (aimed at the menus' lists
// most of the time, so that the flow moves on), the fight keys, now and then the back key
// (pause, or a menu's back) and R (restart the stage). On the phones the stage's on-screen
// keys are touched too. After every step the run must hold:
//   - no exception; exactly one screen_controller; at most one `pause` controller;
//   - the room is one of the game's fifteen rooms; fewer than 600 instances;
//   - in a stage at most one fighter per side, and (from a probe that stands last in the
//     instance order, so its Begin Step follows every clamp) hit points and chakra within
//     [0, maximum].
// Each run also counts what it reached (stages, pauses, pauses during a special, restarts,
// knock-outs back to character select, returns to the main menu, the move list, the
// characters fought with) and must reach the whole flow.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/fighter.h"
#include "engine/display.h"
#include "engine/keys.h"
#include "engine/num.h"
#include "engine/world.h"
#include "frontend/menu_globals.h"
#include "frontend/touch_list.h"
#include "roster/roster.h"
#include "tests/support/game_world.h"

using game::Fighter;
using testing_support::GameWorld;

namespace {

constexpr long kSteps = 30000;
constexpr size_t kMaxInstances = 600;
constexpr double kW = eng::kDisplayW, kH = eng::kDisplayH;

const char* const kStageRooms[] = {"rm_training_field", "rm_kavrel_hideout", "rm_verdalis", "rm_feskars_lair",
                                   "rm_gorlath",        "rm_rocks_day",      "rm_rocks_night"};
const char* const kMenuRooms[] = {"rm_splash_screen", "rm_main_menu", "rm_play_menu", "rm_character_select",
                                  "rm_select_stage",  "rm_pause",     "rm_move_list", "rm_credits"};

bool is_stage(const std::string& room) {
    return std::any_of(std::begin(kStageRooms), std::end(kStageRooms), [&](const char* r) { return room == r; });
}
bool is_known_room(const std::string& room) {
    return is_stage(room) ||
           std::any_of(std::begin(kMenuRooms), std::end(kMenuRooms), [&](const char* r) { return room == r; });
}

struct Findings {
    long faults = 0;
    long checks = 0;  // Begin Steps the probe has seen
    std::ostringstream log;
    void fault(long step, const std::string& room, const std::string& what) {
        if (++faults <= 10) log << "step " << step << " in " << room << ": " << what << "\n";
    }
};

// Kept last in a stage's instance order (the run moves it back to the end after any step
// that created something), so its Begin Step sees both fighters just after their clamps.
class Probe : public eng::Instance {
public:
    Findings* findings = nullptr;

    void on_begin_step() override {
        eng::World& w = world();
        ++findings->checks;
        for (const char* parent : {"player_pa", "enemy_pa"}) {
            w.each(w.type(parent), [&](eng::Instance& i) {
                const auto& f = static_cast<const Fighter&>(i);
                // The clamp's own tolerant comparisons.
                if (eng::lt(f.hp, 0) || eng::gt(f.hp, f.max_hp))
                    findings->fault(w.steps(), w.room_name(), std::string(parent) + " hit points " + std::to_string(f.hp));
                if (eng::lt(f.cha, 0) || eng::gt(f.cha, f.max_cha))
                    findings->fault(w.steps(), w.room_name(), std::string(parent) + " chakra " + std::to_string(f.cha));
            });
        }
    }
};

// What a run reached.
struct Coverage {
    std::set<std::string> rooms;
    std::set<std::string> player_chars, enemy_chars;
    long stage_entries = 0;    // fresh fighters: a stage entered or restarted
    long restarts = 0;         // of those, a restart in place (R) or from the pause menu
    long pauses = 0, pauses_in_special = 0, resumes = 0, move_lists = 0;
    long knock_outs = 0;       // a stage left for character select
    long menu_returns = 0;     // the pause menu's main-menu item
    long exits = 0;            // the main menu's exit item ended the game (a new one starts)
    long stage_steps = 0;
    size_t most_instances = 0;
};

// Random input with an aim: in each visit to a menu its list is dragged toward an item
// picked at random and the centred item tapped; character select works through the roster
// on each side so that, over a platform's seeds, every character fights on both sides. A
// share of the gestures is aimless (anywhere, any kind, or the back key).
class Driver {
public:
    // Character select works through the roster in order, from a place set by `first`, on
    // each side (the opponent's side half the roster further on).
    Driver(uint64_t seed, int first) : rng_(seed) {
        next_[0] = first % 15, next_[1] = (first + 8) % 15;
    }
    // Queues this step's input.
    void queue(GameWorld& g) {
        eng::World& w = g.w();
        const std::string& room = w.room_name();
        const bool stage = is_stage(room);
        if (room != room_) room_ = room, goal_ = -1;
        keys(g, stage);
        // A side's aimed character chosen: the next one is aimed at from now on.
        const std::string* chosen[2] = {&g.g().player_character, &g.g().enemy_character};
        for (int side = 0; side < 2; ++side) {
            if (*chosen[side] != chosen_[side] && game::roster_index(*chosen[side]) == next_[side])
                next_[side] = (next_[side] + 1) % 15;
            chosen_[side] = *chosen[side];
        }
        if (plan_.empty()) plan(g, room, stage);
        if (!plan_.empty()) {
            for (const auto& e : plan_.front()) w.input().queue(e);
            plan_.pop_front();
        }
    }
    // Forgets held keys and any gesture under way (a new world starts).
    void reset() {
        plan_.clear();
        for (Key& k : keys_) k.held = false;
        back_held_ = restart_held_ = false;
    }

private:
    struct Key {
        int code;
        double press, release;  // chances per step in a stage; a tenth of the presses elsewhere
        bool held = false;
    };

    double u() { return std::uniform_real_distribution<double>(0, 1)(rng_); }
    int whole(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    bool chance(double p) { return u() < p; }
    // A display point, weighted toward the centre.
    std::pair<double, double> central_point() {
        std::normal_distribution<double> nx(kW / 2, kW / 5), ny(kH / 2 + 60, kH / 4);
        return {std::clamp(nx(rng_), 0.0, kW - 1), std::clamp(ny(rng_), 0.0, kH - 1)};
    }

    std::vector<eng::InputEvent>& at(size_t i) {
        while (plan_.size() <= i) plan_.emplace_back();
        return plan_[i];
    }
    void idle(int n) { at(plan_.size() + n - 1); }
    // Press, hold for `hold` steps, release.
    void tap(double x, double y, int hold = 1) {
        const size_t t = plan_.size();
        at(t).push_back({eng::InputEvent::touch_down, 0, x, y});
        at(t + hold).push_back({eng::InputEvent::touch_up, 0, x, y});
    }
    // Press, hold past the hold timer, move in `moves` steps, stand for a step, release.
    void drag(double x1, double y1, double x2, double y2, int moves = 3) {
        size_t t = plan_.size();
        at(t).push_back({eng::InputEvent::touch_down, 0, x1, y1});
        t += 6;
        for (int i = 1; i <= moves; ++i, ++t) {
            const double f = static_cast<double>(i) / moves;
            at(t).push_back({eng::InputEvent::touch_move, 0, x1 + (x2 - x1) * f, y1 + (y2 - y1) * f});
        }
        at(t + 2).push_back({eng::InputEvent::touch_up, 0, x2, y2});
    }
    // Press and move at once, released while still moving.
    void fling(double x1, double y1, double x2, double y2) {
        const int moves = whole(1, 4);
        size_t t = plan_.size();
        at(t).push_back({eng::InputEvent::touch_down, 0, x1, y1});
        for (int i = 1; i <= moves; ++i) {
            const double f = static_cast<double>(i) / moves;
            at(++t).push_back({eng::InputEvent::touch_move, 0, x1 + (x2 - x1) * f, y1 + (y2 - y1) * f});
        }
        at(t).push_back({eng::InputEvent::touch_up, 0, x2, y2});
    }
    void back_key() {
        const size_t t = plan_.size();
        at(t).push_back({eng::InputEvent::key_down, eng::kKeyBack});
        at(t + 1).push_back({eng::InputEvent::key_up, eng::kKeyBack});
    }

    // Any gesture anywhere.
    void random_gesture() {
        const auto [x, y] = central_point();
        const auto [x2, y2] = central_point();
        switch (whole(0, 5)) {
            case 0: tap(x, y); break;
            case 1: tap(x, y, whole(2, 30)); break;
            case 2: drag(x, y, x2, y2, whole(1, 6)); break;
            case 3: fling(x, y, x2, y2); break;
            case 4: back_key(); break;
            default: break;
        }
        idle(whole(1, 30));
    }

    // Drags a list at position `pos` (items of `pitch` px along the axis) toward item
    // `target`, or taps (cx, cy) once it is there and has settled.
    void aim(double pos, double target, double pitch, bool horizontal, double cx, double cy, double reach) {
        const double d = target - pos;
        if (std::abs(d) < 0.05) {
            tap(cx, cy, whole(1, 3));
            idle(whole(8, 20));
            return;
        }
        const double px = std::clamp(d, -reach, reach) * pitch;  // touch moves against the list
        const double mid_x = horizontal ? kW / 2 : cx, mid_y = horizontal ? cy : kH / 2;
        if (horizontal) {
            drag(mid_x + px / 2, mid_y, mid_x - px / 2, mid_y, whole(2, 5));
        } else {
            drag(mid_x, mid_y + px / 2, mid_x, mid_y - px / 2, whole(2, 5));
        }
        idle(whole(15, 25));  // the snap
    }
    // An item of a weighted list, picked once per visit to a room and kept.
    int pick(std::initializer_list<double> weights) {
        if (goal_ < 0) goal_ = std::discrete_distribution<int>(weights)(rng_);
        return goal_;
    }

    void plan(GameWorld& g, const std::string& room, bool stage) {
        eng::World& w = g.w();
        auto& m = game::frontend::M();
        auto& G = g.g();
        if (stage) {
            // On the phones, the on-screen keys (the pause key seldom).
            const auto& vk = w.input().virtual_keys();
            if (!vk.empty() && chance(0.7)) {
                const auto& k = vk[whole(0, static_cast<int>(vk.size()) - 1)];
                if (k.code != eng::kKeyBack || chance(0.02)) {
                    tap(k.x1 + (k.x2 - k.x1) * u(), k.y1 + (k.y2 - k.y1) * u(), whole(1, 25));
                    idle(whole(0, 6));
                    return;
                }
            }
            if (chance(0.1)) {
                const auto [x, y] = central_point();
                tap(x, y, whole(1, 10));
            }
            idle(whole(5, 60));
            return;
        }
        if (chance(room == "rm_character_select" ? 0.15 : 0.25)) return random_gesture();
        constexpr double kCx = 568, kCy = 500;  // where a menu's centred item rests
        if (room == "rm_splash_screen") {
            const auto [x, y] = central_point();
            tap(x, y);
            idle(whole(1, 40));
        } else if (room == "rm_main_menu") {
            if (chance(0.04)) {
                tap(1050, 50);  // the credits
                idle(10);
                return;
            }
            const int items = static_cast<int>(m.items);
            const int target = items > 1 ? pick({0.93, 0.07}) : 0;  // play, now and then exit
            aim(m.current, target, m.size, false, kCx, kCy, 2.5);
        } else if (room == "rm_play_menu") {
            aim(m.current, pick({0.5, 0.4, 0.1}), m.size, false, kCx, kCy, 2.5);
        } else if (room == "rm_character_select") {
            const bool player = G.player_character.empty();
            double pos = m.current_p;
            if (!player) {
                auto* list = static_cast<game::frontend::ListController*>(w.first(w.type("enemy_character_select_menu")));
                pos = list ? list->current : 0;
            }
            const int side = player ? 0 : 1;
            const int target = next_[side];
            const double d = target - pos;
            if (chance(0.3)) {
                // A fling: the list runs on by itself.
                const double y = kH / 2 + (d > 0 ? 150 : -150);
                fling(player ? 150 : 986, y, player ? 150 : 986, y + (d > 0 ? -1 : 1) * whole(60, 300));
                idle(whole(20, 40));
                return;
            }
            aim(pos, target, 185, false, player ? 150 : 986, 320, 3);
        } else if (room == "rm_select_stage") {
            // A stage, or whichever the carousel settles on.
            const int goal = pick({1, 1, 1, 1, 1, 1, 1, 2});
            aim(m.current, goal == 7 ? std::round(m.current) : goal, m.size, true, kW / 2, 320, 1.6);
        } else if (room == "rm_pause") {
            // Resume, restart, the move list, the main menu.
            aim(m.current, pick({0.3, 0.15, 0.2, 0.35}), m.size, false, kCx, kCy, 3);
        } else if (room == "rm_move_list" || room == "rm_credits") {
            idle(whole(10, 60));
            if (chance(0.5)) {
                tap(kCx, kCy, whole(1, 8));
            } else {
                back_key();
            }
            idle(10);
        } else {
            idle(10);
        }
    }

    void keys(GameWorld& g, bool stage) {
        eng::World& w = g.w();
        const double rate = stage ? 1 : 0.1;
        for (Key& k : keys_) {
            if (k.held) {
                if (chance(k.release)) w.input().queue({eng::InputEvent::key_up, k.code}), k.held = false;
            } else if (chance(k.press * rate)) {
                w.input().queue({eng::InputEvent::key_down, k.code}), k.held = true;
            }
        }
        // The back key: rare in a fight (a knock-out ends it), likelier in training (only the
        // pause menu ends it) and while a special is staged.
        bool special = false;
        if (stage) {
            for (const char* parent : {"player_pa", "enemy_pa"})
                if (auto* f = static_cast<Fighter*>(w.first(w.type(parent)))) special |= eng::eq(f->special_true, 1);
        }
        if (back_held_) {
            w.input().queue({eng::InputEvent::key_up, eng::kKeyBack}), back_held_ = false;
        } else if (chance(stage ? (special ? 1.0 / 80 : g.g().training ? 1.0 / 600 : 1.0 / 2500) : 1.0 / 600)) {
            w.input().queue({eng::InputEvent::key_down, eng::kKeyBack}), back_held_ = true;
        }
        if (restart_held_) {
            w.input().queue({eng::InputEvent::key_up, eng::kKeyR}), restart_held_ = false;
        } else if (chance(stage ? 1.0 / 3000 : 1.0 / 3000)) {
            w.input().queue({eng::InputEvent::key_down, eng::kKeyR}), restart_held_ = true;
        }
    }

    std::mt19937_64 rng_;
    std::deque<std::vector<eng::InputEvent>> plan_;
    int next_[2] = {0, 0};
    std::string room_;  // the room of the last step
    int goal_ = -1;     // the item aimed at in this visit to a menu, -1 before one is picked
    std::string chosen_[2];
    bool back_held_ = false, restart_held_ = false;
    Key keys_[6] = {{37, 0.08, 0.2}, {39, 0.10, 0.2}, {38, 0.03, 0.5},
                    {40, 0.04, 0.3}, {90, 0.25, 0.6}, {88, 0.02, 0.1}};
};

int count_all(eng::World& w, eng::TypeId t) {
    int n = 0;
    for (const auto& p : w.instances())
        if (p->alive() && w.is_a(p->type, t)) ++n;
    return n;
}

struct GameSoakCase {
    eng::PlatformType platform;
    const char* platform_name;
    uint64_t seed;
};

std::string case_name(const GameSoakCase& c) { return std::string(c.platform_name) + "_seed" + std::to_string(c.seed); }

void soak(const GameSoakCase& c) {
    GameWorld::Setup setup;
    setup.room = "rm_splash_screen";
    setup.platform = c.platform;
    setup.seed = c.seed;
    std::unique_ptr<GameWorld> gw = std::make_unique<GameWorld>(setup);
    eng::TypeId probe_type = eng::kNone;
    auto define_probe = [&] { probe_type = gw->w().define({.name = "soak_probe", .make = [] { return std::make_unique<Probe>(); }}); };
    define_probe();

    Findings found;
    Coverage cov;
    Driver driver(c.seed * 7919 + 13, static_cast<int>(c.seed - 1) * 5);
    std::string prev_room = gw->w().room_name();
    cov.rooms.insert(prev_room);
    int fighters_seen[2] = {0, 0};
    bool stint_has_fighters = false;  // this visit to a stage has had fighters
    bool special_running = false;
    long stage_checks_expected = 0;

    for (long s = 1; s <= kSteps; ++s) {
        eng::World& w = gw->w();
        driver.queue(*gw);
        try {
            w.step();
        } catch (const std::exception& e) {
            found.fault(s, w.room_name(), std::string("exception: ") + e.what());
            break;
        }
        if (w.ended()) {
            // The exit item: the game ends; a player starts it again.
            ++cov.exits;
            setup.seed = setup.seed * 31 + 1;
            gw.reset();
            gw = std::make_unique<GameWorld>(setup);
            define_probe();
            driver.reset();
            prev_room = gw->w().room_name();
            fighters_seen[0] = fighters_seen[1] = 0;
            stint_has_fighters = false;
            continue;
        }
        const std::string room = w.room_name();
        cov.most_instances = std::max(cov.most_instances, w.instances().size());
        if (w.instances().size() >= kMaxInstances) found.fault(s, room, std::to_string(w.instances().size()) + " instances");
        if (const int n = count_all(w, w.type("screen_controller")); n != 1) found.fault(s, room, std::to_string(n) + " screen controllers");
        if (const int n = count_all(w, w.type("pause")); n > 1) found.fault(s, room, std::to_string(n) + " pause controllers");
        if (!is_known_room(room)) {
            found.fault(s, room, "unknown room");
            break;
        }

        if (room != prev_room) {
            cov.rooms.insert(room);
            if (room == "rm_pause" && is_stage(prev_room)) {
                ++cov.pauses;
                if (special_running) ++cov.pauses_in_special;
            }
            if (is_stage(room) && prev_room == "rm_pause") ++cov.resumes;  // resume or restart
            if (room == "rm_move_list") ++cov.move_lists;
            if (room == "rm_character_select" && is_stage(prev_room)) ++cov.knock_outs;
            if (room == "rm_main_menu" && prev_room == "rm_pause") ++cov.menu_returns;
            // A new visit (the pause and the move list keep the stage).
            if (is_stage(room) && prev_room != "rm_pause") stint_has_fighters = false;
        }
        special_running = false;
        if (is_stage(room)) {
            ++cov.stage_steps;
            const eng::TypeId player_pa = w.type("player_pa"), enemy_pa = w.type("enemy_pa");
            const int np = count_all(w, player_pa), ne = count_all(w, enemy_pa);
            if (np > 1 || ne > 1) found.fault(s, room, std::to_string(np) + " player and " + std::to_string(ne) + " enemy fighters");
            auto* p = static_cast<Fighter*>(w.first(player_pa));
            auto* e = static_cast<Fighter*>(w.first(enemy_pa));
            if (p && e) {
                special_running = eng::eq(p->special_true, 1) || eng::eq(e->special_true, 1);
                if (p->id != fighters_seen[0] || e->id != fighters_seen[1]) {
                    if (stint_has_fighters) ++cov.restarts;
                    stint_has_fighters = true;
                    ++cov.stage_entries;
                    fighters_seen[0] = p->id, fighters_seen[1] = e->id;
                    cov.player_chars.insert(game::G().player_character);
                    cov.enemy_chars.insert(game::G().enemy_character);
                }
                ++stage_checks_expected;
            }
            // The probe goes (back) to the end of the instance order.
            eng::Instance* probe = nullptr;
            for (const auto& i : w.instances())
                if (i->alive() && i->type == probe_type) probe = i.get();
            if (!probe || probe != w.instances().back().get()) {
                if (probe) w.destroy(probe);
                static_cast<Probe*>(w.create(probe_type, 0, 0))->findings = &found;
            }
        }
        prev_room = room;
    }

    std::string chars;
    for (const auto& k : cov.player_chars) chars += " " + k;
    chars += " |";
    for (const auto& k : cov.enemy_chars) chars += " " + k;
    std::printf("%s: %zu rooms, %ld stage entries (%ld restarts), %ld stage steps, %ld pauses (%ld in a special), "
                "%ld resumes/restarts from pause, %ld move lists, %ld knock-outs, %ld main-menu returns, %ld exits, "
                "at most %zu instances; characters:%s\n",
                case_name(c).c_str(), cov.rooms.size(), cov.stage_entries, cov.restarts, cov.stage_steps, cov.pauses,
                cov.pauses_in_special, cov.resumes, cov.move_lists, cov.knock_outs, cov.menu_returns, cov.exits,
                cov.most_instances, chars.c_str());

    EXPECT_EQ(found.faults, 0) << found.log.str();
    EXPECT_GE(found.checks, stage_checks_expected * 9 / 10) << "the probe missed most stage steps";
    // The whole flow was reached.
    EXPECT_GT(cov.stage_entries, 0);
    EXPECT_GT(cov.pauses, 0);
    EXPECT_GT(cov.pauses_in_special, 0);
    EXPECT_GT(cov.move_lists, 0);
    EXPECT_GT(cov.knock_outs + cov.menu_returns, 0);
    EXPECT_GE(cov.player_chars.size(), 6u);
    EXPECT_GE(cov.enemy_chars.size(), 6u);
}

}  // namespace

// One test per platform and seed, so that they run side by side.
class GameSoak : public testing::TestWithParam<GameSoakCase> {};

TEST_P(GameSoak, WholeFlowHolds) { soak(GetParam()); }

const GameSoakCase kGameSoakCases[] = {
    {eng::PlatformType::windows, "windows", 1}, {eng::PlatformType::windows, "windows", 2},
    {eng::PlatformType::windows, "windows", 3}, {eng::PlatformType::android, "android", 1},
    {eng::PlatformType::android, "android", 2}, {eng::PlatformType::android, "android", 3},
    {eng::PlatformType::ios, "ios", 1},         {eng::PlatformType::ios, "ios", 2},
    {eng::PlatformType::ios, "ios", 3},
};
// Named as before: the platform, capitalised, and the seed (Windows1 ... Ios3).
INSTANTIATE_TEST_SUITE_P(Platforms, GameSoak, testing::ValuesIn(kGameSoakCases),
                         [](const testing::TestParamInfo<GameSoakCase>& i) {
                             std::string name = i.param.platform_name;
                             name[0] = static_cast<char>(name[0] - 'a' + 'A');
                             return name + std::to_string(i.param.seed);
                         });
