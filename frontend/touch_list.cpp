#include "frontend/touch_list.h"

#include <cmath>
#include <stdexcept>

#include "engine/keys.h"
#include "engine/num.h"
#include "engine/world.h"
#include "frontend/menu_globals.h"

namespace game::frontend {

namespace {
MenuGlobals g_menu;
}  // namespace

MenuGlobals& M() { return g_menu; }
// Assigns into the same object, so pointers already handed out through ListValues stay valid.
void reset_menu_globals() { g_menu = MenuGlobals{}; }

// ---------------------------------------------------------------- list controller

void ListController::on_create() {
    visible = true;  // no sprite of its own, but it draws its screen
    if (spec_.setup) spec_.setup(*this);
}

double ListController::raw() const {
    const auto& in = world().input();
    return spec_.axis == Axis::x ? in.touch_x(0) : in.touch_y(0);
}

double ListController::raw_down() const {
    const auto& in = world().input();
    return spec_.axis == Axis::x ? in.touch_down_x(0) : in.touch_down_y(0);
}

void ListController::on_global_press() {
    if (!listening()) return;
    ListValues v = values();
    if (!spec_.reduced) {
        click_pos = raw();
        click_id = *v.current;
        swipe_shift = 0;  // a press stops a fling
        // The fling counts only movement made while the finger is down: a press released in
        // its own step measures from where it went down, not from where the last touch ended.
        previous = raw_down();
    }
    *v.click = 1;
    if (timer[kHoldTimer] < 0) timer[kHoldTimer] = *v.time;
}

void ListController::on_timer(int i) {
    if (i != kHoldTimer || spec_.reduced || !listening()) return;
    // The finger stayed down for the hold time: the list is dragging.
    *values().click = 0;
}

void ListController::on_global_release() {
    if (!listening()) return;
    timer[kHoldTimer] = -1;
    if (spec_.reduced) return;
    ListValues v = values();
    if (eng::eq(*v.click, 0)) *v.click = kTouchIdle;
    // Positive when the finger moved up (left on a horizontal list) in the last step.
    const double moved = previous - raw();
    if (std::fabs(moved) > kFlingThreshold) {
        swipe_shift = 1;
        swipe_shift_speed = moved / *v.size * 2;
    }
}

void ListController::on_step() {
    if (spec_.reduced || !listening()) return;
    // Recorded at every step, so that a release can compare the finger with where it was in the
    // last one.
    previous = raw();
    if (eng::eq(swipe_shift, 1)) {
        double& cur = *values().current;
        cur += swipe_shift_speed;
        swipe_shift_speed /= kFlingDecay;
        if (std::fabs(swipe_shift_speed) < kFlingStop) swipe_shift = 0;
    }
}

void ListController::on_end_step() {
    if (spec_.reduced || !listening()) return;
    ListValues v = values();
    double& cur = *v.current;
    // The list follows the finger: moving it down (or right) lowers the position.
    if (eng::eq(*v.click, 0)) cur = click_id - (raw() - click_pos) / *v.size;
    cur = eng::clamp(cur, 0, *v.items - 1);
    if (eng::eq(*v.click, kTouchIdle) && eng::eq(swipe_shift, 0)) {
        // Ties snap upwards.
        const double nearest = std::floor(cur + 0.5);
        if (eng::eq(cur, nearest))
            cur = nearest;
        else
            cur += (nearest - cur) / 2;
    }
}

void ListController::on_draw() {
    if (spec_.draw) spec_.draw(*this);
}

void ListController::on_key_press(int code) {
    if (code == eng::kKeyBack && spec_.back_key) spec_.back_key();
}

void ListController::write_fields(eng::JsonWriter& j) const {
    j.field("click_pos", click_pos);
    j.field("click_id", click_id);
    j.field("swipe_shift", swipe_shift);
    j.field("swipe_shift_speed", swipe_shift_speed);
    j.field("previous", previous);
    j.field("current", current);
}

// ---------------------------------------------------------------- buttons

void ListButton::on_create() {
    frame_speed = 0;  // shows sub-image `index`, does not animate
    const auto& w = world();
    switch (spec_.kind) {
        case ButtonKind::menu_item:
            cy = w.room_height() + kSlideOffset;
            alpha = 0;  // not pressable before it has placed itself
            xscale = yscale = 0.6 * 1.5;
            break;
        case ButtonKind::back:
            cy = w.room_height() + kSlideOffset;
            break;
        case ButtonKind::portrait:
        case ButtonKind::preview:
            cy = w.room_height() / 2;
            break;
        case ButtonKind::stage:
            // For a stage button cy holds the horizontal centre, since the carousel runs along x.
            cy = w.room_width() / 2;
            break;
    }
}

void ListButton::place() {
    const double mirror = spec_.mirrored ? -1 : 1;
    auto offset = [&](double spacing) {
        // Zero for the item at the list's position. At position 1, item 2 gets minus one spacing,
        // and subtracting that puts it below the centre, or to the right in the carousel. The fade
        // distance must not be zero.
        shift = (spec_.position() - index) * spacing;
        transparency = std::fabs(shift) / spec_.fade();
    };
    switch (spec_.kind) {
        case ButtonKind::menu_item:
            offset(kMenuItemSpacing);
            y = cy - shift;
            // At the centre opacity is 0.9 and the drawn scale (0.6 + 0.27) * 1.5 = 1.305; both
            // shrink with distance.
            alpha = 0.9 - transparency;
            scale = 0.6 + alpha * 0.3;
            xscale = yscale = scale * 1.5;
            break;
        case ButtonKind::portrait:
            offset(kPortraitSpacing);
            y = cy - shift;
            image_scale = 1 - transparency;
            // Portraits do not fade but vanish: with a fade distance of 370 they are hidden beyond
            // 222 px.
            alpha = image_scale < 0.4 ? 0 : 1;
            scale = 0.2 + (alpha - transparency) * 0.3;
            xscale = mirror * scale * 1.5;
            yscale = scale * 1.5;
            break;
        case ButtonKind::preview:
            offset(kPreviewSpacing);
            y = cy - shift;
            alpha = 1 - transparency;
            scale = 0.8;
            xscale = mirror * scale;
            yscale = scale;
            break;
        case ButtonKind::stage:
            offset(kStageSpacing);
            x = cy - shift;
            image_scale = 1 - transparency;
            alpha = image_scale < 0.1 ? 0 : 1;
            scale = 0.5 + (alpha - transparency) * 0.5;
            xscale = yscale = scale;
            break;
        case ButtonKind::back:
            y = cy;
            alpha = 1;
            scale = 0.9;
            xscale = yscale = scale * 1.5;
            break;
    }
}

// Lets only the centred item be pressed: each fading kind must be within a tenth of its fade
// distance, for example 110 px of 1100 for a stage.
bool ListButton::press_test() const {
    switch (spec_.kind) {
        case ButtonKind::menu_item: return alpha > 0.8;
        case ButtonKind::portrait:
        case ButtonKind::stage: return image_scale > 0.9;
        case ButtonKind::back: return true;
        case ButtonKind::preview: return false;
    }
    return false;
}

void ListButton::on_press() {
    if (press_test()) timer[kTapTimer] = spec_.time() + 1;
}

void ListButton::on_timer(int i) {
    // Only a tap acts: a press held until the list's hold timer ran out has made it a drag.
    if (i == kTapTimer && eng::eq(spec_.click(), 1) && spec_.act) spec_.act(*this);
}

void ListButton::on_end_step() {
    if (spec_.kind == ButtonKind::menu_item || spec_.kind == ButtonKind::back) {
        const double rest = world().room_height() - kSlideOffset;
        // Slides up from below the room; max keeps the last move from overshooting the resting
        // height.
        if (cy > rest) cy = std::max(rest, cy - kSlideSpeed);
    }
    place();
}

void ListButton::on_draw() {
    // Opacity turns negative past the fade distance, so such buttons are skipped.
    if (sprite == eng::kNone || alpha <= 0) return;
    world().draw().sprite(sprite, index, x, y, xscale, yscale, angle, blend, std::min(alpha, 1.0));
}

void ListButton::write_fields(eng::JsonWriter& j) const {
    j.field("index", index);
    j.field("cy", cy);
    j.field("shift", shift);
    j.field("transparency", transparency);
    j.field("image_scale", image_scale);
}

// ---------------------------------------------------------------- shared functions

void create_buttons(const std::string& type, int count, double x, double y) {
    auto& w = eng::world();
    const eng::TypeId t = w.type(type);
    for (int i = 0; i < count; ++i) {
        auto* b = dynamic_cast<ListButton*>(w.create(t, x, y));
        if (!b) throw std::runtime_error(type + " is not a list button");
        // Must come before place(), which works out the offset from the index.
        b->index = i;
        b->frame = i;
        // Menu items stay unpressable until their first End Step; the rest stand in place
        // from the start.
        if (b->kind() != ButtonKind::menu_item) b->place();
    }
}

void draw_text_ol(double x, double y, const std::string& text, int colour, int outline) {
    auto& d = eng::world().draw();
    // Four copies shifted by 1 px form the outline; the text itself must come last to lie on top.
    d.set_color(outline);
    d.text(x - 1, y, text);
    d.text(x + 1, y, text);
    d.text(x, y - 1, text);
    d.text(x, y + 1, text);
    d.set_color(colour);
    d.text(x, y, text);
}

}  // namespace game::frontend
