#pragma once
// Keyboard, mouse and touch state for one step.
//
// Platforms (and scripted input) queue raw events; at the start of each step the engine
// folds them into the state the game reads: keys held and pressed this step by key code,
// touches by id (id 0 is also the mouse), and the on-screen virtual keys. A touch has a
// position only while it is down and where it was lifted: a move of a touch that is not down
// (the mouse moved with no button pressed) is no touch and is ignored. A virtual key is
// a rectangle in display pixels that acts as a keyboard key while any touch lies in it.
// Virtual keys exist only for the frames in which the game declares them (in Draw GUI); one
// that stops existing releases its key.
#include <array>
#include <vector>

namespace eng {

inline constexpr int kKeyCount = 256;
inline constexpr int kTouchCount = 10;

struct VirtualKey {
    double x1, y1, x2, y2;  // display pixels, right and bottom exclusive
    int code;
};

struct InputEvent {
    enum Kind { key_down, key_up, touch_down, touch_move, touch_up } kind;
    int code = 0;  // key code, or touch id
    double x = 0, y = 0;
};

class Input {
public:
    void queue(const InputEvent& e) { queue_.push_back(e); }
    // Folds the queued events and the virtual keys declared last frame into this step's state.
    void begin_step();

    bool held(int code) const { return valid(code) && (phys_held_[code] || virt_held_[code]); }
    bool pressed(int code) const { return valid(code) && (phys_pressed_[code] || virt_pressed_[code]); }
    bool released(int code) const { return valid(code) && released_[code]; }
    // Key codes pressed this step, in ascending order.
    const std::vector<int>& pressed_codes() const { return pressed_codes_; }

    bool touch_held(int id) const { return touch_ok(id) && touches_[id].down; }
    bool touch_pressed(int id) const { return touch_ok(id) && touches_[id].pressed; }
    bool touch_released(int id) const { return touch_ok(id) && touches_[id].released; }
    double touch_x(int id) const { return touch_ok(id) ? touches_[id].x : 0; }
    double touch_y(int id) const { return touch_ok(id) ? touches_[id].y : 0; }
    // Where the touch last went down; in the step of a press it may differ from touch_x/y,
    // which follow the moves made after it in the same step.
    double touch_down_x(int id) const { return touch_ok(id) ? touches_[id].down_x : 0; }
    double touch_down_y(int id) const { return touch_ok(id) ? touches_[id].down_y : 0; }

    // Virtual keys for the next step; the list is rebuilt each frame.
    void clear_virtual_keys() { next_keys_.clear(); }
    void add_virtual_key(const VirtualKey& k) { next_keys_.push_back(k); }
    const std::vector<VirtualKey>& virtual_keys() const { return next_keys_; }

    void reset();

private:
    static bool valid(int code) { return code >= 0 && code < kKeyCount; }
    static bool touch_ok(int id) { return id >= 0 && id < kTouchCount; }
    struct Touch {
        bool down = false, pressed = false, released = false;
        double x = 0, y = 0;
        double down_x = 0, down_y = 0;  // where it last went down
    };
    std::vector<InputEvent> queue_;
    std::array<bool, kKeyCount> phys_held_{}, phys_pressed_{}, virt_held_{}, virt_pressed_{}, released_{};
    std::vector<int> pressed_codes_;
    std::array<Touch, kTouchCount> touches_{};
    std::vector<VirtualKey> next_keys_;
};

}  // namespace eng
