#pragma once
// Frame-range animation run by hand.
//
// Fighters, clones and effects keep their poses as frame ranges of one sheet, played at
// a speed in frames per step. The Step picks a range every step (the last pick wins);
// anim_check, the first statement of an animated Step, applies the range the previous
// step chose. Works on any object with the four fields animation_start,
// animation_final, animation_speed and animation_current.
#include <cmath>

#include "core/character.h"
#include "engine/num.h"

namespace game {

// All four fields to 0.
template <typename T>
void anim_init(T& o) {
    o.animation_start = o.animation_final = o.animation_speed = o.animation_current = 0;
}

// Chooses the range; the counter is left alone.
template <typename T>
void anim_numbs(T& o, double start, double final, double speed) {
    o.animation_start = start;
    o.animation_final = final;
    o.animation_speed = speed;
}

template <typename T>
void anim_numbs(T& o, const Range& r) {
    anim_numbs(o, r.start, r.final, r.speed);
}

// Enters the range from below or above, then advances. The order is fixed: a counter
// that enters a new range reads first frame + speed in that step, and a counter that
// passes the last frame is shown once past it before it wraps.
template <typename T>
void anim_check(T& o) {
    if (eng::lt(o.animation_current, o.animation_start)) o.animation_current = o.animation_start;
    if (eng::gt(o.animation_current, o.animation_final)) o.animation_current = o.animation_start;
    o.animation_current += o.animation_speed;
}

// True when the counter stands on the whole frame f (tolerant).
template <typename T>
bool at_frame(const T& o, double f) {
    return eng::eq(o.animation_current, f);
}

// The frame drawn for a counter.
inline double drawn_frame(double counter) { return std::floor(counter); }

}  // namespace game
