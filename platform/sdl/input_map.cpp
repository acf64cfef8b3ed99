#include "platform/sdl/input_map.h"

#include <SDL.h>

#include "engine/keys.h"

namespace platform {

int key_code(int32_t k) {
    switch (k) {
        case SDLK_LEFT: return eng::kKeyLeft;
        case SDLK_UP: return eng::kKeyUp;
        case SDLK_RIGHT: return eng::kKeyRight;
        case SDLK_DOWN: return eng::kKeyDown;
        case SDLK_BACKSPACE: return eng::kKeyBack;
        case SDLK_AC_BACK: return eng::kKeyBack;  // a phone's back button is the back key
        case SDLK_RETURN: return eng::kKeyEnter;
        case SDLK_ESCAPE: return eng::kKeyEscape;
        case SDLK_SPACE: return eng::kKeySpace;
        default: break;
    }
    if (k >= SDLK_a && k <= SDLK_z) return eng::kKeyA + (k - SDLK_a);
    if (k >= SDLK_0 && k <= SDLK_9) return eng::kKey0 + (k - SDLK_0);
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
