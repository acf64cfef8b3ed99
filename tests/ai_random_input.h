#pragma once
// A player that presses and releases the fight keys at random, from its own seeded
// generator, so that long runs against the computer repeat exactly. Used by the soak
// test, the fight test and the fight benchmark.
#include <array>
#include <cstdint>
#include <random>

#include "engine/input.h"

namespace ai_test {

class RandomPlayer {
public:
    explicit RandomPlayer(uint64_t seed, bool restarts = true) : rng_(seed), restarts_(restarts) {}

    // Queues this step's key downs and ups. Keys: the arrows, Z (attack) and X (charge);
    // now and then R (restart the stage) when restarts are on. The back key is never
    // pressed: the pause menu would leave the fight.
    void queue(eng::Input& in) {
        std::uniform_real_distribution<double> u(0, 1);
        for (Key& k : keys_) {
            if (k.held) {
                if (u(rng_) < k.release) in.queue({eng::InputEvent::key_up, k.code}), k.held = false;
            } else if (u(rng_) < k.press) {
                in.queue({eng::InputEvent::key_down, k.code}), k.held = true;
            }
        }
        if (r_held_) {
            in.queue({eng::InputEvent::key_up, 82});
            r_held_ = false;
        } else if (restarts_ && u(rng_) < 1.0 / 8000) {
            in.queue({eng::InputEvent::key_down, 82});
            r_held_ = true;
        }
    }
    // Lets every held key go (before the world is left).
    void release_all(eng::Input& in) {
        for (Key& k : keys_)
            if (k.held) in.queue({eng::InputEvent::key_up, k.code}), k.held = false;
    }

private:
    struct Key {
        int code;
        double press, release;  // chances per step
        bool held = false;
    };
    std::mt19937_64 rng_;
    bool restarts_;
    bool r_held_ = false;
    std::array<Key, 6> keys_{{{37, 0.08, 0.2},
                              {39, 0.10, 0.2},
                              {38, 0.03, 0.5},
                              {40, 0.04, 0.3},
                              {90, 0.25, 0.6},
                              {88, 0.02, 0.1}}};
};

}  // namespace ai_test
