#pragma once
// The game's display size in px: the window asked for at start-up, and the display the
// game lays its screens out for until a platform reports its own.
namespace eng {

inline constexpr int kDisplayW = 1136;
inline constexpr int kDisplayH = 640;

}  // namespace eng
