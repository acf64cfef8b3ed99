/*
 * Passes drawing calls on to the renderer together with the kept colour, alpha and alignment. A
 * call is counted and sent only while a renderer is set and wants pictures; otherwise it returns
 * early and leaves the state as it was.
 */
#include "engine/draw.h"

#include <cmath>

namespace eng {

void Draw::reset_state() {
    color_ = kWhite;
    alpha_ = 1;
    halign_ = HAlign::left;
    blend_ = Blend::normal;
    // Blend is the one setting the renderer is told of by itself; colour, alpha and alignment go
    // along with the calls that use them.
    if (drawing()) renderer_->set_blend(blend_);
}

void Draw::set_blend(Blend b) {
    blend_ = b;
    if (drawing()) renderer_->set_blend(b);
}

namespace {
// Rounds down before the cast, as a bare cast would turn -0.5 into 0. With 6 frames, -0.5 becomes
// -1 and wraps to 5, and 7.9 becomes 1.
int wrap_frame(double frame, int frames) {
    int f = static_cast<int>(std::floor(frame));
    if (frames <= 0) return 0;
    f %= frames;
    if (f < 0) f += frames;
    return f;
}
}  // namespace

void Draw::sprite(SpriteId s, double frame, double x, double y, double xscale, double yscale, double angle, int color,
                  double alpha) {
    // The id is checked first because sprite_at below indexes without a check; kNone therefore
    // draws nothing.
    if (s < 0 || s >= assets_.sprite_count() || !drawing()) return;
    SpriteDraw d;
    d.sprite = s;
    d.frame = wrap_frame(frame, assets_.sprite_at(s).frames);
    d.x = x, d.y = y, d.xscale = xscale, d.yscale = yscale, d.angle = angle, d.color = color, d.alpha = alpha;
    ++calls_;
    renderer_->sprite(d);
}

void Draw::sprite_part(SpriteId s, double frame, double left, double top, double width, double height, double x,
                       double y, double xscale, double yscale, int color, double alpha) {
    if (s < 0 || s >= assets_.sprite_count() || !drawing() || width <= 0 || height <= 0) return;
    SpriteDraw d;
    d.sprite = s;
    d.frame = wrap_frame(frame, assets_.sprite_at(s).frames);
    d.x = x, d.y = y, d.xscale = xscale, d.yscale = yscale, d.color = color, d.alpha = alpha;
    d.part = true;
    d.part_left = left, d.part_top = top, d.part_width = width, d.part_height = height;
    ++calls_;
    renderer_->sprite(d);
}

void Draw::rect(double x1, double y1, double x2, double y2) {
    if (!drawing()) return;
    ++calls_;
    renderer_->rect(x1, y1, x2, y2, color_, alpha_);
}

void Draw::text(double x, double y, const std::string& s) {
    if (!drawing()) return;
    ++calls_;
    renderer_->text(x, y, s, color_, alpha_, static_cast<int>(halign_));
}

// Asks the renderer even when it wants no pictures. With none set, it counts 9 px for each byte,
// so "abc" is 27 wide.
double Draw::text_width(const std::string& s) const {
    if (renderer_) return renderer_->text_width(s);
    return 9.0 * static_cast<double>(s.size());
}

}  // namespace eng
