#pragma once
// What the engine asks of a platform: somewhere to draw and something to play sounds on.
//
// The engine never includes a windowing or audio library. A platform (SDL window,
// headless software picture, or nothing at all) implements these two interfaces.
#include <string>

#include "engine/assets.h"
#include "engine/colors.h"

namespace eng {

enum class Blend { normal, additive, subtractive, inverse_destination };

// One sprite frame (or a part of it) placed in the current coordinate space.
struct SpriteDraw {
    SpriteId sprite = kNone;
    int frame = 0;
    double x = 0, y = 0;
    double xscale = 1, yscale = 1;
    double angle = 0;       // degrees, counterclockwise
    int color = kWhite;     // blend colour, blue in the top byte
    double alpha = 1;
    bool part = false;      // draw only the rectangle below, with its top-left at (x, y)
    double part_left = 0, part_top = 0, part_width = 0, part_height = 0;
};

// The rectangle of the room that the picture shows, and where it goes on the display.
struct FrameSetup {
    double view_x = 0, view_y = 0, view_w = 1, view_h = 1;  // room area shown
    int display_w = 1, display_h = 1;                        // display (GUI) pixels
};

class Renderer {
public:
    virtual ~Renderer() = default;
    // Starts a picture showing the given room area.
    virtual void begin_frame(const FrameSetup&) {}
    // Switches from room coordinates to display pixels for the GUI layer.
    virtual void begin_gui() {}
    virtual void end_frame() {}
    virtual void set_blend(Blend) {}
    virtual void sprite(const SpriteDraw&) {}
    virtual void rect(double /*x1*/, double /*y1*/, double /*x2*/, double /*y2*/, int /*color*/, double /*alpha*/) {}
    // halign: 0 left, 1 centre, 2 right; text top at y.
    virtual void text(double /*x*/, double /*y*/, const std::string& /*s*/, int /*color*/, double /*alpha*/, int /*halign*/) {}
    // Width in pixels of a string in the font. Game logic reads this, so every platform
    // must measure alike; the default is a fixed-pitch estimate.
    virtual double text_width(const std::string& s) { return 9.0 * static_cast<double>(s.size()); }
    // True when draw calls are looked at this step (a window, or a screenshot step).
    virtual bool wants_pictures() const { return false; }
};

class AudioSink {
public:
    virtual ~AudioSink() = default;
    virtual void play(SoundId) {}
    virtual void stop(SoundId) {}
    virtual void stop_all() {}
};

}  // namespace eng

namespace eng {

class World;

// What the runner needs of a platform: input, pacing, pictures.
class Backend {
public:
    virtual ~Backend() = default;
    // Prepares the window (or its absence). Returns "" or a one-line problem.
    virtual std::string open(World& w) = 0;
    // Queues the platform's input events; false once the user closed the window.
    virtual bool pump(World& w) = 0;
    // Waits until the next step is due (nothing headless).
    virtual void pace() {}
    // Whether the coming step's picture is needed (a screenshot of it was asked for).
    virtual void want_picture(bool /*on*/) {}
    // Writes the last drawn picture as PNG. Returns "" or a one-line problem.
    virtual std::string screenshot(const std::string& path) = 0;
};

}  // namespace eng
