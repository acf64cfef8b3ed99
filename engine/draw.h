#pragma once
// The drawing API the game calls from its Draw and Draw GUI events.
//
// Draw colour, alpha, horizontal alignment and blend mode are global drawing state that
// persists until set again. Calls reach the renderer only when it wants pictures this
// step; the state is kept either way, so game logic reading it behaves alike headless.
#include <string>

#include "engine/assets.h"
#include "engine/colors.h"
#include "engine/platform.h"

namespace eng {

enum class HAlign { left = 0, center = 1, right = 2 };

class Draw {
public:
    explicit Draw(const Assets& assets) : assets_(assets) {}
    void set_renderer(Renderer* r) { renderer_ = r; }
    Renderer* renderer() const { return renderer_; }

    void set_color(int c) { color_ = c; }
    int color() const { return color_; }
    void set_alpha(double a) { alpha_ = a; }
    double alpha() const { return alpha_; }
    void set_halign(HAlign h) { halign_ = h; }
    HAlign halign() const { return halign_; }
    void set_blend(Blend b);
    Blend blend() const { return blend_; }

    // Sprite frame (the frame wraps to the sprite's frame count).
    void sprite(SpriteId s, double frame, double x, double y, double xscale = 1, double yscale = 1,
                double angle = 0, int color = kWhite, double alpha = 1);
    // Part of a sprite frame: the rectangle (left, top, width, height) of the frame, placed
    // with its top-left corner at (x, y) and scaled (a negative scale mirrors it about x).
    void sprite_part(SpriteId s, double frame, double left, double top, double width, double height, double x,
                     double y, double xscale = 1, double yscale = 1, int color = kWhite, double alpha = 1);
    // Filled rectangle in the draw colour and alpha.
    void rect(double x1, double y1, double x2, double y2);
    // Text in the game's font, in the draw colour and alpha, aligned by the alignment.
    void text(double x, double y, const std::string& s);
    double text_width(const std::string& s) const;

    int sprite_width(SpriteId s) const { return assets_.sprite_at(s).width; }
    int sprite_height(SpriteId s) const { return assets_.sprite_at(s).height; }
    int sprite_frames(SpriteId s) const { return assets_.sprite_at(s).frames; }

    // Counts the calls that reached the renderer (for tests and benchmarks).
    long calls() const { return calls_; }
    void reset_state();

private:
    bool drawing() const { return renderer_ && renderer_->wants_pictures(); }
    const Assets& assets_;
    Renderer* renderer_ = nullptr;
    int color_ = kWhite;
    double alpha_ = 1;
    HAlign halign_ = HAlign::left;
    Blend blend_ = Blend::normal;
    long calls_ = 0;
};

}  // namespace eng
