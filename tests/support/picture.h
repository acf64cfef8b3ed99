#pragma once
// Screenshots read back for tests: the pixels of a PNG the runner wrote, counted and
// compared over regions of the picture.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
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

// A fresh copy of the game's assets directory at dir, for runs with --assets dir.
inline std::filesystem::path copy_of_assets(const std::filesystem::path& dir) {
    namespace fs = std::filesystem;
    fs::remove_all(dir);
    fs::copy(fs::path(FIGHTER_SOURCE_DIR) / "assets", dir, fs::copy_options::recursive);
    return dir;
}

// Writes the picture file that replaces a sprite in an assets directory: w x h pixels, each
// of colour(x, y) as RGBA. True when the file was written.
inline bool write_sprite_file(const std::filesystem::path& assets_dir, const std::string& sprite, int w, int h,
                              const std::function<SDL_Color(int x, int y)>& colour) {
    std::filesystem::create_directories(assets_dir / "sprites");
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    SDL_LockSurface(s);
    for (int y = 0; y < h; ++y) {
        auto* row = static_cast<uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < w; ++x) {
            const SDL_Color c = colour(x, y);
            row[x * 4] = c.r, row[x * 4 + 1] = c.g, row[x * 4 + 2] = c.b, row[x * 4 + 3] = c.a;
        }
    }
    SDL_UnlockSurface(s);
    const bool ok = IMG_SavePNG(s, (assets_dir / "sprites" / (sprite + ".png")).string().c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace testing_support
