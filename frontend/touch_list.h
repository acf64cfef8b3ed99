#pragma once
// The touch lists every menu screen is built from.
//
// A list controller (one invisible instance per list) turns presses, drags and releases of
// the first touch into a scroll position: a press arms a 5-step hold timer; a release before
// it runs out leaves a tap, after it ends a drag; the last step's movement at the release
// starts a fling that decays by 1.3 each step; the position is clamped to the items and,
// while idle, snaps to the nearest item by halving the distance each step. Each button
// places, fades and scales itself from that position every step and acts 6 steps after a
// press on it, if the list still counts a tap then. One-button screens use the reduced form,
// whose hold timer does nothing, so a press never turns into a drag there.
#include <string>

#include "engine/instance.h"

namespace game::frontend {

// Where a list keeps the values its buttons read.
struct ListValues {
    double* click = nullptr;    // touch state: kTouchIdle, 1 pressed, 0 dragging
    double* time = nullptr;     // hold time
    double* size = nullptr;     // pitch in px per item (unused by the reduced form)
    double* current = nullptr;  // position
    double* items = nullptr;    // count
};

enum class Axis { x, y };

class ListController;

// What distinguishes one list from another.
struct ListSpec {
    Axis axis = Axis::y;
    bool reduced = false;                                 // one-button screens
    ListValues (*values)(ListController&) = nullptr;      // where its values live
    bool (*listening)() = nullptr;                        // handlers run only while true; null = always
    void (*setup)(ListController&) = nullptr;             // Create: list values, then the buttons
    void (*draw)(ListController&) = nullptr;              // the screen's pictures, every frame
    void (*back_key)() = nullptr;                         // the screen's back key, null = none
};

// A list controller: invisible, draws its screen's pictures.
class ListController : public eng::Instance {
public:
    explicit ListController(const ListSpec& spec) : spec_(spec) {}

    static constexpr int kHoldTimer = 0;  // a press held this long is a drag

    // Own list fields.
    double click_pos = -4;          // raw touch position at the last press (click_y, click_x)
    double click_id = 0;            // list position at the last press
    double swipe_shift = 0;         // 1 while flinging
    double swipe_shift_speed = 0;   // fling speed in items per step
    double previous = 0;            // raw position recorded last step, or at a press (y_previous, x_previous)
    double current = 0;             // own position, for a list that keeps it here

    void on_create() override;
    void on_global_press() override;
    void on_timer(int i) override;
    void on_global_release() override;
    void on_step() override;
    void on_end_step() override;
    void on_draw() override;
    void on_key_press(int code) override;
    void write_fields(eng::JsonWriter& j) const override;

    ListValues values() { return spec_.values(*this); }
    const ListSpec& spec() const { return spec_; }

private:
    bool listening() const { return !spec_.listening || spec_.listening(); }
    double raw() const;       // first touch's raw position along the axis, display px
    double raw_down() const;  // where the first touch last went down, along the axis

    ListSpec spec_;
};

// How a button places, draws and tests itself.
enum class ButtonKind { menu_item, portrait, preview, stage, back };

class ListButton;

struct ButtonSpec {
    ButtonKind kind = ButtonKind::menu_item;
    bool mirrored = false;                 // drawn with a negative horizontal scale
    double (*position)() = nullptr;        // the list position it follows (not for back buttons)
    double (*fade)() = nullptr;            // fade distance (not for back buttons)
    double (*click)() = nullptr;           // the list's touch state, read when the tap acts
    double (*time)() = nullptr;            // the list's hold time
    void (*act)(ListButton&) = nullptr;    // the screen's action
};

class ListButton : public eng::Instance {
public:
    explicit ListButton(const ButtonSpec& spec) : spec_(spec) {}

    static constexpr int kTapTimer = 0;  // a tap acts when it fires

    // Own button fields.
    int index = 0;            // item number, also the shown sub-image
    double cy = 0;            // anchor along the list's axis
    double shift = 0;         // offset from the anchor, px
    double transparency = 0;  // |shift| / fade distance
    double image_scale = 1;   // closeness to the centre (portraits and stage pictures)
    double scale = 1;         // base of the draw scale

    void on_create() override;
    void on_press() override;
    void on_timer(int i) override;
    void on_end_step() override;
    void on_draw() override;
    void write_fields(eng::JsonWriter& j) const override;

    // Recomputes place, look and scale from the list position (and slides in).
    void place();
    // Whether a press on it now would arm its tap.
    bool press_test() const;
    ButtonKind kind() const { return spec_.kind; }

private:
    ButtonSpec spec_;
};

// Pitches of the button kinds, px between neighbouring items.
inline constexpr double kMenuItemSpacing = 70;
inline constexpr double kPortraitSpacing = 185;
inline constexpr double kPreviewSpacing = 128;
inline constexpr double kStageSpacing = 550;
// Slide-in of menu items and back buttons: from 140 px below the bottom edge to 140 px above
// it, 28 px per step.
inline constexpr double kSlideOffset = 140;
inline constexpr double kSlideSpeed = 28;
// A fling ends once its speed falls below this (items per step).
inline constexpr double kFlingStop = 0.06;
inline constexpr double kFlingDecay = 1.3;
// A release with more movement than this in its last step flings the list.
inline constexpr double kFlingThreshold = 2;

// Creates `count` instances of a button type at (x, y), each with its item number and
// sub-image set to its loop number; returns nothing, as the screens need nothing back.
void create_buttons(const std::string& type, int count, double x, double y);

// Draws outlined text in the current alignment: the outline colour at the four 1 px
// neighbours, then the colour itself, which stays the drawing colour afterwards.
void draw_text_ol(double x, double y, const std::string& text, int colour, int outline);

}  // namespace game::frontend
