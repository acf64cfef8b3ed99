#pragma once
// Key codes as the game reads them and the platforms send them (0 to kKeyCount - 1):
// Backspace 8, Enter 13, Escape 27, Space 32, the arrows 37 to 40, digits 48 to 57 and
// letters 65 to 90.
namespace eng {

inline constexpr int kKeyBack = 8;  // Backspace, and a phone's back button
inline constexpr int kKeyEnter = 13;
inline constexpr int kKeyEscape = 27;
inline constexpr int kKeySpace = 32;
inline constexpr int kKeyLeft = 37, kKeyUp = 38, kKeyRight = 39, kKeyDown = 40;
inline constexpr int kKey0 = 48;  // the digits follow in order
inline constexpr int kKeyA = 65;  // the letters follow in order
inline constexpr int kKeyR = kKeyA + ('R' - 'A');
inline constexpr int kKeyX = kKeyA + ('X' - 'A');
inline constexpr int kKeyZ = kKeyA + ('Z' - 'A');

}  // namespace eng
