#pragma once
// An instance of an object type: the built-in fields every instance has, and its events.
//
// Behaviour lives in the event handlers, which game types override. Create and Destroy
// run inside the calls that create and destroy the instance. A type that does not define
// Draw draws its own sprite at its automatic frame counter.
#include <array>
#include <string>

#include "engine/ads.h"
#include "engine/assets.h"
#include "engine/colors.h"
#include "engine/json.h"

namespace eng {

using TypeId = int;
class World;

inline constexpr int kTimerCount = 12;
// Distance reported to a type with no instance: larger than every range the game tests.
inline constexpr double kFar = 1.0e9;

// Axis-aligned box with real edges; right and bottom are exclusive.
struct Box {
    double left = 0, top = 0, right = 0, bottom = 0;
    bool valid = false;
};

class Instance {
public:
    virtual ~Instance() = default;

    // Identity
    int id = 0;          // unique in the run
    TypeId type = kNone;

    // Position and motion
    double x = 0, y = 0;
    double xprevious = 0, yprevious = 0;  // position at the start of the step
    double xstart = 0, ystart = 0;        // position at creation
    double speed = 0, direction = 0;      // built-in motion, degrees (0 right, 90 up)

    // Drawing
    double xscale = 1, yscale = 1;
    double angle = 0;      // degrees, counterclockwise
    int blend = kWhite;  // blend colour, blue in the top byte
    double alpha = 1;
    double depth = 0;      // higher depths are drawn first
    SpriteId sprite = kNone;
    SpriteId mask = kNone;  // collision box source; the sprite when kNone
    double frame = 0;       // automatic frame counter
    double frame_speed = 1; // frames per step
    bool visible = true;
    bool persistent = false;  // carried across room changes

    // Countdown timers, -1 when idle.
    std::array<double, kTimerCount> timer{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

    // Events
    virtual void on_create() {}
    virtual void on_destroy() {}
    virtual void on_begin_step() {}
    virtual void on_timer(int /*index*/) {}
    virtual void on_key_press(int /*code*/) {}
    virtual void on_press() {}           // first touch pressed on this instance's box
    virtual void on_global_press() {}    // first touch pressed anywhere
    virtual void on_global_release() {}  // first touch released anywhere
    virtual void on_async(const AsyncMap&) {}
    virtual void on_step() {}
    virtual void on_collision(Instance& /*other*/) {}
    virtual void on_outside_room() {}
    virtual void on_end_step() {}
    virtual void on_draw() { draw_self(); }
    virtual void on_draw_gui() {}
    virtual void on_room_start() {}

    // Writes the instance's own fields (beyond the built-in ones) for the run trace.
    virtual void write_fields(JsonWriter&) const {}

    // Draws the sprite at the frame counter with the instance's scales, angle, colour and alpha.
    void draw_self();

    bool alive() const { return alive_; }
    bool active() const { return active_; }
    // True when the instance is of type t or of a child of t.
    bool is(TypeId t) const;
    const std::string& type_name() const;

    // Collision box at the current position, or with the instance moved to (px, py).
    const Box& box() const;
    Box box_at(double px, double py) const;

    // Destroys this instance (its Destroy runs now).
    void destroy();

    World& world() const { return *world_; }

private:
    friend class World;
    World* world_ = nullptr;
    bool alive_ = true;
    bool active_ = true;
    bool outside_ = false;
    // Set once the instance has had the start of the step (the position snapshot, Begin
    // Step and its timers) and cleared at the step's end. Still set at the start of a step,
    // it tells of an instance frozen in the middle of its last step, which that step now
    // finishes without running its start again.
    bool step_begun_ = false;
    // The last box computed, with what it was computed from.
    mutable Box box_cache_;
    mutable double cache_x_ = 0, cache_y_ = 0, cache_xs_ = 0, cache_ys_ = 0;
    mutable SpriteId cache_sprite_ = kNone - 1, cache_mask_ = kNone - 1;
};

}  // namespace eng
