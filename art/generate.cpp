#include "art/generate.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "art/args.h"
#include "art/backdrop.h"
#include "art/figure.h"

namespace art {

namespace {

const Color kInk = rgb(0x101018);

// The first row of a picture that holds anything, or its height when it is empty.
int top_row(const Canvas& c) {
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            if (c.at(x, y).a > 0) return y;
    return c.height();
}

// Runs from 0 at the first frame to 1 at the last; a single frame gives 0 and avoids dividing by
// zero.
double progress(int frame, int frames) { return frames > 1 ? static_cast<double>(frame) / (frames - 1) : 0; }

// Writes a caption centred at (cx, cy), shrunk to fit max_w, with a dark outline.
void caption(Canvas& c, CaptionFont* font, const std::string& text, double cx, double cy, int size, Color col,
             double max_w = 1e9) {
    // With no font or no text nothing is drawn, so the rest of the picture still comes out.
    if (!font || text.empty()) return;
    Canvas t = font->render(text, size, col);
    // Shrinks by about a tenth until the text fits or the size is down to 8, so a very long text
    // can still be wider than max_w. From 20 the sizes go 18, 16, 14, 12, 10, 9, 8.
    while (t.width() > max_w && size > 8) {
        size = size * 9 / 10;
        t = font->render(text, size, col);
    }
    // Rendered after the loop so that it has the same final size as the text it surrounds.
    Canvas o = font->render(text, size, kInk);
    const int x = static_cast<int>(cx - t.width() / 2.0), y = static_cast<int>(cy - t.height() / 2.0);
    // Stamps the dark copy at the offsets within a rounded 5 by 5 square, the four corners left
    // out, and then draws the text on top. This gives an outline about 2 pixels wide.
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            if (dx * dx + dy * dy <= 5) c.draw(o, x + dx, y + dy);
    c.draw(t, x, y);
}

// Coverage (0..1) of the pixel centred at (px, py) by a rounded rectangle, with one pixel
// of soft edge.
double rounded_cover(double px, double py, double x1, double y1, double x2, double y2, double r) {
    const double qx = std::max({x1 + r - px, px - (x2 - r), 0.0}), qy = std::max({y1 + r - py, py - (y2 - r), 0.0});
    const double d = qx > 0 || qy > 0 ? std::hypot(qx, qy) - r : -std::min({px - x1, x2 - px, py - y1, y2 - py});
    return std::clamp(0.5 - d, 0.0, 1.0);
}

// A rounded panel: the edge colour, and the fill inset by the edge's width.
void rounded_panel(Canvas& c, double x1, double y1, double x2, double y2, double r, Color fill, Color edge, double edge_w) {
    const double ri = std::max(0.0, r - edge_w);
    for (int y = std::max(0, static_cast<int>(y1)); y < std::min(c.height(), static_cast<int>(std::ceil(y2))); ++y)
        for (int x = std::max(0, static_cast<int>(x1)); x < std::min(c.width(), static_cast<int>(std::ceil(x2))); ++x) {
            c.blend(x, y, edge, rounded_cover(x + 0.5, y + 0.5, x1, y1, x2, y2, r));
            c.blend(x, y, fill, rounded_cover(x + 0.5, y + 0.5, x1 + edge_w, y1 + edge_w, x2 - edge_w, y2 - edge_w, ri));
        }
}

// The colours and look of a roster key, read from its fighter sheet's row.
struct Character {
    Palette palette;
    Look look;
};
Character character(const eng::Assets& assets, const std::string& key) {
    // A key without a sprite row gives empty arguments, which leaves the default colours and look
    // instead of failing.
    const eng::SpriteId id = assets.find_sprite("spr_" + key);
    const Args args(id != eng::kNone ? assets.sprite_at(id).args : std::vector<std::string>{});
    return Character{palette_of(args), look_of(args)};
}

std::string key_at(const Args& a, int frame) {
    const auto& keys = a.plain();
    if (keys.empty()) return "";
    // Frames beyond the list start again from its first key. The frame must not be negative, as
    // the cast would turn it into a huge number.
    return keys[static_cast<size_t>(frame) % keys.size()];
}

// ------------------------------------------------------------------ fighters and people

// How the frames of a figure's animation are fitted into their frames (see fit_animation),
// found once for each animation of a sheet and kept, since every frame of
// the animation asks for it.
FigureFit animation_fit(const eng::Sprite& sp, const Args& a, int frame, double fx, double fy, double s, const Palette& p,
                       const Look& look) {
    const std::vector<int> animation = animation_of(a, frame, sp.frames);
    std::string key = sp.name + " " + std::to_string(sp.width) + "x" + std::to_string(sp.height) + " " +
                      std::to_string(animation.front()) + "-" + std::to_string(animation.back());
    for (const std::string& word : sp.args) key += " " + word;
    static std::mutex guard;
    static std::map<std::string, FigureFit> known;
    {
        const std::lock_guard<std::mutex> lock(guard);
        if (const auto it = known.find(key); it != known.end()) return it->second;
    }
    const FigureFit fit = fit_animation(sp.width, sp.height, fx, fy, s, p, look, a, animation);
    const std::lock_guard<std::mutex> lock(guard);
    known.emplace(key, fit);
    return fit;
}

void fighter(Canvas& c, const eng::Sprite& sp, const Args& a, int frame) {
    const double s = c.height() / 80.0, fx = c.width() / 2.0, fy = c.height() - 1.0;
    const Palette p = palette_of(a);
    const Look look = look_of(a);
    draw_figure_inside(c, fx, fy, s, animation_fit(sp, a, frame, fx, fy, s, p, look), p, look, role_of(a, frame), frame);
}

// The portraits and preview pictures carry no writing: the opponent's are drawn mirrored,
// so the characters are told apart by their colours and outlines alone.
//
// A portrait is a bust inside a rounded frame: the figure stays inside the frame's rim,
// fades into the panel towards the bottom, where the bust is cut, and the rim is drawn
// over it, so nothing of the figure runs over the edge or stops at a flat line.
void portrait(Canvas& c, const eng::Assets& assets, const Args& a, int frame) {
    const Character ch = character(assets, key_at(a, frame));
    const double w = c.width(), h = c.height(), r = w * 0.12, rim_w = std::max(1.0, w * 0.04);
    const Color rim = shade(ch.palette.trim, 0.9);
    rounded_panel(c, 0, 0, w, h, r, shade(ch.palette.body, 0.45), rim, rim_w);
    auto inside = [&](double x, double y) { return rounded_cover(x, y, rim_w, rim_w, w - rim_w, h - rim_w, r - rim_w); };
    // A bust: the figure from the waist up, lowered where needed so that a hat, a bun or
    // pins stand whole below the rim.
    const double s = h / 50.0, headroom = rim_w + std::max(2.0, h * 0.04);
    Canvas bust(c.width(), c.height());
    draw_figure(bust, w / 2, h + 24 * s, s, ch.palette, ch.look, FrameRole{Role::intro, 0, 0}, 0);
    if (const int top = top_row(bust); top < headroom) {
        bust = Canvas(c.width(), c.height());
        draw_figure(bust, w / 2, h + 24 * s + (headroom - top), s, ch.palette, ch.look, FrameRole{Role::intro, 0, 0}, 0);
    }
    const double fade_top = h * 0.68, fade_bottom = h - rim_w - 1;
    uint8_t* p = bust.data();
    for (int y = 0; y < bust.height(); ++y)
        for (int x = 0; x < bust.width(); ++x, p += 4) {
            const double u = std::clamp((y + 0.5 - fade_top) / (fade_bottom - fade_top), 0.0, 1.0);
            p[3] = static_cast<uint8_t>(std::lround(p[3] * inside(x + 0.5, y + 0.5) * (1 - u * u * (3 - 2 * u))));
        }
    c.draw(bust, 0, 0);
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            c.blend(x, y, rim, rounded_cover(x + 0.5, y + 0.5, 0, 0, w, h, r) - inside(x + 0.5, y + 0.5));
}

void preview(Canvas& c, const eng::Assets& assets, const Args& a, int frame) {
    const Character ch = character(assets, key_at(a, frame));
    const double w = c.width(), h = c.height();
    c.glow(w / 2, h * 0.6, w * 0.5, with_alpha(ch.palette.accent, 0.5));
    // Lets 75 figure units take up 80% of the height; at h = 150 the scale is 1.6 and the feet
    // stand at 132. The victory pose is asked for at t = 1, with the arm fully raised.
    const double s = (h * 0.8) / 75.0;
    draw_figure(c, w / 2, h * 0.88, s, ch.palette, ch.look, FrameRole{Role::victory, 1, 0}, 0);
}

// ------------------------------------------------------------------ effects

void effect(Canvas& c, const eng::Sprite& sp, const Args& a, int frame, int frames) {
    const double w = c.width(), h = c.height(), cx = w / 2, cy = h / 2, r0 = std::min(w, h) / 2;
    const double t = progress(frame, frames);
    const Color col = a.color("color", rgb(0xc0c0c0));
    const Color col2 = a.color("color2", shade(col, 1.5));
    const std::string shape = a.text("shape", "orb");
    const double fade = 1 - 0.6 * t;
    if (shape == "puff") {
        for (int i = 0; i < 6; ++i) {
            const double ang = i * kPi / 3 + t;
            const double d = r0 * (0.15 + 0.45 * t);
            c.fill_circle(cx + std::cos(ang) * d, cy + std::sin(ang) * d * 0.7, r0 * (0.25 + 0.2 * t), with_alpha(col, 0.8 * fade));
        }
        c.fill_circle(cx, cy, r0 * (0.3 + 0.2 * t), with_alpha(col2, 0.8 * fade));
    } else if (shape == "splash") {
        c.fill_ellipse(cx, cy + r0 * 0.3, r0 * (0.3 + 0.5 * t), r0 * (0.15 + 0.2 * t), with_alpha(col, fade));
        for (int i = 0; i < 7; ++i) {
            const double ang = -kPi * (0.1 + 0.8 * i / 6.0);
            const double d = r0 * (0.2 + 0.7 * t);
            c.fill_circle(cx + std::cos(ang) * d, cy + r0 * 0.3 + std::sin(ang) * d, r0 * 0.1 * (1.2 - t), with_alpha(col, fade));
        }
    } else if (shape == "burst") {
        const double rr = r0 * (0.3 + 0.65 * t);
        for (int i = 0; i < 10; ++i) {
            const double ang = i * kPi / 5 + frame * 0.3;
            c.line(cx, cy, cx + std::cos(ang) * rr, cy + std::sin(ang) * rr, r0 * 0.12, with_alpha(col, fade));
        }
        c.glow(cx, cy, rr, with_alpha(col2, fade));
        c.fill_circle(cx, cy, rr * 0.35 * (1 - t * 0.7), with_alpha(rgb(0xffffe0), fade));
    } else if (shape == "streak") {
        const std::string dir = a.text("dir", "up");
        double dx = 0, dy = -1;
        if (dir == "left_up") dx = -0.7, dy = -0.7;
        if (dir == "right_up") dx = 0.7, dy = -0.7;
        if (dir == "left") dx = -1, dy = 0;
        if (dir == "right") dx = 1, dy = 0;
        for (int i = 0; i < 4; ++i) {
            const double back = r0 * (0.2 + 0.22 * i);
            c.fill_circle(cx - dx * back, cy - dy * back, r0 * (0.28 - 0.05 * i), with_alpha(col, (0.9 - 0.2 * i) * fade));
        }
        c.fill_circle(cx + dx * r0 * 0.2, cy + dy * r0 * 0.2, r0 * 0.3, with_alpha(col2, fade));
    } else if (shape == "aura") {
        const double flick = 0.85 + 0.15 * std::sin(frame * 1.7);
        c.fill_ellipse(cx, cy, r0 * 0.55 * flick, r0 * 0.95, with_alpha(col, 0.45));
        c.fill_ellipse(cx, cy + r0 * 0.1, r0 * 0.35 * flick, r0 * 0.75, with_alpha(col2, 0.5));
        for (int i = 0; i < 5; ++i) {
            const double x = cx + (i - 2) * r0 * 0.2, top = cy - r0 * (0.6 + 0.35 * std::sin(frame * 0.9 + i * 1.3));
            c.line(x, cy + r0 * 0.5, x, top, r0 * 0.08, with_alpha(col2, 0.6));
        }
    } else if (shape == "dust") {
        // Puffs standing on the frame's bottom line, trailing backwards and growing as they fade.
        const double ground = h - 2, r = w / 2;
        for (int i = 0; i < 4; ++i) {
            const double x = cx - r * (0.1 + 0.25 * i) * (0.5 + t), rr = r * (0.16 + 0.06 * i) * (0.6 + t);
            c.fill_circle(x, ground - rr, rr, with_alpha(col, 0.8 * fade));
        }
    } else if (shape == "spark") {
        const double rr = r0 * (0.5 + 0.4 * t);
        for (int i = 0; i < 8; ++i) {
            const double ang = i * kPi / 4 + 0.2;
            const double len = rr * (i % 2 ? 0.6 : 1);
            c.line(cx, cy, cx + std::cos(ang) * len, cy + std::sin(ang) * len, r0 * 0.1, with_alpha(col, fade));
        }
        c.fill_circle(cx, cy, r0 * 0.2, with_alpha(col2, fade));
    } else if (shape == "ring") {
        const double rr = r0 * (0.25 + 0.65 * t);
        c.ring(cx, cy, rr, r0 * 0.14, with_alpha(col, fade));
        c.ring(cx, cy, rr * 0.7, r0 * 0.06, with_alpha(col2, fade));
    } else if (shape == "spin") {
        const double ang = frame * 0.6;
        c.ring(cx, cy, r0 * 0.75, r0 * 0.12, with_alpha(col, 0.8));
        for (int i = 0; i < 3; ++i) {
            const double aa = ang + i * 2 * kPi / 3;
            c.line(cx + std::cos(aa) * r0 * 0.3, cy + std::sin(aa) * r0 * 0.3, cx + std::cos(aa) * r0 * 0.9,
                   cy + std::sin(aa) * r0 * 0.9, r0 * 0.1, col2);
        }
    } else if (shape == "beast") {
        const double run = std::sin(frame * 1.2);
        const double bx = cx, by = cy + r0 * 0.05;
        for (int side = 0; side < 2; ++side) {
            const double sw = (side ? 1 : -1) * run * 0.5;
            const Color leg = side ? col : shade(col, 0.7);
            c.line(bx + r0 * 0.35, by, bx + r0 * (0.35 + sw * 0.4), by + r0 * 0.5, r0 * 0.11, leg);
            c.line(bx - r0 * 0.35, by, bx - r0 * (0.35 - sw * 0.4), by + r0 * 0.5, r0 * 0.11, leg);
        }
        c.fill_ellipse(bx, by - r0 * 0.05, r0 * 0.55, r0 * 0.25, kInk);
        c.fill_ellipse(bx, by - r0 * 0.05, r0 * 0.5, r0 * 0.2, col);
        c.fill_circle(bx + r0 * 0.6, by - r0 * 0.3, r0 * 0.2, col);
        c.triangle(bx + r0 * 0.55, by - r0 * 0.45, bx + r0 * 0.65, by - r0 * 0.7, bx + r0 * 0.72, by - r0 * 0.42, col);
        c.fill_circle(bx + r0 * 0.68, by - r0 * 0.33, r0 * 0.05, col2);
        c.line(bx - r0 * 0.5, by - r0 * 0.1, bx - r0 * 0.85, by - r0 * (0.35 + 0.1 * run), r0 * 0.08, col);
    } else if (shape == "bird") {
        const double flap = std::sin(frame * 1.3) * 0.6;
        c.fill_ellipse(cx, cy, r0 * 0.3, r0 * 0.12, col);
        c.fill_circle(cx + r0 * 0.32, cy - r0 * 0.05, r0 * 0.1, col);
        c.triangle(cx + r0 * 0.4, cy - r0 * 0.08, cx + r0 * 0.55, cy - r0 * 0.02, cx + r0 * 0.4, cy + r0 * 0.02, col2);
        c.triangle(cx - r0 * 0.15, cy, cx + r0 * 0.15, cy, cx - r0 * 0.2, cy - r0 * (0.8 * flap + 0.1), col);
        c.triangle(cx - r0 * 0.15, cy, cx + r0 * 0.15, cy, cx - r0 * 0.35, cy + r0 * (0.6 * flap + 0.05), shade(col, 0.7));
    } else if (shape == "snake") {
        Canvas& k = c;
        double px = w * 0.1, py = cy;
        for (int i = 1; i <= 16; ++i) {
            const double x = w * (0.1 + 0.75 * i / 16.0);
            const double y = cy + std::sin(i * 0.8 + frame * 0.9) * r0 * 0.25;
            k.line(px, py, x, y, r0 * 0.16, col);
            px = x, py = y;
        }
        k.fill_ellipse(px + r0 * 0.05, py, r0 * 0.16, r0 * 0.12, col);
        k.fill_circle(px + r0 * 0.1, py - r0 * 0.04, r0 * 0.035, col2);
    } else if (shape == "blade") {
        c.line(w * 0.05, cy, w * 0.95, cy, std::max(2.0, h * 0.12), col);
        c.line(w * 0.05, cy - h * 0.03, w * 0.95, cy - h * 0.03, std::max(1.0, h * 0.03), col2);
    } else if (shape == "shuriken") {
        const double ang = frame * 0.8;
        for (int i = 0; i < 4; ++i) {
            const double aa = ang + i * kPi / 2;
            c.triangle(cx + std::cos(aa + 0.5) * r0 * 0.2, cy + std::sin(aa + 0.5) * r0 * 0.2, cx + std::cos(aa - 0.5) * r0 * 0.2,
                       cy + std::sin(aa - 0.5) * r0 * 0.2, cx + std::cos(aa) * r0 * 0.7, cy + std::sin(aa) * r0 * 0.7, col);
        }
        c.fill_circle(cx, cy, r0 * 0.1, kInk);
    } else if (shape == "spear") {
        c.line(w * 0.05, cy, w * 0.8, cy, r0 * 0.09, col);
        c.triangle(w * 0.75, cy - r0 * 0.15, w * 0.98, cy, w * 0.75, cy + r0 * 0.15, col2);
    } else if (shape == "pillar") {
        double x = cx;
        for (int i = 0; i < 8; ++i) {
            const double y1 = h * i / 8.0, y2 = h * (i + 1) / 8.0;
            const double nx = cx + ((i * 7 + frame * 3) % 5 - 2) * w * 0.06;
            c.line(x, y1, nx, y2, w * 0.1, with_alpha(col, fade));
            c.line(x, y1, nx, y2, w * 0.04, col2);
            x = nx;
        }
        c.glow(cx, h * 0.9, w * 0.45, with_alpha(col, fade));
    } else if (shape == "flame") {
        for (int i = 0; i < 5; ++i) {
            const double x = cx + (i - 2) * r0 * 0.28;
            const double top = h * (0.15 + 0.25 * std::abs(std::sin(frame * 0.8 + i)));
            c.triangle(x - r0 * 0.2, h * 0.95, x + r0 * 0.2, h * 0.95, x, top, with_alpha(col, 0.9));
            c.triangle(x - r0 * 0.1, h * 0.95, x + r0 * 0.1, h * 0.95, x, top + h * 0.2, col2);
        }
    } else if (shape == "wave") {
        const double reach = w * (0.2 + 0.75 * t);
        for (int i = 0; i < 6; ++i) {
            const double x = cx - reach / 2 + reach * i / 5.0;
            const double ht = h * (0.15 + 0.2 * std::abs(std::sin(i * 1.7 + frame)));
            c.triangle(x - w * 0.08, h, x + w * 0.08, h, x, h - ht, with_alpha(col, fade));
        }
        c.fill_rect(cx - reach / 2, h * 0.9, cx + reach / 2, h, with_alpha(col2, fade));
    } else if (shape == "meteor") {
        c.glow(cx + r0 * 0.2, cy - r0 * 0.2, r0 * 0.9, with_alpha(col2, 0.8));
        c.fill_circle(cx, cy, r0 * 0.55, kInk);
        c.fill_circle(cx, cy, r0 * 0.5, col);
        c.fill_circle(cx - r0 * 0.15, cy - r0 * 0.1, r0 * 0.12, shade(col, 0.7));
    } else if (shape == "rocks") {
        for (int i = 0; i < 5; ++i) {
            const double ang = i * 1.3 + frame;
            c.fill_circle(cx + std::cos(ang) * r0 * 0.5, cy + std::sin(ang) * r0 * 0.5, r0 * (0.12 + 0.03 * (i % 3)), col);
        }
    } else if (shape == "leaf") {
        for (int i = 0; i < 5; ++i) {
            const double x = w * (0.15 + 0.17 * i) + std::sin(frame * 0.7 + i) * w * 0.05;
            const double y = h * (0.2 + 0.15 * ((i * 3 + frame) % 5));
            c.fill_ellipse(x, y, r0 * 0.14, r0 * 0.06, i % 2 ? col : col2);
        }
    } else if (shape == "band") {
        c.fill_rect(0, h * 0.3, w, h * 0.7, with_alpha(col, 0.85));
        c.fill_rect(0, h * 0.45, w, h * 0.55, col2);
    } else if (shape == "figure") {
        const Palette p{col, col2, shade(col, 1.4), shade(col, 0.5), col2, shade(col, 0.8)};
        draw_figure_inside(c, cx, h - 1, h / 80.0, animation_fit(sp, a, frame, cx, h - 1, h / 80.0, p, Look{}), p, Look{},
                           FrameRole{Role::special, t, 0}, frame);
    } else {  // orb
        const double rr = r0 * (0.5 + 0.2 * std::sin(frame * 0.9));
        c.glow(cx, cy, r0 * 0.95, with_alpha(col, 0.8));
        c.fill_circle(cx, cy, rr * 0.6, col2);
    }
}

// ------------------------------------------------------------------ HUD and touch keys

// Frame 1 is the empty bar, frame 0 the filled one. A bar drawn over a delayed bar
// ("empty=outline") keeps only the edge in its empty frame, so the delayed fill behind it
// shows through; the delayed bar's own empty frame is the dark track under both.
void hudbar(Canvas& c, const Args& a, int frame) {
    const double w = c.width(), h = c.height();
    const Color edge = rgb(0x202028);
    if (frame == 1) {
        // In this mode the inside stays transparent, which is what lets the bar drawn underneath
        // be seen.
        if (a.text("empty") == "outline") {
            c.outline_rect(0, 0, w, h, 1, edge);
            return;
        }
        c.fill_rect(0, 0, w, h, edge);
        c.fill_rect(1, 1, w - 1, h - 1, rgb(0x383842));
        return;
    }
    const Color col = a.color("color", rgb(0x30d040));
    for (int y = 0; y < c.height(); ++y) {
        // Shades from 1.25 in the top row to 0.75 in the bottom one, which makes the bar look
        // rounded. The max keeps a bar one pixel high from dividing by zero.
        const double f = 1.25 - 0.5 * y / std::max(1.0, h - 1);
        c.fill_rect(0, y, w, y + 1, shade(col, f));
    }
}

void hudframe(Canvas& c, const Args& a) {
    const double w = c.width(), h = c.height();
    const double l = a.number("left", 4), t = a.number("top", 3), r = a.number("right", 4), b = a.number("bottom", 3);
    const Color edge = a.color("color", rgb(0xd8c070));
    c.fill_rect(0, 0, w, t, edge);
    c.fill_rect(0, h - b, w, h, edge);
    // The side strips run between the top and bottom ones, so the corners are not painted twice
    // and a translucent colour stays even. The middle is left transparent.
    c.fill_rect(0, t, l, h - b, edge);
    c.fill_rect(w - r, t, w, h - b, edge);
    c.outline_rect(0, 0, w, h, 1, kInk);
    // Starts one pixel outside the opening, so this dark line falls on the frame itself and takes
    // nothing from the opening.
    c.outline_rect(l - 1, t - 1, w - r + 1, h - b + 1, 1, kInk);
}

// A touch key: a bright rim with a thin dark edge outside it, so that it stands out over
// light and dark stages alike, a white symbol, and a body light enough to read the HUD
// bars through where a key lies over them on a small display.
void touchkey(Canvas& c, const Args& a, CaptionFont* font) {
    const double w = c.width(), h = c.height(), cx = w / 2, cy = h / 2;
    const double r = w * 0.2, rim_w = 2.5;
    const Color ink = with_alpha(kInk, 0.6), rim = with_alpha(rgb(0xffffff), 0.85), body = with_alpha(rgb(0x303040), 0.3);
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            const double px = x + 0.5, py = y + 0.5;
            const double outer = rounded_cover(px, py, 1, 1, w - 1, h - 1, r);
            const double inner = rounded_cover(px, py, 1 + rim_w, 1 + rim_w, w - 1 - rim_w, h - 1 - rim_w, r - rim_w);
            c.blend(x, y, ink, rounded_cover(px, py, 0, 0, w, h, r + 1) - outer);
            c.blend(x, y, rim, outer - inner);
            c.blend(x, y, body, inner);
        }
    const std::string sym = a.text("symbol", "?");
    const Color white = rgb(0xffffff, 230);
    const double sr = w * 0.28;
    if (sym == "left") c.triangle(cx - sr, cy, cx + sr * 0.7, cy - sr, cx + sr * 0.7, cy + sr, white);
    else if (sym == "right") c.triangle(cx + sr, cy, cx - sr * 0.7, cy - sr, cx - sr * 0.7, cy + sr, white);
    else if (sym == "up") c.triangle(cx, cy - sr, cx - sr, cy + sr * 0.7, cx + sr, cy + sr * 0.7, white);
    else if (sym == "down") c.triangle(cx, cy + sr, cx - sr, cy - sr * 0.7, cx + sr, cy - sr * 0.7, white);
    else if (sym == "pause") {
        c.fill_rect(cx - sr * 0.7, cy - sr, cx - sr * 0.2, cy + sr, white);
        c.fill_rect(cx + sr * 0.2, cy - sr, cx + sr * 0.7, cy + sr, white);
    } else caption(c, font, sym, cx, cy, static_cast<int>(h * 0.55), white);
}

// ------------------------------------------------------------------ menus

void button(Canvas& c, const Args& a, int frame, CaptionFont* font) {
    const double w = c.width(), h = c.height();
    const auto captions = a.list("captions");
    const Color fill = a.color("color", rgb(0x283c78));
    rounded_panel(c, 1, 1, w - 1, h - 1, h * 0.3, fill, a.color("edge", rgb(0xf0d060)), std::max(2.0, h * 0.06));
    // A faint light strip for gloss. It is inset by the corner radius, so it keeps clear of the
    // rounded corners.
    c.fill_rect(h * 0.3, h * 0.12, w - h * 0.3, h * 0.4, with_alpha(rgb(0xffffff), 0.12));
    // One caption per frame, starting over when there are more frames than captions; an empty list
    // leaves a plain button.
    const std::string text = captions.empty() ? "" : captions[static_cast<size_t>(frame) % captions.size()];
    caption(c, font, text, w / 2, h / 2, static_cast<int>(h * 0.55), rgb(0xffffff), w * 0.9);
}

// A stage picture: the stage's own place, seen as the fight opens, with its name.
void stage(Canvas& c, const Args& a, int frame, CaptionFont* font) {
    const double w = c.width(), h = c.height();
    // The frame number is the stage's number here, so the order of names has to match the order of
    // stages in paint_stage.
    paint_stage(c, frame, carousel_window(c.width(), c.height()));
    c.outline_rect(0, 0, w, h, std::max(2.0, h * 0.02), rgb(0xf0d060));
    const auto names = a.list("names");
    if (!names.empty()) {
        const std::string& name = names[static_cast<size_t>(frame) % names.size()];
        c.fill_rect(0, h * 0.8, w, h, with_alpha(kInk, 0.5));
        caption(c, font, name, w / 2, h * 0.9, static_cast<int>(h * 0.11), rgb(0xffffff), w * 0.95);
    }
}

void panel(Canvas& c, const Args& a, int frame, CaptionFont* font) {
    const double w = c.width(), h = c.height();
    const auto frames = a.list("frames");
    const std::string what = frames.empty() ? "panel" : frames[static_cast<size_t>(frame) % frames.size()];
    // The word "panel" is reserved for the plain background. Other words become the text of a
    // banner, and the frame around that stays transparent so it can lie over something else.
    if (what == "panel") {
        for (int y = 0; y < c.height(); ++y) {
            // Goes from 0 in the top row to 1 in the bottom one, which darkens the blue from full
            // strength to 0.4.
            const double f = static_cast<double>(y) / std::max(1.0, h - 1);
            c.fill_rect(0, y, w, y + 1, shade(rgb(0x283878), 1 - 0.6 * f));
        }
        for (int i = 0; i < 12; ++i) c.line(w * i / 11.0, 0, w * (i / 11.0 - 0.3), h, w * 0.02, with_alpha(rgb(0x3850a0), 0.35));
        return;
    }
    // A title banner across the middle of the frame.
    const double bh = h * 0.16;
    rounded_panel(c, w * 0.2, h / 2 - bh / 2, w * 0.8, h / 2 + bh / 2, bh * 0.3, rgb(0x902828), rgb(0xf0d060), 3);
    caption(c, font, what, w / 2, h / 2, static_cast<int>(bh * 0.55), rgb(0xffffff), w * 0.55);
}

void logo(Canvas& c, const Args& a, CaptionFont* font) {
    const double w = c.width(), h = c.height();
    const Color g = with_alpha(a.color("glow", rgb(0xff8020)), 0.5);
    // Five glows from 20% to 80% of the width overlap into one long band of light behind the
    // caption.
    for (int i = 0; i < 5; ++i) c.glow(w * (0.2 + 0.15 * i), h / 2, h * 0.5, g);
    caption(c, font, a.text("caption", ""), w / 2, h / 2, static_cast<int>(h * a.number("size", 0.6)),
            a.color("color", rgb(0xffe070)), w * 0.95);
}

// A plain round eye: white, a brown iris with an amber inner ring, a round pupil at the
// centre (where the overlay starts to grow) and a highlight, which circles as the eye turns.
void eye(Canvas& c) {
    const double w = c.width(), h = c.height(), cx = w / 2, cy = h / 2, r = std::min(w, h) * 0.44;
    // The circles go from largest to smallest, each drawn over the one before, so what stays
    // visible of each is a ring. The first is 2.5 pixels larger than the white and forms the
    // outline.
    c.fill_circle(cx, cy, r + 2.5, kInk);
    c.fill_circle(cx, cy, r, rgb(0xf6f2ea));
    c.ring(cx, cy, r - 2, 3, rgb(0xd8d0c4));  // a little shadow along the rim
    const double ir = r * 0.55;
    c.fill_circle(cx, cy, ir + 1, rgb(0x3a2412));
    c.fill_circle(cx, cy, ir, rgb(0x7a4a22));
    c.fill_circle(cx, cy, ir * 0.7, rgb(0xa8702e));
    c.fill_circle(cx, cy, ir * 0.42, kInk);
    c.fill_circle(cx - ir * 0.35, cy - ir * 0.38, ir * 0.2, rgb(0xffffff));
}

// The overlay that grows from each eye to fill the screen: a dark round pupil.
void overlay(Canvas& c) {
    // Half a pixel is held back for the soft edge, so the circle is not cut flat where it meets
    // the frame's sides.
    const double w = c.width(), h = c.height(), r = std::min(w, h) / 2 - 0.5;
    c.fill_circle(w / 2, h / 2, r, rgb(0x080808));
    c.ring(w / 2, h / 2, r * 0.85, r * 0.12, rgb(0x1c140c));
}

// The selection frame over the centred portrait: square outside, its opening rounded at the
// corners so that it covers the portrait's rounded rim there too.
void selection(Canvas& c, int frame) {
    const double w = c.width(), h = c.height();
    const Color col = frame == 0 ? rgb(0xffffff) : rgb(0xf0c020);
    const double t = std::max(3.0, w * 0.04), r = w * 0.07;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            const double px = x + 0.5, py = y + 0.5;
            c.blend(x, y, kInk, 1 - rounded_cover(px, py, t + 2, t + 2, w - t - 2, h - t - 2, r));
            c.blend(x, y, col, rounded_cover(px, py, 1, 1, w - 1, h - 1, 0) - rounded_cover(px, py, t + 1, t + 1, w - t - 1, h - t - 1, r + 1));
        }
}

void solid(Canvas& c, const Args& a) {
    const double w = c.width(), h = c.height();
    const Color col = a.color("color", rgb(0x6a5038));
    c.fill_rect(0, 0, w, h, col);
    c.fill_rect(0, 0, w, std::max(2.0, h * 0.15), shade(col, 1.3));
    for (int i = 0; i < 4; ++i) c.fill_circle(w * (0.2 + 0.2 * i), h * (0.4 + 0.15 * (i % 3)), std::max(1.0, w * 0.05), shade(col, 0.75));
}

}  // namespace

Sheet make_sheet(int fw, int fh, int frames, int max_w) {
    Sheet s;
    s.frame_w = std::max(1, fw), s.frame_h = std::max(1, fh);
    // Takes as many columns as fit in max_w, but at least one, so a single frame wider than max_w
    // still gets a sheet. The inner max keeps the upper limit at 1 or more, as std::clamp needs.
    s.cols = std::clamp(max_w / s.frame_w, 1, std::max(1, frames));
    // Rounds up so that a part-filled last row counts: 23 frames in 10 columns give (23 + 9) / 10
    // = 3 rows.
    s.rows = (std::max(1, frames) + s.cols - 1) / s.cols;
    s.pixels = Canvas(s.cols * s.frame_w, s.rows * s.frame_h);
    return s;
}

// Has to list the same kinds as the chain in generate_frame: a kind added to just one of them
// would be drawn but not known, or known but drawn as the marker.
bool known_kind(const std::string& k) {
    static const char* const kinds[] = {"fighter", "effect", "hudbar", "hudframe", "portrait", "preview", "touchkey", "button",
                                        "stage", "backdrop", "panel", "logo", "eye", "overlay", "selection", "solid", "hidden"};
    return std::find(std::begin(kinds), std::end(kinds), k) != std::end(kinds);
}

Canvas generate_frame(const eng::Assets& assets, const eng::Sprite& sp, int frame, CaptionFont* font) {
    Canvas c(sp.width, sp.height);
    const Args a(sp.args);
    const std::string& k = sp.kind;
    if (k == "fighter") fighter(c, sp, a, frame);
    else if (k == "effect") effect(c, sp, a, frame, sp.frames);
    else if (k == "hudbar") hudbar(c, a, frame);
    else if (k == "hudframe") hudframe(c, a);
    else if (k == "portrait") portrait(c, assets, a, frame);
    else if (k == "preview") preview(c, assets, a, frame);
    else if (k == "touchkey") touchkey(c, a, font);
    else if (k == "button") button(c, a, frame, font);
    else if (k == "stage") stage(c, a, frame, font);
    else if (k == "backdrop") paint_stage(c, static_cast<int>(a.number("stage", 0)), SceneWindow{});
    else if (k == "panel") panel(c, a, frame, font);
    else if (k == "logo") logo(c, a, font);
    else if (k == "eye") eye(c);
    else if (k == "overlay") overlay(c);
    else if (k == "selection") selection(c, frame);
    else if (k == "solid") solid(c, a);
    else if (k == "hidden") {
    } else {
        // No hint: a visible marker so a missing row stands out.
        c.fill_rect(0, 0, c.width(), c.height(), rgb(0xff00ff, 160));
    }
    return c;
}

Sheet generate_sheet(const eng::Assets& assets, const eng::Sprite& sp, CaptionFont* font) {
    Sheet s = make_sheet(sp.width, sp.height, sp.frames);
    // Pasting replaces the pixels, alpha included, so translucent frames arrive unchanged.
    for (int f = 0; f < sp.frames; ++f) s.pixels.paste(generate_frame(assets, sp, f, font), s.frame_x(f), s.frame_y(f));
    return s;
}

int frames_in_strip(const Canvas& strip, const eng::Sprite& sp) {
    if (strip.height() < sp.height) return 0;
    return std::min(sp.frames, strip.width() / sp.width);
}

Sheet sheet_from_strip(const Canvas& strip, const eng::Assets& assets, const eng::Sprite& sp, CaptionFont* font) {
    Sheet s = make_sheet(sp.width, sp.height, sp.frames);
    const int held = frames_in_strip(strip, sp);
    for (int f = 0; f < held; ++f)
        for (int y = 0; y < sp.height; ++y)
            for (int x = 0; x < sp.width; ++x) {
                const Color c = strip.at(f * sp.width + x, y);
                uint8_t* p = s.pixels.data() + (static_cast<size_t>(s.frame_y(f) + y) * s.pixels.width() + s.frame_x(f) + x) * 4;
                p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
            }
    for (int f = held; f < sp.frames; ++f) s.pixels.paste(generate_frame(assets, sp, f, font), s.frame_x(f), s.frame_y(f));
    return s;
}

}  // namespace art
