/*
 * Translates SDL keycodes into the game's key codes, and keeps a small table that ties each finger
 * to a touch id. down() takes a slot, find() looks it up while the finger stays down, and up()
 * frees it for reuse.
 */
#include "platform/sdl/input_map.h"

#include <SDL.h>

namespace platform {

int key_code(int32_t k) {
    switch (k) {
        case SDLK_LEFT: return 37;
        case SDLK_UP: return 38;
        case SDLK_RIGHT: return 39;
        case SDLK_DOWN: return 40;
        case SDLK_BACKSPACE: return 8;
        case SDLK_AC_BACK: return 8;  // a phone's back button is the back key
        case SDLK_RETURN: return 13;
        case SDLK_ESCAPE: return 27;
        case SDLK_SPACE: return 32;
        default: break;
    }
    // SDL's letter keycodes run in alphabetical order, so SDLK_c gives 65 + 2 = 67.
    if (k >= SDLK_a && k <= SDLK_z) return 65 + (k - SDLK_a);
    if (k >= SDLK_0 && k <= SDLK_9) return 48 + (k - SDLK_0);
    return -1;
}

int TouchSlots::down(int64_t finger) {
    // A second down for the same finger returns the id it already holds.
    if (const int id = find(finger); id >= 0) return id;
    for (int i = 0; i < kSlots; ++i)
        if (!used_[i]) {
            used_[i] = true;
            finger_[i] = finger;
            return i;
        }
    return -1;
}

int TouchSlots::find(int64_t finger) const {
    for (int i = 0; i < kSlots; ++i)
        if (used_[i] && finger_[i] == finger) return i;
    return -1;
}

int TouchSlots::up(int64_t finger) {
    const int id = find(finger);
    if (id >= 0) used_[id] = false;
    return id;
}

}  // namespace platform
