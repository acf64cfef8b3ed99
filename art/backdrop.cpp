#include "art/backdrop.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace art {

namespace {

// ------------------------------------------------------------------ helpers

Color mix(Color a, Color b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    auto ch = [t](uint8_t x, uint8_t y) { return static_cast<uint8_t>(std::lround(x + (y - x) * t)); };
    return Color{ch(a.r, b.r), ch(a.g, b.g), ch(a.b, b.b), ch(a.a, b.a)};
}

// A repeatable number in [0, 1] for a whole number and a seed: the scenes' own scatter,
// apart from the game's random generator so that painting never changes a fight.
double hash01(int i, uint32_t seed) {
    uint32_t h = static_cast<uint32_t>(i) * 374761393u + seed * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xffffffu) / static_cast<double>(0xffffffu);
}

// Smooth noise along x in [0, 1], one bump per unit.
double noise(double x, uint32_t seed) {
    const double f = std::floor(x);
    const int i = static_cast<int>(f);
    const double t = x - f, s = t * t * (3 - 2 * t);
    return hash01(i, seed) + (hash01(i + 1, seed) - hash01(i, seed)) * s;
}

// Three octaves of noise, in [0, 1]: a skyline that is broad with smaller bumps on it.
double fbm(double x, uint32_t seed) {
    return (noise(x, seed) * 4 + noise(x * 2.1, seed + 1) * 2 + noise(x * 4.3, seed + 2)) / 7;
}

// Draws in scene coordinates onto a canvas that shows the scene through a window.
class Painter {
public:
    Painter(Canvas& c, const SceneWindow& w) : c_(c), w_(w) {}

    double left() const { return w_.x0; }
    double right() const { return w_.x0 + c_.width() / w_.scale; }
    double bottom() const { return w_.y0 + c_.height() / w_.scale; }

    void rect(double x1, double y1, double x2, double y2, Color c) { c_.fill_rect(px(x1), py(y1), px(x2), py(y2), c); }
    void ellipse(double cx, double cy, double rx, double ry, Color c) {
        c_.fill_ellipse(px(cx), py(cy), len(rx), len(ry), c);
    }
    void circle(double cx, double cy, double r, Color c) { ellipse(cx, cy, r, r, c); }
    void triangle(double ax, double ay, double bx, double by, double cx, double cy, Color c) {
        c_.triangle(px(ax), py(ay), px(bx), py(by), px(cx), py(cy), c);
    }
    void line(double ax, double ay, double bx, double by, double thick, Color c) {
        c_.line(px(ax), py(ay), px(bx), py(by), std::max(1.0, len(thick)), c);
    }
    void glow(double cx, double cy, double r, Color c) { c_.glow(px(cx), py(cy), len(r), c); }

    // The sky: colour `a` down to scene row y1, blending to `b` at row y2 and below.
    void sky(double y1, Color a, double y2, Color b) {
        for (int row = 0; row < c_.height(); ++row) {
            const double y = w_.y0 + (row + 0.5) / w_.scale;
            c_.fill_rect(0, row, c_.width(), row + 1, mix(a, b, (y - y1) / (y2 - y1)));
        }
    }
    // Fills every column from the skyline top(x) down to scene row `to`.
    template <typename F>
    void ridge(F&& top, double to, Color c) {
        for (int col = 0; col < c_.width(); ++col) {
            const double x = w_.x0 + (col + 0.5) / w_.scale;
            c_.fill_rect(col, py(top(x)), col + 1, py(to), c);
        }
    }

private:
    double px(double x) const { return (x - w_.x0) * w_.scale; }
    double py(double y) const { return (y - w_.y0) * w_.scale; }
    double len(double d) const { return d * w_.scale; }

    Canvas& c_;
    SceneWindow w_;
};

// ------------------------------------------------------------------ shared pieces

void sun(Painter& p, double x, double y, double r, Color disc, Color halo) {
    p.glow(x, y, r * 3.2, with_alpha(halo, 0.45));
    p.circle(x, y, r, disc);
}

void moon(Painter& p, double x, double y, double r) {
    p.glow(x, y, r * 3, with_alpha(rgb(0xa0b0ff), 0.3));
    p.circle(x, y, r, rgb(0xeeeed8));
    p.circle(x - r * 0.35, y - r * 0.2, r * 0.22, rgb(0xd4d4c0));
    p.circle(x + r * 0.3, y + r * 0.35, r * 0.16, rgb(0xd8d8c4));
    p.circle(x + r * 0.25, y - r * 0.4, r * 0.1, rgb(0xdadac6));
}

void cloud(Painter& p, double x, double y, double s, Color c) {
    p.ellipse(x, y + 6 * s, 46 * s, 10 * s, with_alpha(shade(c, 0.86), 0.9));
    p.ellipse(x - 22 * s, y, 22 * s, 13 * s, c);
    p.ellipse(x + 4 * s, y - 6 * s, 26 * s, 18 * s, c);
    p.ellipse(x + 28 * s, y + 1 * s, 20 * s, 12 * s, c);
}

void stars(Painter& p, double to_y, uint32_t seed) {
    for (int i = 0; i < 520; ++i) {
        const double x = hash01(i, seed) * kSceneWidth, y = hash01(i, seed + 7) * to_y;
        const double b = hash01(i, seed + 13);
        p.circle(x, y, 0.5 + b * 0.9, with_alpha(rgb(b > 0.8 ? 0xfff0d0 : 0xe0e8ff), 0.35 + 0.6 * b));
        if (b > 0.93) p.glow(x, y, 5, with_alpha(rgb(0xc0d0ff), 0.5));
    }
}

// A wall of stone blocks; every other row is shifted half a block, each block a little
// lighter or darker than the next.
void stone_wall(Painter& p, double x1, double y1, double x2, double y2, double bw, double rh, Color stone, Color mortar,
                uint32_t seed) {
    p.rect(x1, y1, x2, y2, mortar);
    int row = 0;
    for (double y = y2; y > y1 + 0.5; y -= rh, ++row) {
        const double top = std::max(y1, y - rh), off = (row % 2) * bw / 2;
        int n = 0;
        for (double x = x1 - off; x < x2; x += bw, ++n) {
            const double l = std::max(x1, x) + 1, r = std::min(x2, x + bw) - 1;
            if (r - l < 2) continue;
            const double v = 0.82 + 0.3 * hash01(row * 97 + n, seed);
            p.rect(l, top + 1, r, y - 1, shade(stone, v));
            p.rect(l, top + 1, r, top + 2.5, with_alpha(shade(stone, 1.25), 0.5));  // lit upper edge
        }
    }
}

// A four-cornered shape (two triangles).
void quad(Painter& p, double ax, double ay, double bx, double by, double cx, double cy, double dx, double dy, Color c) {
    p.triangle(ax, ay, bx, by, cx, cy, c);
    p.triangle(ax, ay, cx, cy, dx, dy, c);
}

// ------------------------------------------------------------------ the floor band

enum class Marks { grass, pebbles, cracks, sand };

struct Floor {
    Color body, lip, dark;
    Marks marks;
};

// The band the fighters stand on, from the floor's top down past the room's bottom: a lit
// edge, a shadow under it, the body darkening with depth and the marks of its ground.
void floor_band(Painter& p, const Floor& f, uint32_t seed) {
    const double top = kSceneFloor, end = std::max(kSceneHeight, p.bottom());
    for (double y = top; y < end; y += 2) p.rect(p.left(), y, p.right(), y + 2, mix(f.body, f.dark, (y - top) / 90));
    p.rect(p.left(), top, p.right(), top + 3, f.lip);
    p.rect(p.left(), top + 3, p.right(), top + 5, with_alpha(f.dark, 0.6));
    const int from = static_cast<int>(std::floor(p.left() / 20)) - 1, to = static_cast<int>(std::ceil(p.right() / 20)) + 1;
    for (int i = from; i <= to; ++i) {
        const double x = i * 20 + hash01(i, seed) * 20, y = top + 10 + hash01(i, seed + 1) * 38;
        const double s = 0.6 + hash01(i, seed + 2) * 0.8;
        const bool light = hash01(i, seed + 3) > 0.5;
        switch (f.marks) {
            case Marks::grass:
                for (int b = -1; b <= 1; ++b)
                    p.triangle(x + b * 3 * s - 1.5 * s, y, x + b * 3 * s + 1.5 * s, y, x + b * 5 * s, y - 7 * s,
                               light ? f.lip : shade(f.body, 0.75));
                break;
            case Marks::pebbles:
                p.ellipse(x, y, 4 * s, 2.5 * s, light ? with_alpha(f.lip, 0.8) : f.dark);
                break;
            case Marks::cracks:
                if (light) {
                    const double x2 = x + 14 * s, y2 = y + 5 * s;
                    p.line(x, y, x + 6 * s, y + 4 * s, 1.4, f.dark);
                    p.line(x + 6 * s, y + 4 * s, x2, y2, 1.4, f.dark);
                } else {
                    p.ellipse(x, y, 3 * s, 2 * s, with_alpha(f.lip, 0.6));
                }
                break;
            case Marks::sand:
                if (light) p.line(x - 10 * s, y, x + 10 * s, y - 1.5 * s, 1.5, with_alpha(f.lip, 0.7));
                else p.ellipse(x, y, 3 * s, 2 * s, with_alpha(f.dark, 0.7));
                break;
        }
    }
}

// ------------------------------------------------------------------ the stages

// A bright practice ground: blue sky, clouds, green hills, a fence and wooden posts.
void training_field(Painter& p) {
    const Color hills = rgb(0x4a7a50), sky_low = rgb(0xc8e4f8), wood = rgb(0x8a6640);
    p.sky(150, rgb(0x6aa8e8), 420, sky_low);
    sun(p, 560, 268, 22, rgb(0xfff6c8), rgb(0xfff4a0));
    for (const auto& [x, y, s] :
         {std::array{40.0, 282.0, 0.7}, {230, 238, 1.0}, {760, 216, 1.3}, {1120, 262, 0.9}, {1330, 224, 1.1}})
        cloud(p, x, y, s, rgb(0xffffff, 235));
    p.ridge([](double x) { return 372 - 40 * fbm(x / 230, 11); }, kSceneFloor, mix(hills, sky_low, 0.5));
    p.ridge([](double x) { return 404 - 24 * fbm(x / 150, 12); }, kSceneFloor, hills);
    // The fence along the back of the ground.
    for (double y : {407.0, 419.0}) p.rect(0, y, kSceneWidth, y + 3, shade(wood, 0.85));
    for (double x = 16; x < kSceneWidth; x += 64) {
        p.rect(x - 3, 400, x + 3, kSceneFloor, shade(wood, 0.9));
        p.rect(x - 3, 400, x - 1, kSceneFloor, shade(wood, 1.2));
    }
    // Practice posts: logs with rope bands, one with a cross arm.
    for (double x : {150.0, 640.0, 1250.0}) {
        if (x == 640) p.line(x - 24, 384, x + 24, 384, 6, shade(wood, 0.9));
        p.rect(x - 9, 352, x + 9, kSceneFloor, wood);
        p.rect(x + 3, 352, x + 9, kSceneFloor, shade(wood, 0.75));
        p.ellipse(x, 352, 9, 3.5, rgb(0xc8a070));
        for (double y : {370.0, 404.0}) p.rect(x - 9.5, y, x + 9.5, y + 5, rgb(0xd8c088));
    }
    floor_band(p, Floor{rgb(0x5c8c3c), rgb(0x80b850), rgb(0x36602a), Marks::grass}, 101);
}

// A walled hideout at dusk: a low sun behind rugged cliffs, a stone wall with a gate, lit
// slit windows, torches and crates.
void kavrel_hideout(Painter& p) {
    const Color hills = rgb(0x2a2230), sky_low = rgb(0x7a6070);
    p.sky(120, rgb(0x3a2e4a), 400, sky_low);
    sun(p, 560, 250, 26, rgb(0xffd8a0), rgb(0xffa060));
    p.ridge([](double x) { return 300 - 75 * fbm(x / 140, 21) - 18 * std::abs(std::sin(x / 23)); }, kSceneFloor,
            mix(hills, sky_low, 0.38));
    p.ridge([](double x) { return 352 - 40 * fbm(x / 90, 22); }, kSceneFloor, hills);
    const Color stone = rgb(0x443848), mortar = rgb(0x221a28);
    stone_wall(p, 150, 364, 1260, kSceneFloor, 30, 12, stone, mortar, 23);
    for (double x = 150; x < 1260; x += 40) stone_wall(p, x, 352, x + 20, 364, 20, 12, stone, mortar, 24);  // battlements
    // The gate: a dark arch with closed plank doors.
    p.ellipse(600, 386, 40, 20, mortar);
    p.rect(560, 386, 640, kSceneFloor, mortar);
    p.ellipse(600, 388, 36, 17, rgb(0x5a3a24));
    p.rect(564, 388, 636, kSceneFloor, rgb(0x5a3a24));
    for (double x = 572; x < 636; x += 9) p.line(x, 376, x, kSceneFloor, 1.2, rgb(0x3a2416));
    for (double y : {396.0, 420.0}) p.rect(564, y, 636, y + 3, rgb(0x2a2a30));
    // Lit slit windows and torches.
    for (double x : {250.0, 420.0, 790.0, 980.0, 1160.0}) {
        p.glow(x, 388, 16, with_alpha(rgb(0xffa040), 0.5));
        p.rect(x - 4, 380, x + 4, 396, rgb(0xffc060));
    }
    for (double x : {520.0, 680.0}) {
        p.line(x, 372, x, 392, 3, rgb(0x3a2a20));
        p.glow(x, 366, 26, with_alpha(rgb(0xff9030), 0.55));
        p.triangle(x - 5, 372, x + 5, 372, x, 356, rgb(0xffb040));
        p.triangle(x - 2.5, 372, x + 2.5, 372, x, 362, rgb(0xfff0a0));
    }
    // Crates by the wall.
    auto crate = [&p](double x, double y, double s) {
        const Color wood = rgb(0x7a5434);
        p.rect(x, y - s, x + s, y, shade(wood, 0.7));
        p.rect(x + 2, y - s + 2, x + s - 2, y - 2, wood);
        p.line(x + 3, y - s + 3, x + s - 3, y - 3, 2.5, shade(wood, 0.7));
    };
    crate(330, kSceneFloor, 26), crate(356, kSceneFloor, 22), crate(338, kSceneFloor - 26, 20);
    crate(1010, kSceneFloor, 28), crate(1040, kSceneFloor, 24);
    floor_band(p, Floor{rgb(0x4a3a30), rgb(0x6c5848), rgb(0x2a201a), Marks::pebbles}, 102);
}

// A green valley: far mountains, a lake, two rows of round-topped trees and a flowery meadow.
void verdalis(Painter& p) {
    const Color hills = rgb(0x2c6c3c), sky_low = rgb(0xd0f0e0), sky_top = rgb(0x58b0d0);
    p.sky(120, sky_top, 410, sky_low);
    sun(p, 500, 252, 22, rgb(0xfffce8), rgb(0xfff8c0));
    for (const auto& [x, y, s] : {std::array{300.0, 232.0, 1.2}, {900.0, 246.0, 1.0}, {1250.0, 226.0, 1.4}})
        p.ellipse(x, y, 60 * s, 6 * s, rgb(0xffffff, 170));
    p.ridge([](double x) { return 322 - 85 * fbm(x / 320, 31); }, kSceneFloor, mix(hills, sky_low, 0.62));
    p.ridge([](double x) { return 372 - 30 * fbm(x / 200, 32); }, kSceneFloor, mix(hills, sky_low, 0.35));
    // The lake, with glints.
    p.rect(0, 388, kSceneWidth, 402, mix(sky_top, sky_low, 0.45));
    for (int i = 0; i < 40; ++i) {
        const double x = hash01(i, 33) * kSceneWidth, y = 390 + hash01(i, 34) * 10;
        p.line(x, y, x + 8 + hash01(i, 35) * 14, y, 1.2, rgb(0xf0ffff, 200));
    }
    auto tree = [&p](double x, double base, double r, Color leaves) {
        p.rect(x - r * 0.14, base - r * 1.4, x + r * 0.14, base, rgb(0x5a3e26));
        p.circle(x - r * 0.45, base - r * 1.45, r * 0.7, shade(leaves, 0.85));
        p.circle(x + r * 0.45, base - r * 1.5, r * 0.72, shade(leaves, 0.92));
        p.circle(x, base - r * 1.95, r * 0.8, leaves);
        p.circle(x - r * 0.2, base - r * 2.15, r * 0.35, shade(leaves, 1.15));
    };
    for (int i = 0; i < 40; ++i)
        tree(i * 36 + hash01(i, 36) * 20, 406, 9 + hash01(i, 37) * 5, mix(hills, sky_low, 0.18));
    for (int i = 0; i < 16; ++i)
        tree(i * 90 + 20 + hash01(i, 38) * 40, kSceneFloor, 15 + hash01(i, 39) * 7, hills);
    floor_band(p, Floor{rgb(0x3c9c4c), rgb(0x64c468), rgb(0x246a30), Marks::grass}, 103);
    for (int i = 0; i < 90; ++i) {
        const double x = hash01(i, 40) * kSceneWidth, y = kSceneFloor + 8 + hash01(i, 41) * 40;
        const uint32_t petals[] = {0xffffff, 0xffe060, 0xffa0c0};
        p.circle(x, y, 1.8, rgb(petals[i % 3]));
    }
}

// A cavern lair under a red haze: a dim red sun, jagged spires, a glowing cave mouth behind
// the fight, rock teeth and drifting embers.
void feskars_lair(Painter& p) {
    const Color hills = rgb(0x201008), sky_low = rgb(0x804020);
    p.sky(100, rgb(0x301810), 420, sky_low);
    sun(p, 560, 236, 30, rgb(0xe06030), rgb(0xc04020));
    p.circle(560, 236, 20, rgb(0xf08048));
    const Color far = mix(hills, sky_low, 0.38);
    for (int i = 0; i < 26; ++i) {
        const double x = i * 58 + hash01(i, 51) * 30, w = 26 + hash01(i, 52) * 30, top = 250 + hash01(i, 53) * 110;
        p.triangle(x - w, kSceneFloor, x + w, kSceneFloor, x + (hash01(i, 54) - 0.5) * 20, top, far);
    }
    p.ridge([](double x) { return 388 - 26 * fbm(x / 110, 55); }, kSceneFloor, mix(hills, sky_low, 0.15));
    // Cave mouths, each with a rim of rock teeth and a glow inside; the large one behind the fight.
    auto cave = [&p, hills](double cx, double rx, double ry, uint32_t seed) {
        p.ellipse(cx, kSceneFloor, rx * 1.23, ry * 1.24, hills);
        p.ellipse(cx, kSceneFloor, rx, ry, rgb(0x0c0604));
        p.glow(cx, kSceneFloor - 10, rx * 0.92, with_alpha(rgb(0xff6020), 0.4));
        for (int i = 0; i < 5; ++i) {
            const double a = 3.14159265 * (0.3 + 0.4 * i / 4.0), x = cx - std::cos(a) * rx * 0.92;
            const double y = kSceneFloor - std::sin(a) * ry;
            p.triangle(x - 6, y - 4, x + 6, y - 4, x, y + 8 + hash01(i, seed) * 10, hills);
        }
    };
    cave(360, 104, 84, 56);
    cave(1010, 62, 52, 63);
    for (const auto& [x, h] : {std::array{70.0, 90.0}, {620.0, 60.0}, {880.0, 110.0}, {1150.0, 70.0}, {1310.0, 95.0}}) {
        p.triangle(x - 22, kSceneFloor, x + 22, kSceneFloor, x + 4, kSceneFloor - h, hills);
        p.triangle(x - 6, kSceneFloor, x + 22, kSceneFloor, x + 4, kSceneFloor - h, rgb(0x2e1a10));
    }
    for (int i = 0; i < 60; ++i) {
        const double x = hash01(i, 57) * kSceneWidth, y = 230 + hash01(i, 58) * 190;
        p.circle(x, y, 1 + hash01(i, 59), with_alpha(rgb(0xffa040), 0.4 + 0.5 * hash01(i, 60)));
    }
    floor_band(p, Floor{rgb(0x3a2a20), rgb(0x5e4434), rgb(0x1a100a), Marks::cracks}, 104);
    for (int i = 0; i < 14; ++i) {  // a red glow in some cracks
        const double x = hash01(i, 61) * kSceneWidth, y = kSceneFloor + 14 + hash01(i, 62) * 30;
        p.line(x, y, x + 10, y + 3, 1.2, with_alpha(rgb(0xff5020), 0.55));
    }
}

// A dusty plateau with ruins: flat-topped mesas in the haze, broken walls and pillars, sand.
void gorlath(Painter& p) {
    const Color hills = rgb(0x6c5440), sky_low = rgb(0xd8c8a0), ground = rgb(0x8c7050);
    p.sky(120, rgb(0x908878), 420, sky_low);
    sun(p, 540, 258, 26, rgb(0xf8f0d0), rgb(0xfff0c0));
    p.ridge(
        [](double x) {
            const double n = std::clamp((noise(x / 190, 71) - 0.38) * 5, 0.0, 1.0);
            return 372 - 62 * n * n * (3 - 2 * n) - 6 * noise(x / 30, 72);
        },
        kSceneFloor, mix(hills, sky_low, 0.5));
    p.ridge([](double x) { return 408 - 14 * fbm(x / 120, 73); }, kSceneFloor, mix(ground, sky_low, 0.35));
    const Color stone = rgb(0xa88e6c), mortar = rgb(0x6c5640);
    // Broken walls: their top falls away row by row towards the broken end.
    auto ruin = [&](double x1, double x2, double high, bool broken_right) {
        for (double x = x1; x < x2; x += 24) {
            const double f = (x - x1) / (x2 - x1), k = broken_right ? f : 1 - f;
            const double top = high + (kSceneFloor - high) * std::max(0.0, k - 0.35) * 1.1;
            stone_wall(p, x, std::round(top / 10) * 10 - 6, std::min(x + 24, x2), kSceneFloor, 24, 10, stone, mortar, 74);
        }
    };
    ruin(40, 300, 344, true);
    ruin(860, 1180, 336, false);
    auto pillar = [&](double x, double top, bool whole) {
        p.rect(x - 11, top, x + 11, kSceneFloor, stone);
        p.rect(x + 4, top, x + 11, kSceneFloor, shade(stone, 0.8));
        for (double fx : {-5.0, 0.0, 5.0}) p.line(x + fx, top + 6, x + fx, kSceneFloor - 6, 1, shade(stone, 0.7));
        if (whole) {
            p.rect(x - 16, top - 8, x + 16, top, shade(stone, 1.1));
            p.rect(x - 16, kSceneFloor - 6, x + 16, kSceneFloor, shade(stone, 0.9));
        } else {
            p.triangle(x - 11, top, x + 11, top, x - 4, top - 10, stone);
        }
    };
    pillar(420, 330, true), pillar(540, 370, false), pillar(720, 316, true), pillar(1300, 352, false);
    // Fallen blocks.
    quad(p, 470, kSceneFloor, 494, kSceneFloor, 500, kSceneFloor - 12, 474, kSceneFloor - 16, shade(stone, 0.9));
    quad(p, 1220, kSceneFloor, 1250, kSceneFloor, 1246, kSceneFloor - 14, 1218, kSceneFloor - 10, shade(stone, 0.85));
    floor_band(p, Floor{ground, rgb(0xb89a74), rgb(0x5e4a34), Marks::sand}, 105);
}

// Tall rock stacks and boulders under an open sky; the day and the night version share the
// shapes and differ in light.
void rocks(Painter& p, bool night) {
    const Color sky_top = rgb(night ? 0x080c28 : 0x78b8f0), sky_low = rgb(night ? 0x283060 : 0xf0e0c0);
    const Color hills = rgb(night ? 0x202030 : 0x7c6450);
    const Color rock = night ? rgb(0x4a4a62) : rgb(0xb08a64), lit = night ? rgb(0x7a80a0) : rgb(0xe0b888);
    const Color dark = night ? rgb(0x262638) : rgb(0x7a5a40);
    p.sky(120, sky_top, 420, sky_low);
    if (night) {
        stars(p, 400, 81);
        moon(p, 560, 262, 22);
    } else {
        sun(p, 540, 256, 24, rgb(0xfff8d0), rgb(0xfff0a0));
    }
    p.ridge([](double x) { return 352 - 48 * fbm(x / 210, 82); }, kSceneFloor, mix(hills, sky_low, night ? 0.3 : 0.45));
    p.ridge([](double x) { return 402 - 22 * fbm(x / 90, 83); }, kSceneFloor, mix(hills, rock, 0.4));
    // A stack: rounded blocks narrowing upwards, lit on the right (the sun or moon's side).
    auto stack = [&](double x, double height, uint32_t seed) {
        double y = kSceneFloor, w = 30 + hash01(1, seed) * 10;
        for (int i = 0; y > kSceneFloor - height; ++i) {
            const double h = 26 + hash01(i, seed + 1) * 18, cx = x + (hash01(i, seed + 2) - 0.5) * 10;
            p.ellipse(cx, y - h / 2, w, h / 2 + 4, dark);
            p.ellipse(cx - w * 0.08, y - h / 2, w * 0.9, h / 2 + 2, rock);
            p.ellipse(cx + w * 0.45, y - h * 0.6, w * 0.35, h * 0.3, with_alpha(lit, 0.7));
            y -= h, w *= 0.84;
        }
    };
    stack(120, 150, 84), stack(700, 110, 85), stack(1010, 175, 86), stack(1300, 125, 87);
    auto boulder = [&](double x, double r) {
        p.ellipse(x, kSceneFloor - r * 0.7, r, r * 0.75, dark);
        p.ellipse(x - r * 0.08, kSceneFloor - r * 0.72, r * 0.9, r * 0.68, rock);
        p.ellipse(x + r * 0.35, kSceneFloor - r * 1.0, r * 0.35, r * 0.22, with_alpha(lit, 0.75));
    };
    for (const auto& [x, r] : {std::array{380.0, 30.0}, {430.0, 20.0}, {470.0, 26.0}, {850.0, 34.0}, {890.0, 18.0},
                               {1180.0, 28.0}, {1220.0, 22.0}, {40.0, 24.0}})
        boulder(x, r);
    floor_band(p, Floor{rgb(night ? 0x403848 : 0x9c8060), night ? rgb(0x5e5870) : rgb(0xc0a27c),
                        rgb(night ? 0x221e2a : 0x6a5440), Marks::pebbles},
               night ? 107 : 106);
}

}  // namespace

void paint_stage(Canvas& c, int stage, const SceneWindow& win) {
    Painter p(c, win);
    switch (((stage % kStageCount) + kStageCount) % kStageCount) {
        case 0: training_field(p); break;
        case 1: kavrel_hideout(p); break;
        case 2: verdalis(p); break;
        case 3: feskars_lair(p); break;
        case 4: gorlath(p); break;
        case 5: rocks(p, false); break;
        default: rocks(p, true); break;
    }
}

SceneWindow carousel_window(int canvas_w, int canvas_h) {
    // 600 scene px across, centred on the fighters' midpoint at the start.
    const double scale = canvas_w / 600.0, shown_h = canvas_h / scale;
    return SceneWindow{360 - 300, kSceneFloor - 0.76 * shown_h, scale};
}

}  // namespace art
