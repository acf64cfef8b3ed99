#pragma once
// Colours as the drawing API takes them: one int, red in the low byte and blue in the top
// byte (0xBBGGRR), so that a blend of white leaves a sprite as it was drawn.
namespace eng {

inline constexpr int kWhite = 0xFFFFFF;
inline constexpr int kBlack = 0x000000;

}  // namespace eng
