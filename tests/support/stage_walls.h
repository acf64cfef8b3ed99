#pragma once
// Where a stage's walls stand, for tests that put fighters against them.
#include <algorithm>

#include "engine/world.h"

namespace testing_support {

// Inner edges of the stage's walls: the right edge of the left wall and the left edge of
// the right wall (the room's own edges where it has no wall).
struct Walls {
    double left = 0, right = 0;
};

inline Walls stage_walls(eng::World& w) {
    Walls out{0, w.room_width()};
    w.each(w.type("wall"), [&](eng::Instance& i) {
        const eng::Box& b = i.box();
        if (b.left < w.room_width() / 2) out.left = std::max(out.left, b.right);
        else out.right = std::min(out.right, b.left);
    });
    return out;
}

}  // namespace testing_support
