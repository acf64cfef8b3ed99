#include "platform/sdl/font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstring>

#include "engine/files.h"

namespace platform {

std::string default_font_file() { return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"; }

GameFont::~GameFont() {
    for (auto& [px, f] : sizes_) TTF_CloseFont(f);
    if (owns_ttf_) TTF_Quit();
}

std::string GameFont::open(const std::string& file, int size) {
    // TTF_Init counts its users, so every open font holds one reference of its own.
    if (!owns_ttf_) {
        if (TTF_Init() != 0) return std::string("text cannot be set up: ") + TTF_GetError();
        owns_ttf_ = true;
    }
    file_ = file.empty() ? default_font_file() : file;
    // A folder or a device is never handed to the font library (it would read /dev/zero for ever).
    if (const std::string why = eng::not_plain_file(file_); !why.empty()) return file_ + ": cannot be read (" + why + ")";
    size_ = size;
    main_ = at_size(size);
    if (!main_) return "font file " + file_ + " cannot be opened: " + TTF_GetError();
    return "";
}

TTF_Font* GameFont::at_size(int px) {
    auto it = sizes_.find(px);
    if (it != sizes_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(file_.c_str(), px);
    // Only successes are stored, so a size that failed is tried again on the next call.
    if (f) sizes_[px] = f;
    return f;
}

double GameFont::width(const std::string& s) const {
    if (!main_ || s.empty()) return 0;
    int w = 0, h = 0;
    if (TTF_SizeUTF8(main_, s.c_str(), &w, &h) != 0) return 0;
    return w;
}

art::Canvas GameFont::render(const std::string& text, int px, art::Color c) {
    TTF_Font* f = text.empty() ? nullptr : at_size(px);
    // Empty text and the failures below all give a 1 x 1 canvas, not an error.
    if (!f) return art::Canvas(1, 1);
    SDL_Surface* s = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{c.r, c.g, c.b, c.a});
    if (!s) return art::Canvas(1, 1);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (!rgba) return art::Canvas(1, 1);
    art::Canvas out(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    // Copied row by row because the surface's pitch may be larger than width * 4, while the canvas
    // rows are packed without gaps.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(out.data() + static_cast<size_t>(y) * rgba->w * 4, static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return out;
}

}  // namespace platform
