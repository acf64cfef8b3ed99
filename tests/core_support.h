#pragma once
// Helpers of the fighter-core tests: a stage world with both fighters at hand.
#include <algorithm>
#include <string>

#include "core/fighter.h"
#include "core/movement.h"
#include "engine/world.h"
#include "tests/support/game_world.h"

namespace core_test {

class Fight : public testing_support::GameWorld {
public:
    explicit Fight(int training = 0) : GameWorld(setup(training)) {}

    game::Fighter* p() { return static_cast<game::Fighter*>(first("player_pa")); }
    game::Fighter* e() { return static_cast<game::Fighter*>(first("enemy_pa")); }

    // Steps until both intros have ended, then hands over control as the match
    // controller's handshake does, but leaves the computer without it: its decisions act
    // only with control, so tests drive both fighters by hand. Pass false to let the
    // controller's own handshake run and the computer decide.
    void until_control(bool freeze_computer = true) {
        step();
        for (int i = 0; i < 100 && !(p()->start == 1 && e()->start == 1); ++i) step();
        if (!freeze_computer) {
            step();
            return;
        }
        g().start = 1;
        p()->start = e()->start = 0;
        p()->control = 1;
    }
    // Holds a key for n steps, then releases it (the release reaches the next step).
    void hold(int code, int n) {
        key_down(code);
        step(n);
        key_up(code);
    }
    // How many times a sound started in this step.
    int started(const std::string& sound) {
        const eng::SoundId id = w().assets().sound(sound);
        const auto& s = w().sound().started();
        return static_cast<int>(std::count(s.begin(), s.end(), id));
    }
    // Gap between the fighters' boxes.
    double gap() { return w().distance(*p(), w().type("enemy_pa")); }

private:
    static Setup setup(int training) {
        Setup s;
        s.training = training;
        return s;
    }
};

}  // namespace core_test
