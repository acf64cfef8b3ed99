/*
 * Paints anti-aliased shapes and copies pictures on a grid of four-byte pixels held row by row as
 * red, green, blue, alpha. The shape painters clip a bounding box to the canvas, work out for each
 * pixel how far it lies inside the shape, and hand that to blend() as coverage. blend() does the
 * mixing, so the order of calls is the stacking order. fill() and paste() bypass it and overwrite
 * pixels, alpha included.
 */
#include "art/canvas.h"

#include <algorithm>
#include <cmath>

namespace art {

// The casts keep the low eight bits of each shift, so bits of hex above the lowest 24 are dropped;
// opacity comes from a alone.
Color rgb(uint32_t hex, uint8_t a) {
    return Color{static_cast<uint8_t>(hex >> 16), static_cast<uint8_t>(hex >> 8), static_cast<uint8_t>(hex), a};
}

// Up to 1, f scales towards black; above 1 it closes that share of the gap to white. A channel of
// 100 becomes 50 at 0.5 and 177 at 1.5 (177.5 cut down). Alpha is kept.
Color shade(Color c, double f) {
    auto ch = [f](uint8_t v) {
        const double out = f <= 1 ? v * f : v + (255 - v) * (f - 1);
        return static_cast<uint8_t>(std::clamp(out, 0.0, 255.0));
    };
    return Color{ch(c.r), ch(c.g), ch(c.b), c.a};
}

// Replaces the alpha instead of scaling it, so an earlier translucency is lost; 0.5 gives 127.
Color with_alpha(Color c, double alpha) {
    c.a = static_cast<uint8_t>(std::clamp(alpha, 0.0, 1.0) * 255);
    return c;
}

// Outside the canvas this reads as fully transparent black, so callers need no bounds check.
Color Canvas::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return Color{0, 0, 0, 0};
    const uint8_t* p = &px_[(static_cast<size_t>(y) * w_ + x) * 4];
    return Color{p[0], p[1], p[2], p[3]};
}

void Canvas::blend(int x, int y, Color c, double coverage) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_ || coverage <= 0) return;
    // The shape painters pass raw distances, which can be far above 1 deep inside a shape, so
    // coverage is capped here.
    const double sa = (c.a / 255.0) * std::min(coverage, 1.0);
    if (sa <= 0) return;
    uint8_t* p = &px_[(static_cast<size_t>(y) * w_ + x) * 4];
    const double da = p[3] / 255.0;
    // Source-over with colours not premultiplied by alpha: the result is divided by oa, which is
    // at least sa and so never zero here. Opaque white at half coverage on a clear pixel stays 255
    // white with alpha 128, instead of turning grey.
    const double oa = sa + da * (1 - sa);
    auto mix = [&](uint8_t s, uint8_t d) {
        return static_cast<uint8_t>(std::lround((s * sa + d * da * (1 - sa)) / oa));
    };
    p[0] = mix(c.r, p[0]);
    p[1] = mix(c.g, p[1]);
    p[2] = mix(c.b, p[2]);
    p[3] = static_cast<uint8_t>(std::lround(oa * 255));
}

void Canvas::fill(Color c) {
    for (size_t i = 0; i < px_.size(); i += 4) px_[i] = c.r, px_[i + 1] = c.g, px_[i + 2] = c.b, px_[i + 3] = c.a;
}

// Coverage is the overlap of pixel and rectangle, width times height. From x 2.25 to 4.5, column 2
// gets 0.75, column 3 gets 1 and column 4 gets 0.5.
void Canvas::fill_rect(double x1, double y1, double x2, double y2, Color c) {
    const int ix1 = std::max(0, static_cast<int>(std::floor(x1))), iy1 = std::max(0, static_cast<int>(std::floor(y1)));
    const int ix2 = std::min(w_, static_cast<int>(std::ceil(x2))), iy2 = std::min(h_, static_cast<int>(std::ceil(y2)));
    for (int y = iy1; y < iy2; ++y) {
        const double cy = std::min(y + 1.0, y2) - std::max(static_cast<double>(y), y1);
        for (int x = ix1; x < ix2; ++x) {
            const double cx = std::min(x + 1.0, x2) - std::max(static_cast<double>(x), x1);
            blend(x, y, c, cx * cy);
        }
    }
}

void Canvas::outline_rect(double x1, double y1, double x2, double y2, double t, Color c) {
    fill_rect(x1, y1, x2, y1 + t, c);
    fill_rect(x1, y2 - t, x2, y2, c);
    // The sides stop short of the top and bottom strips, so a translucent colour is not laid twice
    // at the corners.
    fill_rect(x1, y1 + t, x1 + t, y2 - t, c);
    fill_rect(x2 - t, y1 + t, x2, y2 - t, c);
}

void Canvas::fill_ellipse(double cx, double cy, double rx, double ry, Color c) {
    if (rx <= 0 || ry <= 0) return;
    const int x1 = std::max(0, static_cast<int>(cx - rx - 1)), x2 = std::min(w_ - 1, static_cast<int>(cx + rx + 1));
    const int y1 = std::max(0, static_cast<int>(cy - ry - 1)), y2 = std::min(h_ - 1, static_cast<int>(cy + ry + 1));
    const double r = std::min(rx, ry);
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) {
            const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
            // Exact for a circle; on a long ellipse it underrates distance along the long axis, so
            // the edge is softer there.
            const double d = (std::sqrt(dx * dx + dy * dy) - 1) * r;  // approximate distance to the edge
            blend(x, y, c, 0.5 - d);
        }
}

void Canvas::ring(double cx, double cy, double r, double t, Color c) {
    const int x1 = std::max(0, static_cast<int>(cx - r - t)), x2 = std::min(w_ - 1, static_cast<int>(cx + r + t));
    const int y1 = std::max(0, static_cast<int>(cy - r - t)), y2 = std::min(h_ - 1, static_cast<int>(cy + r + t));
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) {
            const double d = std::abs(std::hypot(x + 0.5 - cx, y + 0.5 - cy) - r);
            // The band is centred on r: with r 10 and t 4 it is full from 8.5 to 11.5 and gone at
            // 7.5 and 12.5.
            blend(x, y, c, t / 2 - d + 0.5);
        }
}

void Canvas::line(double ax, double ay, double bx, double by, double t, Color c) {
    const double h = t / 2;
    const int x1 = std::max(0, static_cast<int>(std::min(ax, bx) - h - 1));
    const int x2 = std::min(w_ - 1, static_cast<int>(std::max(ax, bx) + h + 1));
    const int y1 = std::max(0, static_cast<int>(std::min(ay, by) - h - 1));
    const int y2 = std::min(h_ - 1, static_cast<int>(std::max(ay, by) + h + 1));
    const double vx = bx - ax, vy = by - ay, len2 = vx * vx + vy * vy;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) {
            const double px = x + 0.5 - ax, py = y + 0.5 - ay;
            // Clamping u to the segment gives round ends; a line of no length becomes a round dot.
            const double u = len2 > 0 ? std::clamp((px * vx + py * vy) / len2, 0.0, 1.0) : 0;
            const double d = std::hypot(px - u * vx, py - u * vy);
            blend(x, y, c, h - d + 0.5);
        }
}

void Canvas::triangle(double ax, double ay, double bx, double by, double cx, double cy, Color c) {
    const int x1 = std::max(0, static_cast<int>(std::min({ax, bx, cx})));
    const int x2 = std::min(w_ - 1, static_cast<int>(std::max({ax, bx, cx})) + 1);
    const int y1 = std::max(0, static_cast<int>(std::min({ay, by, cy})));
    const int y2 = std::min(h_ - 1, static_cast<int>(std::max({ay, by, cy})) + 1);
    const double area = (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
    if (std::abs(area) < 1e-9) return;
    auto edge = [&](double px, double py, double x0, double y0, double x1e, double y1e) {
        const double ex = x1e - x0, ey = y1e - y0;
        const double len = std::hypot(ex, ey);
        // Signed distance to an edge; the sign of area makes the inside positive for either corner
        // order.
        return ((px - x0) * ey - (py - y0) * ex) / (len > 0 ? len : 1) * (area > 0 ? -1 : 1);
    };
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) {
            const double px = x + 0.5, py = y + 0.5;
            const double d = std::min({edge(px, py, ax, ay, bx, by), edge(px, py, bx, by, cx, cy), edge(px, py, cx, cy, ax, ay)});
            blend(x, y, c, d + 0.5);
        }
}

void Canvas::glow(double cx, double cy, double r, Color c) {
    if (r <= 0) return;
    const int x1 = std::max(0, static_cast<int>(cx - r)), x2 = std::min(w_ - 1, static_cast<int>(cx + r));
    const int y1 = std::max(0, static_cast<int>(cy - r)), y2 = std::min(h_ - 1, static_cast<int>(cy + r));
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) {
            const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy) / r;
            // Squared falloff: halfway out a quarter of the strength is left, and it reaches zero
            // at r without a hard rim.
            if (d < 1) blend(x, y, c, (1 - d) * (1 - d));
        }
}

// Clear source pixels erase what they land on; use draw() to keep it.
void Canvas::paste(const Canvas& src, int x, int y) {
    for (int sy = 0; sy < src.h_; ++sy) {
        const int dy = y + sy;
        if (dy < 0 || dy >= h_) continue;
        for (int sx = 0; sx < src.w_; ++sx) {
            const int dx = x + sx;
            if (dx < 0 || dx >= w_) continue;
            std::copy_n(&src.px_[(static_cast<size_t>(sy) * src.w_ + sx) * 4], 4, &px_[(static_cast<size_t>(dy) * w_ + dx) * 4]);
        }
    }
}

void Canvas::draw(const Canvas& src, int x, int y) {
    for (int sy = 0; sy < src.h_; ++sy)
        for (int sx = 0; sx < src.w_; ++sx) {
            const Color c = src.at(sx, sy);
            // blend() drops pixels that fall outside, so no clipping is needed here.
            if (c.a) blend(x + sx, y + sy, c);
        }
}

}  // namespace art
