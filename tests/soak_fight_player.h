#pragma once
// A scripted player that fights as a person does, from its own seeded generator: it walks
// at the opponent, back-dashes (holds the key away from it), jumps (now and then holding
// forward), guards, charges, mashes the combo and keys all four specials by the side the
// opponent stands on, on the ground and in the air, and answers a special of the opponent
// with one of its own. Every key it sends is logged with its step, so a run can be written
// out as the runner's --input file and replayed.
#include <algorithm>
#include <cstdint>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/fighter.h"
#include "core/movement.h"
#include "engine/world.h"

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

class ScriptedPlayer {
public:
    explicit ScriptedPlayer(uint64_t seed) : rng_(seed) {}

    // Queues the keys of the coming step. `me` and `opp` are the fighters as the last step
    // left them (the player reads the screen, then presses).
    void queue(eng::World& w, const game::Fighter& me, const game::Fighter& opp) {
        const long step = w.steps() + 1;
        // The opponent has just paid for a special or staged one: most of the time, drop
        // what was planned and key a special of one's own into it.
        const bool opp_special = opp.special_1 == 1 || opp.special_2 == 1 || opp.special_3 == 1 ||
                                 opp.special_4 == 1 || opp.special_true == 1;
        if (opp_special && !opp_was_special_ && chance(0.6)) {
            release_held(w, step);
            plan_.clear();
            plan_special(step, me, opp, choose_special(me));
            ++keyed_into_;
        }
        opp_was_special_ = opp_special;
        // Hit or knocked down: now and then mash the attack key in a panic, which also
        // confirms a special whose arrows went in just before the hit.
        const bool hit = me.hurt > 0 || me.fall == 1;
        if (hit && !was_hit_ && chance(0.4)) {
            release_held(w, step);
            plan_.clear();
            for (long at = step, i = pick(2, 5); i > 0; --i, at += pick(2, 3)) hold(at, game::kKeyZ, 1);
        }
        was_hit_ = hit;

        if (plan_.empty()) plan_next(step, me, opp);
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
    static constexpr double kCost[5] = {0, 3000, 3000, 4000, 9000};
    static bool can_pay(const game::Fighter& me) { return me.cha >= kCost[1]; }
    int choose_special(const game::Fighter& me) {
        int n = pick(1, 4);
        if (chance(0.8))
            while (n > 1 && me.cha < kCost[n]) --n;
        return n;
    }

    // The arrow toward the opponent and the one away from it.
    static int forward(const game::Fighter& me, const game::Fighter& opp) {
        return opp.x > me.x ? game::kKeyRight : game::kKeyLeft;
    }
    static int back(const game::Fighter& me, const game::Fighter& opp) {
        return opp.x > me.x ? game::kKeyLeft : game::kKeyRight;
    }

    // Types the arrows of special n (either order the handler takes) from `at`, a press
    // every one to three steps (a key pressed twice is let go for a step between), then
    // the attack key up to 8 steps later (within the 10 steps the arrows are kept).
    void plan_special(long at, const game::Fighter& me, const game::Fighter& opp, int n) {
        const int d = game::kKeyDown, b = back(me, opp), f = forward(me, opp);
        const bool last = chance(0.5);  // the side arrow first or last
        std::vector<int> keys;
        switch (n) {
            case 1: keys = last ? std::vector<int>{d, b} : std::vector<int>{b, d}; break;
            case 2: keys = last ? std::vector<int>{d, f} : std::vector<int>{f, d}; break;
            case 3: keys = last ? std::vector<int>{d, d, f} : std::vector<int>{f, d, d}; break;
            default: keys = last ? std::vector<int>{d, d, b} : std::vector<int>{b, d, d}; break;
        }
        for (size_t i = 0; i < keys.size(); ++i) {
            hold(at, keys[i], 1);
            const bool again = i + 1 < keys.size() && keys[i + 1] == keys[i];
            at += std::max(again ? 2 : 1, pick(1, 3));
        }
        hold(at + pick(0, 6), game::kKeyZ, 1);
    }

    void plan_next(long at, const game::Fighter& me, const game::Fighter& opp) {
        const int roll = pick(0, 99);
        if (roll < 18) {  // walk at the opponent, now and then swinging on the way
            const int steps = pick(5, 40);
            hold(at, forward(me, opp), steps);
            if (chance(0.3))
                for (long z = at + pick(2, 6); z < at + steps; z += pick(4, 6)) hold(z, game::kKeyZ, 1);
        } else if (roll < 26) {  // back-dash: the key away from the opponent, on the ground
            hold(at, back(me, opp), pick(3, 20));
        } else if (roll < 34) {  // jump, sometimes across with forward held
            hold(at, game::kKeyUp, pick(1, 3));
            if (chance(0.5)) hold(at + 1, forward(me, opp), pick(8, 24));
        } else if (roll < 41) {  // guard
            hold(at, game::kKeyDown, pick(10, 60));
        } else if (roll < 48) {  // charge chakra
            hold(at, game::kKeyX, pick(20, 150));
        } else if (roll < 66) {  // mash the combo: a press every 4 to 6 steps
            for (int i = pick(3, 10); i > 0; --i) {
                hold(at, game::kKeyZ, 1);
                at += pick(4, 6);
            }
        } else if (roll < 92 && !can_pay(me)) {  // no chakra for a special: charge first
            hold(at, game::kKeyX, pick(40, 150));
        } else if (roll < 84) {  // a special on the ground
            plan_special(at, me, opp, choose_special(me));
        } else if (roll < 92) {  // a special in the air: jump, let the "w" clear, then key it
            hold(at, game::kKeyUp, 1);
            plan_special(at + pick(11, 13), me, opp, choose_special(me));
            ++keyed_in_air_;
        } else {  // wait
            add(at + pick(5, 40), 0, false);  // a key up of code 0 ends the wait
        }
    }

    std::mt19937_64 rng_;
    std::vector<KeyEvent> plan_;  // in step order
    std::set<int> held_;
    std::vector<KeyEvent> log_;
    bool opp_was_special_ = false;
    bool was_hit_ = false;
    long keyed_in_air_ = 0, keyed_into_ = 0;
};

}  // namespace soak_fight
