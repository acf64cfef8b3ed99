#pragma once
// Numeric helpers shared by all game logic.
//
// Every comparison of reals in the game goes through these: two values closer than
// kEpsilon count as equal, so that neither is then below or above the other. Animation
// counters advanced by 0.3 or 0.4 per step collect rounding error and must still meet
// their whole-frame tests.
#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng {

inline constexpr double kEpsilon = 0.00001;

inline bool eq(double a, double b) { return std::fabs(a - b) < kEpsilon; }
inline bool ne(double a, double b) { return !eq(a, b); }
inline bool lt(double a, double b) { return a < b && !eq(a, b); }
inline bool gt(double a, double b) { return a > b && !eq(a, b); }
inline bool le(double a, double b) { return !gt(a, b); }
inline bool ge(double a, double b) { return !lt(a, b); }
// A flag of the record is set when it holds 1.
inline bool on(double flag) { return eq(flag, 1); }

// Sign of a real: -1, 0 or +1.
inline double sign(double v) { return v > 0 ? 1.0 : (v < 0 ? -1.0 : 0.0); }
inline double clamp(double v, double lo, double hi) { return std::min(std::max(v, lo), hi); }
// Nearest whole number, halves away from zero.
inline double round_half_away(double v) { return std::round(v); }
// Degrees to radians.
inline double deg2rad(double d) { return d * std::numbers::pi / 180.0; }

}  // namespace eng
