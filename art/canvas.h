#pragma once
// A small RGBA picture with the drawing primitives the placeholder art needs.
//
// Pixels are stored as bytes R, G, B, A (straight alpha), row by row. Shapes are drawn
// with soft edges (one pixel of coverage falloff) and composited "over" what is there.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace art {

// The pi the figures and effects are drawn with. It is short of std::numbers::pi in its
// last digits, and the pictures depend on it to the pixel: keep it as it is.
inline constexpr double kPi = 3.14159265358979;

struct Color {
    uint8_t r = 0, g = 0, b = 0, a = 255;
};

// 0xRRGGBB to a colour.
Color rgb(uint32_t hex, uint8_t a = 255);
// The colour scaled towards black (f < 1) or white (f > 1).
Color shade(Color c, double f);
Color with_alpha(Color c, double alpha);

class Canvas {
public:
    Canvas() = default;
    Canvas(int w, int h) : w_(w), h_(h), px_(static_cast<size_t>(w) * h * 4, 0) {}

    int width() const { return w_; }
    int height() const { return h_; }
    uint8_t* data() { return px_.data(); }
    const uint8_t* data() const { return px_.data(); }
    Color at(int x, int y) const;

    // Composites c over the pixel with the given coverage (0..1).
    void blend(int x, int y, Color c, double coverage = 1);
    void fill(Color c);
    void fill_rect(double x1, double y1, double x2, double y2, Color c);
    void outline_rect(double x1, double y1, double x2, double y2, double thick, Color c);
    void fill_ellipse(double cx, double cy, double rx, double ry, Color c);
    void fill_circle(double cx, double cy, double r, Color c) { fill_ellipse(cx, cy, r, r, c); }
    void ring(double cx, double cy, double r, double thick, Color c);
    // A segment with round ends.
    void line(double x1, double y1, double x2, double y2, double thick, Color c);
    // A filled triangle.
    void triangle(double x1, double y1, double x2, double y2, double x3, double y3, Color c);
    // Soft radial glow: full colour at the centre fading to nothing at r.
    void glow(double cx, double cy, double r, Color c);
    // Copies another canvas in (no blending) with its top-left at (x, y).
    void paste(const Canvas& src, int x, int y);
    // Composites another canvas over this one with its top-left at (x, y).
    void draw(const Canvas& src, int x, int y);

private:
    int w_ = 0, h_ = 0;
    std::vector<uint8_t> px_;
};

}  // namespace art
