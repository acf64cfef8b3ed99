#pragma once
// A scripted player that fights as a person does, from its own seeded generator: it walks
// at the opponent, back-dashes (holds the key away from it), jumps (now and then holding
// forward), guards, charges, mashes the combo and keys all four specials by the side the
// opponent stands on, on the ground and in the air, and answers a special of the opponent
// with one of its own. Every key it sends is logged with its step, so a run can be written
// out as the runner's --input file and replayed.
//
// Two more ways of playing build on it (Style): a player who, once a special of its own is
// paid, keeps hopping or back-dashing for tens to hundreds of steps; and a player who first
// takes the fight to a wall, by keys alone (so the run replays), either standing at the wall
// itself with the opponent in front or with the opponent between itself and the wall, and
// there keys specials into its own knock-downs, confirming them while it falls or lies.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/combat/specials.h"
#include "core/fighter.h"
#include "core/movement.h"
#include "engine/keys.h"
#include "engine/world.h"
#include "tests/support/stage_walls.h"

namespace soak_fight {

// One key event at a step of the run (steps count from 1, as in the runner).
struct KeyEvent {
    long step;
    int code;
    bool down;
};

// The keys as the runner's --input file writes them.
inline std::string input_text(const std::vector<KeyEvent>& log) {
    std::ostringstream out;
    for (const auto& e : log) out << e.step << " key " << e.code << (e.down ? " down\n" : " up\n");
    return out.str();
}

// How the scripted player plays.
enum class Style {
    fighter,  // the mix above
    hopper,   // the mix, and after paying a special a run of hops or back-dashes
    wall,     // takes the fight to a wall first, then keys specials into its knock-downs there
};

// Where the wall player takes the fight: the left or right wall, and who stands at it.
struct WallStart {
    bool right = false;          // the right wall (else the left)
    bool enemy_at_wall = false;  // the opponent between the player and the wall (else the player)
};

using testing_support::stage_walls;
using testing_support::Walls;

// True while the fighter has a special paid or staged.
inline bool in_special(const game::Fighter& f) {
    return f.special_1 == 1 || f.special_2 == 1 || f.special_3 == 1 || f.special_4 == 1 || f.special_true == 1;
}

class ScriptedPlayer {
public:
    explicit ScriptedPlayer(uint64_t seed, Style style = Style::fighter, WallStart wall = {})
        : rng_(seed), style_(style), wall_(wall) {}

    // Queues the keys of the coming step. `me` and `opp` are the fighters as the last step
    // left them (the player reads the screen, then presses).
    void queue(eng::World& w, const game::Fighter& me, const game::Fighter& opp) {
        const long step = w.steps() + 1;
        if (style_ != Style::fighter) watch_own_special(w, step, me, opp);
        const bool in_run = step < run_until_;  // a run of hops or dashes lets nothing interrupt it
        // The opponent has just paid for a special or staged one: most of the time, drop
        // what was planned and key a special of one's own into it.
        const bool opp_special = in_special(opp);
        if (style_ == Style::wall && opp_special && !opp_was_special_ && !in_run && me.control == 1 && chance(0.7)) {
            // A special of the opponent that leaves the player its control may fell it with
            // one blow: arrows ready for it, or a rush keyed into it and a back-dash away
            // while it starts.
            release_held(w, step);
            plan_.clear();
            if (chance(0.5)) {
                bait(step, me, opp, chance(0.5));
            } else {
                plan_special(step, me, opp, chance(0.7) ? 2 : 3);
                flee_after_payment_ = true;
                ++keyed_into_;
            }
        } else if (opp_special && !opp_was_special_ && !in_run && chance(0.6)) {
            release_held(w, step);
            plan_.clear();
            plan_special(step, me, opp, choose_special(me));
            ++keyed_into_;
        }
        opp_was_special_ = opp_special;
        // Hit or knocked down: now and then mash the attack key in a panic, which also
        // confirms a special whose arrows went in just before the hit.
        const bool hit = me.hurt > 0 || me.fall == 1;
        if (style_ == Style::wall && ((hit && !was_hit_) || (me.fall == 1 && !was_down_))) {
            key_when_hit(w, step, me, opp);
        } else if (hit && !was_hit_ && !in_run && chance(0.4)) {
            release_held(w, step);
            plan_.clear();
            for (long at = step, i = pick(2, 5); i > 0; --i, at += pick(2, 3)) hold(at, eng::kKeyZ, 1);
        }
        was_hit_ = hit;
        was_down_ = me.fall == 1;

        if (style_ == Style::wall) {
            wall_step(w, step, me, opp);
        } else if (plan_.empty()) {
            plan_next(step, me, opp);
        }
        while (!plan_.empty() && plan_.front().step <= step) {
            const KeyEvent e{step, plan_.front().code, plan_.front().down};
            plan_.erase(plan_.begin());
            send(w, e);
        }
    }

    // Lets every held key go in the coming step.
    void release_all(eng::World& w) { release_held(w, w.steps() + 1); }

    const std::vector<KeyEvent>& log() const { return log_; }
    // Specials keyed in the air, and into a special of the opponent.
    long keyed_in_air() const { return keyed_in_air_; }
    long keyed_into() const { return keyed_into_; }
    // The hopper's runs after its payments, and the longest of them in steps.
    long runs() const { return runs_; }
    long longest_run() const { return longest_run_; }
    // The step at which the wall player had the fight where it wanted it (0: never), and
    // how often it set out for the wall again after the fight had drifted off.
    long at_wall_step() const { return at_wall_step_; }
    // Times the wall player keyed the attack key as it was knocked down.
    long keyed_down() const { return keyed_down_; }
    long returns_to_wall() const { return returns_; }

private:
    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }

    void send(eng::World& w, const KeyEvent& e) {
        if (e.down == (held_.count(e.code) > 0)) return;  // already in that state
        w.input().queue({e.down ? eng::InputEvent::key_down : eng::InputEvent::key_up, e.code});
        if (e.down) held_.insert(e.code);
        else held_.erase(e.code);
        log_.push_back(e);
    }
    void release_held(eng::World& w, long step) {
        const std::set<int> keys = held_;
        for (int code : keys) send(w, {step, code, false});
    }

    // Plans a key held from `at` for `steps` steps.
    void hold(long at, int code, int steps) {
        add(at, code, true);
        add(at + steps, code, false);
    }
    void add(long at, int code, bool down) {
        auto it = plan_.begin();
        while (it != plan_.end() && it->step <= at) ++it;
        plan_.insert(it, {at, code, down});
    }

    // A person watches the chakra bar: most of the time a special it can pay for, now and
    // then any of the four.
    static bool can_pay(const game::Fighter& me) { return me.cha >= game::kSpecialCost[1]; }
    int choose_special(const game::Fighter& me) {
        int n = pick(1, 4);
        if (chance(0.8))
            while (n > 1 && me.cha < game::kSpecialCost[n]) --n;
        return n;
    }

    // The arrow toward the opponent and the one away from it.
    static int forward(const game::Fighter& me, const game::Fighter& opp) {
        return opp.x > me.x ? eng::kKeyRight : eng::kKeyLeft;
    }
    static int back(const game::Fighter& me, const game::Fighter& opp) {
        return opp.x > me.x ? eng::kKeyLeft : eng::kKeyRight;
    }

    // The arrows of special n by the side the opponent stands on (or, `crossed`, the side it
    // will stand on once the player has hopped over it), in either order the handler takes
    // (the side arrow first or last, at random).
    std::vector<int> arrows(const game::Fighter& me, const game::Fighter& opp, int n, bool crossed = false) {
        const int d = eng::kKeyDown;
        const int b = crossed ? forward(me, opp) : back(me, opp), f = crossed ? back(me, opp) : forward(me, opp);
        const bool last = chance(0.5);
        switch (n) {
            case 1: return last ? std::vector<int>{d, b} : std::vector<int>{b, d};
            case 2: return last ? std::vector<int>{d, f} : std::vector<int>{f, d};
            case 3: return last ? std::vector<int>{d, d, f} : std::vector<int>{f, d, d};
            default: return last ? std::vector<int>{d, d, b} : std::vector<int>{b, d, d};
        }
    }

    // Types the arrows of special n (either order the handler takes) from `at`, a press
    // every one to three steps (a key pressed twice is let go for a step between), then
    // the attack key up to 8 steps later (within the 10 steps the arrows are kept).
    void plan_special(long at, const game::Fighter& me, const game::Fighter& opp, int n) {
        const std::vector<int> keys = arrows(me, opp, n);
        for (size_t i = 0; i < keys.size(); ++i) {
            hold(at, keys[i], 1);
            const bool again = i + 1 < keys.size() && keys[i + 1] == keys[i];
            at += std::max(again ? 2 : 1, pick(1, 3));
        }
        hold(at + pick(0, 6), eng::kKeyZ, 1);
    }

    void plan_next(long at, const game::Fighter& me, const game::Fighter& opp) {
        const int roll = pick(0, 99);
        if (roll < 18) {  // walk at the opponent, now and then swinging on the way
            const int steps = pick(5, 40);
            hold(at, forward(me, opp), steps);
            if (chance(0.3))
                for (long z = at + pick(2, 6); z < at + steps; z += pick(4, 6)) hold(z, eng::kKeyZ, 1);
        } else if (roll < 26) {  // back-dash: the key away from the opponent, on the ground
            hold(at, back(me, opp), pick(3, 20));
        } else if (roll < 34) {  // jump, sometimes across with forward held
            hold(at, eng::kKeyUp, pick(1, 3));
            if (chance(0.5)) hold(at + 1, forward(me, opp), pick(8, 24));
        } else if (roll < 41) {  // guard
            hold(at, eng::kKeyDown, pick(10, 60));
        } else if (roll < 48) {  // charge chakra
            hold(at, eng::kKeyX, pick(20, 150));
        } else if (roll < 66) {  // mash the combo: a press every 4 to 6 steps
            for (int i = pick(3, 10); i > 0; --i) {
                hold(at, eng::kKeyZ, 1);
                at += pick(4, 6);
            }
        } else if (roll < 92 && !can_pay(me)) {  // no chakra for a special: charge first
            hold(at, eng::kKeyX, pick(40, 150));
        } else if (roll < 84) {  // a special on the ground
            plan_special(at, me, opp, choose_special(me));
        } else if (roll < 92) {  // a special in the air: jump, let the "w" clear, then key it
            hold(at, eng::kKeyUp, 1);
            plan_special(at + pick(11, 13), me, opp, choose_special(me));
            ++keyed_in_air_;
        } else {  // wait
            add(at + pick(5, 40), 0, false);  // a key up of code 0 ends the wait
        }
    }

    // ------------------------------------------------------------ the hopper

    // A special of its own has just been paid (or staged at once): the hopper most of the
    // time drops the plan and hops or back-dashes for a while, as a player does who keeps
    // moving while the special should be starting; the wall player now and then back-dashes
    // for a few tens of steps (turned the way it dashes, so a blow that fells it then leaves
    // it facing away from the opponent).
    void watch_own_special(eng::World& w, long step, const game::Fighter& me, const game::Fighter& opp) {
        const bool mine = in_special(me);
        const double p = style_ == Style::hopper ? 0.8 : flee_after_payment_ ? 1 : 0.5;
        if (mine && !was_in_special_) flee_after_payment_ = false;
        if (mine && !was_in_special_ && step >= run_until_ && chance(p)) {
            release_held(w, step);
            plan_.clear();
            if (style_ == Style::hopper) {
                plan_run(step, me, opp);
            } else {
                run_until_ = step + pick(8, 60);
                plan_dashes(step, run_until_, me, opp);
                add(run_until_, 0, false);
            }
        }
        was_in_special_ = mine;
    }

    // Tens of steps mostly, hundreds often, now and then over a thousand: a run that holds
    // the opponent shows only past the 600 steps of the checks.
    int run_length() {
        const int r = pick(0, 99);
        return r < 45 ? pick(10, 100) : r < 80 ? pick(100, 450) : pick(450, 1200);
    }

    // Hops (Up for one to three steps, at a steady beat of three to eight steps, most runs
    // with back or forward held with it, some with the beat wavering, or Up held
    // throughout), or back-dashes (the key away from the opponent held for a few steps, let
    // go, again), for run_length() steps. Whether a hop starts in the very step of a
    // landing hangs on the beat, so each run keeps its own.
    void plan_run(long at, const game::Fighter& me, const game::Fighter& opp) {
        const long length = run_length();
        const long end = at + length;
        ++runs_;
        longest_run_ = std::max(longest_run_, length);
        run_until_ = end;
        const int kind = pick(0, 99);
        if (kind < 10) {  // Up held for the whole run
            hold(at, eng::kKeyUp, static_cast<int>(length));
        } else if (kind < 70) {  // hop after hop
            const int beat = pick(3, 8), up = pick(1, std::min(3, beat - 1));
            const int beside = pick(0, 99);  // which arrow, if any, goes with the hops
            const int side = beside < 30 ? 0 : beside < 70 ? back(me, opp) : forward(me, opp);
            const bool wavering = chance(0.3);
            while (at < end) {
                hold(at, eng::kKeyUp, up);
                if (side) hold(at, side, up);
                at += wavering ? std::max(up + 1, beat + pick(-1, 1)) : beat;
            }
        } else {
            plan_dashes(at, end, me, opp);
        }
        add(end, 0, false);  // the plan lasts the whole run
    }

    // Back-dash after back-dash from `at` to `end`.
    void plan_dashes(long at, long end, const game::Fighter& me, const game::Fighter& opp) {
        while (at < end) {
            const int steps = pick(2, 14);
            hold(at, back(me, opp), steps);
            at += steps + pick(1, 4);
        }
    }

    // ------------------------------------------------------------ the wall player

    enum class WallPhase { approach, fighting };

    // The stage's walls, read once.
    void find_walls(eng::World& w) {
        if (walls_found_) return;
        walls_found_ = true;
        walls_ = stage_walls(w);
    }
    double wall_x() const { return wall_.right ? walls_.right : walls_.left; }
    // The box gap from a fighter to the chosen wall.
    double off_wall(const game::Fighter& f) const {
        const eng::Box& b = f.box();
        return wall_.right ? walls_.right - b.right : b.left - walls_.left;
    }
    // The opponent stands between the player and the chosen wall.
    bool opp_wallward(const game::Fighter& me, const game::Fighter& opp) const {
        return (opp.x - me.x) * (wall_x() - me.x) > 0;
    }

    static constexpr double kAtWall = 40;    // box gap to the wall that counts as at it
    static constexpr double kClose = 60;     // box gap between the fighters that counts as close
    static constexpr double kDrifted = 320;  // the fight has left the wall: go back to it
    static constexpr double kDriveFrom = 160;  // an opponent this near the wall is driven into it
    static constexpr long kApproachSteps = 900;
    static constexpr long kWaitAtWall = 150;  // steps at the wall waiting for the opponent

    // Until the fight stands at the wall, every plan takes it there; then the wall mix,
    // and back to the wall when the fight drifts away from it.
    void wall_step(eng::World& w, long step, const game::Fighter& me, const game::Fighter& opp) {
        find_walls(w);
        if (phase_ == WallPhase::fighting && step > approach_until_ + 100 &&
            std::min(off_wall(me), off_wall(opp)) > kDrifted) {
            phase_ = WallPhase::approach;
            approach_until_ = step + kApproachSteps;
            waited_until_ = step + kWaitAtWall;
            ++returns_;
        }
        if (!plan_.empty()) return;
        if (phase_ == WallPhase::approach) {
            if (arrived(step, me, opp)) {
                phase_ = WallPhase::fighting;
                if (!at_wall_step_) at_wall_step_ = step;
            } else if (step > approach_until_) {
                phase_ = WallPhase::fighting;  // the opponent would not come: fight where it stands
            } else {
                plan_approach(step, me, opp);
                return;
            }
        }
        plan_at_wall(step, me, opp);
    }

    bool arrived(long step, const game::Fighter& me, const game::Fighter& opp) const {
        if (me.ground != 1 || opp.ground != 1) return false;
        const bool close = game::gap_to_opponent(me) <= kClose;
        if (wall_.enemy_at_wall) return close && opp_wallward(me, opp) && off_wall(opp) < kAtWall;
        // An opponent that fights from afar may never come: at the wall is enough then.
        return !opp_wallward(me, opp) && off_wall(me) < kAtWall && (close || step > waited_until_);
    }

    // One move toward the start wanted. The player at the wall: hop over an opponent in the
    // way, back-dash to the wall, wait there for the opponent. The opponent at the wall: the
    // same, luring it to the wall, then hop over it once it is close (or, if it keeps its
    // distance, walk up to it and hop over); an opponent in the way near the wall is driven
    // into it with the combo, whose knock-downs throw it away from the player.
    void plan_approach(long at, const game::Fighter& me, const game::Fighter& opp) {
        const double gap = game::gap_to_opponent(me);
        const bool in_way = opp_wallward(me, opp);
        const bool hop_over = in_way ? !wall_.enemy_at_wall || off_wall(opp) > kDriveFrom
                                     : wall_.enemy_at_wall && off_wall(me) < kAtWall &&
                                           (gap < 30 || at > waited_until_);
        if (me.ground != 1) {
            add(at + 1, 0, false);
        } else if (hop_over) {
            if (gap > 50) {  // walk up to it first
                hold(at, forward(me, opp), pick(2, 6));
            } else {
                hold(at, eng::kKeyUp, pick(1, 2));
                hold(at, forward(me, opp), pick(12, 22));
            }
        } else if (in_way) {
            hold(at, forward(me, opp), pick(4, 20));  // walk in swinging
            for (long z = at + pick(0, 3), end = at + pick(8, 24); z < end; z += pick(4, 6)) hold(z, eng::kKeyZ, 1);
        } else if (off_wall(me) >= kAtWall) {
            hold(at, back(me, opp), pick(3, 10));  // back-dash to the wall
            waited_until_ = at + kWaitAtWall;
        } else {
            add(at + pick(3, 12), 0, false);  // wait for the opponent to come
        }
    }

    // The special whose arrows the wall player types: the rushes of specials 2 and 3 most.
    int bait_special() {
        const int r = pick(0, 99);
        return r < 45 ? 2 : r < 75 ? 3 : r < 88 ? 1 : 4;
    }

    // The wall mix: specials' arrows typed with the attack key held back for a knock-down
    // (the arrows count for 10 steps), now and then with the key away from the opponent held
    // through them (a back-dash turns the fighter the way it dashes, and a fall keeps that
    // facing); the arrow away last and held (specials 1 and 4 with a back-dash); hops over
    // the opponent; walks into it; the ordinary mix.
    void plan_at_wall(long at, const game::Fighter& me, const game::Fighter& opp) {
        const int roll = pick(0, 99);
        const int b = back(me, opp), d = eng::kKeyDown;
        if (roll < 22) {
            bait(at, me, opp, false);
        } else if (roll < 34) {
            bait(at, me, opp, true);
        } else if (roll < 44) {
            const bool four = chance(0.5);  // special 4 (down, down, back) or 1 (down, back)
            hold(at, d, 1);
            at += 2;
            if (four) {
                hold(at, d, 1);
                at += 2;
            }
            hold(at, b, pick(3, 9));
            add(at + pick(10, 12), 0, false);
        } else if (roll < 52) {
            hold(at, eng::kKeyUp, pick(1, 2));
            hold(at, forward(me, opp), pick(10, 20));
        } else if (roll < 62 && game::gap_to_opponent(me) < 50) {
            // Over the opponent with the arrows of special 2 or 3 for the side it will be on
            // (a tap away from it, then down once or twice in the air, where down does not
            // guard): a blow that fells the player as it passes keeps it facing the way it
            // jumped, away from the opponent.
            hold(at, b, 1);
            hold(at + 1, eng::kKeyUp, pick(1, 2));
            hold(at + 1, forward(me, opp), pick(12, 20));
            long down = at + 1 + pick(1, 4);
            hold(down, d, 1);
            if (chance(0.4)) hold(down += 2, d, 1);
            add(down + pick(10, 12), 0, false);
        } else if (roll < 68) {
            hold(at, forward(me, opp), pick(4, 20));
        } else {
            plan_next(at, me, opp);
        }
    }

    // A special's arrows without the attack key, which comes from key_when_hit if a blow
    // fells the fighter within the arrows' 10 steps, else now and then after them. With
    // `flee`, the key away from the opponent is held first, long enough for its own letter
    // to clear, and through the arrows.
    void bait(long at, const game::Fighter& me, const game::Fighter& opp, bool flee) {
        long from = at;
        if (flee) from += pick(11, 20);
        const long end = type_arrows(from, me, opp, bait_special());
        if (flee) hold(at, back(me, opp), static_cast<int>(end - at) + pick(3, 9));
        if (chance(0.4)) hold(end + pick(4, 9), eng::kKeyZ, 1);  // no knock-down came: key it
        else add(end + pick(10, 12), 0, false);
    }

    // Types the arrows of special n (no attack key) from `at`; returns the step after them.
    long type_arrows(long at, const game::Fighter& me, const game::Fighter& opp, int n, bool crossed = false) {
        for (int key : arrows(me, opp, n, crossed)) {
            hold(at, key, 1);
            at += 2;
        }
        return at;
    }

    // Hit or knocked down: the attack key at once (it confirms arrows typed just before the
    // blow, and a special paid in a stagger runs on while the blows that follow fell the
    // fighter); knocked down, most of the time, a special's arrows and the attack key again,
    // as a player does who keys a special while it falls or lies (arrows count again once it
    // is up).
    void key_when_hit(eng::World& w, long step, const game::Fighter& me, const game::Fighter& opp) {
        release_held(w, step);
        plan_.clear();
        run_until_ = 0;  // a blow ends a run of dashes
        long at = step + pick(0, 2);
        hold(at, eng::kKeyZ, 1);
        if (me.fall == 1) ++keyed_down_;
        if (me.fall == 1 && chance(0.7)) {
            const long from = at + pick(2, 6);
            at = type_arrows(from, me, opp, bait_special());
            hold(at + pick(0, 3), eng::kKeyZ, 1);
        }
    }

    std::mt19937_64 rng_;
    const Style style_;
    const WallStart wall_;
    std::vector<KeyEvent> plan_;  // in step order
    std::set<int> held_;
    std::vector<KeyEvent> log_;
    bool opp_was_special_ = false;
    bool was_hit_ = false;
    bool was_down_ = false;
    long keyed_in_air_ = 0, keyed_into_ = 0;
    // The hopper.
    bool was_in_special_ = false;
    long run_until_ = 0;  // the step the current run ends
    long runs_ = 0, longest_run_ = 0;
    // The wall player.
    WallPhase phase_ = WallPhase::approach;
    long approach_until_ = kApproachSteps;
    long waited_until_ = kWaitAtWall;  // the wait at the wall for the opponent ends
    long at_wall_step_ = 0, returns_ = 0, keyed_down_ = 0;
    bool flee_after_payment_ = false;  // the special keyed into the opponent's is followed by back-dashes
    bool walls_found_ = false;
    Walls walls_;
};

}  // namespace soak_fight
