/*
 * Events wait in the queue until begin_step() replays them in arrival order, so the state the game
 * reads changes only between steps. Virtual keys are worked out after the replay, from where the
 * touches ended up, and released keys and the pressed list come last because they need both held
 * sets complete. The rectangles tested are those the previous draw declared.
 */
#include "engine/input.h"

namespace eng {

void Input::reset() {
    queue_.clear();
    phys_held_.fill(false);
    phys_pressed_.fill(false);
    virt_held_.fill(false);
    virt_pressed_.fill(false);
    released_.fill(false);
    pressed_codes_.clear();
    touches_.fill(Touch{});
    next_keys_.clear();
}

void Input::begin_step() {
    // Taken before any event is applied, and over both sources together: a key that passes from
    // the keyboard to a virtual key within one step counts as held throughout and is not reported
    // released.
    const auto was_held = [this] {
        std::array<bool, kKeyCount> h{};
        for (int c = 0; c < kKeyCount; ++c) h[c] = phys_held_[c] || virt_held_[c];
        return h;
    }();
    phys_pressed_.fill(false);
    // Only the two edge flags last a single step; down and the position carry over.
    for (auto& t : touches_) t.pressed = t.released = false;

    for (const auto& e : queue_) {
        switch (e.kind) {
            case InputEvent::key_down:
                if (valid(e.code)) {
                    // A repeated key_down for a key already held is no new press. A press survives
                    // a key_up later in the same queue.
                    if (!phys_held_[e.code]) phys_pressed_[e.code] = true;
                    phys_held_[e.code] = true;
                }
                break;
            case InputEvent::key_up:
                if (valid(e.code)) phys_held_[e.code] = false;
                break;
            case InputEvent::touch_down:
                if (touch_ok(e.code)) {
                    auto& t = touches_[e.code];
                    if (!t.down) t.pressed = true;
                    t.down = true;
                    t.x = t.down_x = e.x;
                    t.y = t.down_y = e.y;
                }
                break;
            case InputEvent::touch_move:
                // Only a touch that is down moves; the mouse hovering is no touch.
                if (touch_ok(e.code) && touches_[e.code].down) touches_[e.code].x = e.x, touches_[e.code].y = e.y;
                break;
            case InputEvent::touch_up:
                if (touch_ok(e.code)) {
                    auto& t = touches_[e.code];
                    // A tap that begins and ends within one step sets both pressed and released.
                    if (t.down) t.released = true;
                    t.down = false;
                    t.x = e.x;
                    t.y = e.y;
                }
                break;
        }
    }
    queue_.clear();

    // Virtual keys: held while any touch lies inside; a key that is no longer declared, or no
    // longer touched, is released.
    std::array<bool, kKeyCount> vheld{};
    for (const auto& k : next_keys_) {
        if (!valid(k.code)) continue;
        for (const auto& t : touches_)
            if (t.down && t.x >= k.x1 && t.x < k.x2 && t.y >= k.y1 && t.y < k.y2) vheld[k.code] = true;
    }
    for (int c = 0; c < kKeyCount; ++c) {
        // Compared with last step's virt_held_, so this line must come before the next one
        // overwrites it.
        virt_pressed_[c] = vheld[c] && !virt_held_[c];
        virt_held_[c] = vheld[c];
    }

    pressed_codes_.clear();
    for (int c = 0; c < kKeyCount; ++c) {
        const bool now = phys_held_[c] || virt_held_[c];
        released_[c] = was_held[c] && !now;
        if (phys_pressed_[c] || virt_pressed_[c]) pressed_codes_.push_back(c);
    }
}

}  // namespace eng
