#pragma once
// Screenshots read back for tests: the pixels of a PNG the runner wrote, counted and
// compared over regions of the picture.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace testing_support {

struct Rgb {
    int r = 0, g = 0, b = 0;
    // Hue in degrees (0 red, 120 green, 240 blue), saturation and value in 0..1.
    double hue() const {
        const int mx = std::max({r, g, b}), mn = std::min({r, g, b});
        if (mx == mn) return 0;
        double h = mx == r ? 60.0 * (g - b) / (mx - mn) : mx == g ? 120 + 60.0 * (b - r) / (mx - mn) : 240 + 60.0 * (r - g) / (mx - mn);
        return h < 0 ? h + 360 : h;
    }
    double saturation() const {
        const int mx = std::max({r, g, b});
        return mx ? 1.0 - static_cast<double>(std::min({r, g, b})) / mx : 0;
    }
    double value() const { return std::max({r, g, b}) / 255.0; }
};

// A rectangle of display pixels, right and bottom edges excluded.
struct Region {
    int x1, y1, x2, y2;
};

class Picture {
public:
    explicit Picture(const std::string& file) {
        SDL_Surface* raw = IMG_Load(file.c_str());
        if (!raw) return;
        SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(raw);
        if (!s) return;
        w_ = s->w, h_ = s->h;
        px_.resize(static_cast<size_t>(w_) * h_);
        SDL_LockSurface(s);
        for (int y = 0; y < h_; ++y) {
            const auto* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
            for (int x = 0; x < w_; ++x) px_[static_cast<size_t>(y) * w_ + x] = Rgb{row[x * 4], row[x * 4 + 1], row[x * 4 + 2]};
        }
        SDL_UnlockSurface(s);
        SDL_FreeSurface(s);
    }

    bool empty() const { return px_.empty(); }
    int width() const { return w_; }
    int height() const { return h_; }
    Rgb at(int x, int y) const { return px_[static_cast<size_t>(y) * w_ + x]; }

    // How many pixels of the region satisfy the test.
    template <typename Test>
    int count(const Region& r, Test test) const {
        int n = 0;
        for (int y = std::max(0, r.y1); y < std::min(h_, r.y2); ++y)
            for (int x = std::max(0, r.x1); x < std::min(w_, r.x2); ++x) n += test(at(x, y)) ? 1 : 0;
        return n;
    }

    // How many pixels of the region differ from the same pixels of another picture.
    int differences(const Picture& o, const Region& r) const {
        int n = 0;
        for (int y = std::max(0, r.y1); y < std::min({h_, o.h_, r.y2}); ++y)
            for (int x = std::max(0, r.x1); x < std::min({w_, o.w_, r.x2}); ++x) {
                const Rgb a = at(x, y), b = o.at(x, y);
                n += a.r != b.r || a.g != b.g || a.b != b.b;
            }
        return n;
    }

private:
    int w_ = 0, h_ = 0;
    std::vector<Rgb> px_;
};

}  // namespace testing_support
