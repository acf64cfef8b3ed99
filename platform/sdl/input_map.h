#pragma once
// From SDL's keyboard and touch numbering to the game's: key codes as the game reads them (engine/keys.h:
// arrows 37-40, letters 65-90, Backspace 8 ...) and touch ids 0-9 handed out to fingers in
// the order they come down.
#include <array>
#include <cstdint>

namespace platform {

// The game's key code of an SDL keycode, or -1 for keys the game has no code for.
int key_code(int32_t sdl_keycode);

// Gives each finger on the screen the lowest free touch id.
class TouchSlots {
public:
    static constexpr int kSlots = 10;
    // The id of a finger coming down; -1 when every id is taken.
    int down(int64_t finger);
    // The id of a finger already down; -1 when it is unknown.
    int find(int64_t finger) const;
    // Frees the finger's id and returns it (-1 when unknown).
    int up(int64_t finger);

private:
    std::array<int64_t, kSlots> finger_{};
    std::array<bool, kSlots> used_{};
};

}  // namespace platform
