#pragma once
// Seeds that force the random generator's next draws, for tests of the decisions that
// draw from it.
#include <cstdint>
#include <functional>

#include "engine/random.h"
#include "engine/world.h"

namespace testing_support {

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

}  // namespace testing_support
