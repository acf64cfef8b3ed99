#pragma once
// Colours as the drawing API takes them: one int, red in the low byte and blue in the top
// byte (0xBBGGRR), so that a blend of white leaves a sprite as it was drawn.
namespace eng {

inline constexpr int kWhite = 0xFFFFFF;
inline constexpr int kBlack = 0x000000;
inline constexpr int kGrey = 0x808080;
inline constexpr int kRed = 0x0000FF;
inline constexpr int kBlue = 0xFF0000;

}  // namespace eng
