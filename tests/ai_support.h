#pragma once
// Helpers of the computer-opponent tests: a stage world with both fighters standing on
// the floor at a chosen gap, and seeds that force the generator's next draws.
#include <algorithm>
#include <functional>
#include <string>

#include "core/fighter.h"
#include "engine/random.h"
#include "engine/world.h"
#include "tests/support/game_world.h"

namespace ai_test {

// Half the width of a fighter's collision box, so that gap = |dx| - 2 * kHalfBox.
inline double fighter_half_width(eng::World& w) {
    const auto* p = static_cast<game::Fighter*>(w.first(w.type("player_pa")));
    const eng::Box& b = p->box();
    return (b.right - b.left) / 2;
}

// Seeds the world's generator with the first seed whose draws satisfy `want` (given a
// copy of the generator, the draws it makes are the ones the game will make next).
inline uint64_t force_draws(eng::World& w, const std::function<bool(eng::Random&)>& want) {
    for (uint64_t s = 1; s < 100000; ++s) {
        eng::Random r;
        r.seed(s);
        if (want(r)) {
            w.random().seed(s);
            return s;
        }
    }
    return 0;
}

// A bag pick: the index a uniform pick from n items makes.
inline int pick_index(eng::Random& r, int n) { return r.whole(n - 1); }

class Duel : public testing_support::GameWorld {
public:
    // `prepare` runs on the world before its first step (to define more types).
    explicit Duel(const std::string& enemy = "tavrin", int training = 0,
                  const std::function<void(eng::World&)>& prepare = {})
        : GameWorld(setup(enemy, training)) {
        if (prepare) prepare(w());
        step();  // the match controller makes both fighters
    }

    game::Fighter* p() { return static_cast<game::Fighter*>(first("player_pa")); }
    game::Fighter* e() { return static_cast<game::Fighter*>(first("enemy_pa")); }

    // Both fighters stand on the floor with control, the player left of the computer at
    // the given box gap; the computer faces the player. Decision and cool-down timers idle.
    void stand_at_gap(double gap) {
        const double w2 = 2 * fighter_half_width(w());
        p()->x = 300;
        e()->x = 300 + w2 + gap;
        for (game::Fighter* f : {p(), e()}) {
            f->ground = 1;
            f->control = 1;
            f->xspeed = f->yspeed = 0;
            f->intro = 0;
        }
        p()->set_facing(1);
        e()->set_facing(-1);
    }
    double gap() { return w().distance(*e(), w().type("player_pa")); }
    // The sounds started so far in the current step; with started_since(), the sounds a
    // direct call of a decision function starts.
    size_t sound_mark() { return w().sound().started().size(); }
    int started_since(size_t mark, const std::string& sound) {
        const eng::SoundId id = w().assets().sound(sound);
        const auto& s = w().sound().started();
        return static_cast<int>(std::count(s.begin() + static_cast<long>(mark), s.end(), id));
    }
    int started_since(size_t mark) { return static_cast<int>(w().sound().started().size() - mark); }
    // Steps until both fighters have control (the intros have ended), keeping the
    // computer from deciding or guarding meanwhile.
    bool until_control(int limit = 200) {
        for (int i = 0; i < limit; ++i) {
            if (p()->control == 1 && e()->control == 1) return true;
            e()->timer[10] = e()->timer[11] = 1000;
            step();
        }
        return false;
    }

private:
    static Setup setup(const std::string& enemy, int training) {
        Setup s;
        s.enemy = enemy;
        s.training = training;
        return s;
    }
};

}  // namespace ai_test
