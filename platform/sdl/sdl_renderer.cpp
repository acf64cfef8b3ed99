#include "platform/sdl/sdl_renderer.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/files.h"
#include "engine/num.h"
#include "engine/world.h"
#include "platform/sdl/override_file.h"

namespace platform {

namespace {

constexpr size_t kTextCacheSize = 256;

// Colours carry red in the lowest byte, so 255 is pure red and 255 << 16 pure blue. Alpha is
// clamped and rounded: 0.5 becomes 127.5 + 0.5 = 128.
SDL_Color color_of(int c, double alpha) {
    return SDL_Color{static_cast<Uint8>(c & 255), static_cast<Uint8>((c >> 8) & 255), static_cast<Uint8>((c >> 16) & 255),
                     static_cast<Uint8>(std::clamp(alpha, 0.0, 1.0) * 255 + 0.5)};
}

// A picture file as a canvas; an empty canvas when there is none or when it cannot be
// read, which is reported.
art::Canvas load_png(const std::string& path) {
    if (!override_present(path) || !override_is_plain_file(path, "picture") || !override_picture_fits(path))
        return art::Canvas();
    SDL_Surface* s = IMG_Load(path.c_str());
    if (!s) {
        report_unreadable_override(path, "picture");
        return art::Canvas();
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (!rgba) {
        report_unreadable_override(path, "picture");
        return art::Canvas();
    }
    art::Canvas out(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(out.data() + static_cast<size_t>(y) * rgba->w * 4, static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return out;
}

// The PNG of a surface, made in memory so that writing the file is checked to its end
// (SDL's own file writer does not say when the last bytes could not be written, as on a
// full disk). False when the picture cannot be encoded.
bool encode_png(SDL_Surface* s, std::string& png) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return false;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &png;
    rw->size = [](SDL_RWops* c) { return static_cast<Sint64>(static_cast<std::string*>(c->hidden.unknown.data1)->size()); };
    // Written from start to end only: the one place to be is the end.
    rw->seek = [](SDL_RWops* c, Sint64 offset, int whence) -> Sint64 {
        const Sint64 end = static_cast<Sint64>(static_cast<std::string*>(c->hidden.unknown.data1)->size());
        const Sint64 to = whence == RW_SEEK_SET ? offset : end + offset;
        return to == end ? end : -1;
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* c, const void* p, size_t size, size_t n) {
        static_cast<std::string*>(c->hidden.unknown.data1)->append(static_cast<const char*>(p), size * n);
        return n;
    };
    rw->close = [](SDL_RWops* c) {
        SDL_FreeRW(c);
        return 0;
    };
    return IMG_SavePNG_RW(s, rw, 1) == 0;
}

SDL_BlendMode subtract_mode() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_REV_SUBTRACT,
                                      SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
}
SDL_BlendMode inverse_mode() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE_MINUS_DST_COLOR, SDL_BLENDFACTOR_ZERO, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
}

// One colour channel of a blend done by hand, as the custom blends make it: subtractive
// takes the source, weighted by its alpha, off the picture; inverse-destination is the
// source times the picture's inverse.
Uint8 blend_channel(eng::Blend b, Uint8 dst, Uint8 src, Uint8 alpha) {
    if (b == eng::Blend::subtractive) return static_cast<Uint8>(std::max(0, dst - src * alpha / 255));
    return static_cast<Uint8>(src * (255 - dst) / 255);
}

// Whether every pixel of a picture is opaque, or none shows.
void coverage(const art::Canvas& c, bool& opaque, bool& empty) {
    // Both answers start true and fall at the first pixel that contradicts them. Alpha is the
    // fourth byte of each pixel, hence the start at 3, and the scan stops once both are false.
    opaque = empty = true;
    const uint8_t* p = c.data();
    for (size_t i = 3, n = static_cast<size_t>(c.width()) * c.height() * 4; i < n && (opaque || empty); i += 4) {
        opaque = opaque && p[i] == 255;
        empty = empty && p[i] == 0;
    }
}

}  // namespace

SdlRenderer::SdlRenderer(eng::World& world, GameFont& font, std::string assets_dir)
    : world_(world), font_(font), assets_dir_(std::move(assets_dir)) {}

SdlRenderer::~SdlRenderer() {
    detach();
    if (captured_) SDL_FreeSurface(captured_);
}

void SdlRenderer::detach() {
    for (auto& s : sheets_)
        if (s.tex) SDL_DestroyTexture(s.tex);
    sheets_.clear();
    for (auto& t : texts_) SDL_DestroyTexture(t.tex);
    texts_.clear();
    text_index_.clear();
    if (canvas_) SDL_DestroyTexture(canvas_);
    canvas_ = nullptr;
    if (window_picture_) SDL_DestroyTexture(window_picture_);
    window_picture_ = nullptr;
    window_ = nullptr;
    r_ = nullptr;
    surface_ = nullptr;
}

void SdlRenderer::attach(SDL_Renderer* r, bool canvas, SDL_Surface* surface) {
    detach();
    r_ = r;
    use_canvas_ = canvas;
    surface_ = surface;
    subtract_ = subtract_mode();
    inverse_ = inverse_mode();
    custom_ok_ = has_custom_blends(r_);
    sheets_.assign(static_cast<size_t>(world_.assets().sprite_count()), SheetTex{});
}

bool SdlRenderer::has_custom_blends(SDL_Renderer* r) {
    // Custom blends are a renderer feature: try them on a scratch texture.
    SDL_Texture* probe = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
    const bool ok = probe && SDL_SetTextureBlendMode(probe, subtract_mode()) == 0 && SDL_SetTextureBlendMode(probe, inverse_mode()) == 0;
    if (probe) SDL_DestroyTexture(probe);
    return ok;
}

SDL_FRect SdlRenderer::letterbox(int dw, int dh, int ow, int oh) {
    // The smaller ratio is used so that the whole picture fits. A 1000 x 500 display in a 2000 x
    // 2000 output has ratios 2 and 4, so it is drawn 2000 x 1000 with 500 px bars above and below.
    const double s = std::min(static_cast<double>(ow) / std::max(1, dw), static_cast<double>(oh) / std::max(1, dh));
    const float w = static_cast<float>(dw * s), h = static_cast<float>(dh * s);
    return SDL_FRect{(ow - w) / 2, (oh - h) / 2, w, h};
}

SdlRenderer::SheetTex& SdlRenderer::sheet(eng::SpriteId id) {
    if (static_cast<size_t>(id) >= sheets_.size()) sheets_.resize(static_cast<size_t>(id) + 1);
    SheetTex& st = sheets_[static_cast<size_t>(id)];
    if (st.tried || !r_) return st;
    st.tried = true;
    const eng::Sprite& sp = world_.assets().sprite_at(id);
    const std::string file = picture_override_path(assets_dir_, sp);
    const art::Canvas strip = load_png(file);
    if (const int held = art::frames_in_strip(strip, sp); strip.width() > 0 && held < sp.frames)
        report_short_override(file, held, sp, strip.width(), strip.height());
    const art::Sheet sh = strip.width() > 0 ? art::sheet_from_strip(strip, world_.assets(), sp, &font_)
                                            : art::generate_sheet(world_.assets(), sp, &font_);
    st.frame_w = sh.frame_w, st.frame_h = sh.frame_h, st.cols = sh.cols;
    coverage(sh.pixels, st.opaque, st.empty);
    if (!custom_ok_ && surface_) st.pixels = sh.pixels;  // for the blends drawn by hand
    st.tex = SDL_CreateTexture(r_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, sh.pixels.width(), sh.pixels.height());
    if (st.tex) {
        SDL_UpdateTexture(st.tex, nullptr, sh.pixels.data(), sh.pixels.width() * 4);
        SDL_SetTextureBlendMode(st.tex, SDL_BLENDMODE_BLEND);
    }
    return st;
}

// Building the sheets ahead spares the first draw of each sprite the cost of loading or generating
// it. It needs an attached renderer, as sheet() makes no texture without one.
void SdlRenderer::prepare_all() {
    for (eng::SpriteId i = 0; i < world_.assets().sprite_count(); ++i) sheet(i);
}

SDL_BlendMode SdlRenderer::mode_for(eng::Blend b) const {
    switch (b) {
        case eng::Blend::additive: return SDL_BLENDMODE_ADD;
        // Where the renderer has no custom blends: a darkening and a plain blend stand in.
        case eng::Blend::subtractive: return custom_ok_ ? subtract_ : SDL_BLENDMODE_MOD;
        case eng::Blend::inverse_destination: return custom_ok_ ? inverse_ : SDL_BLENDMODE_BLEND;
        case eng::Blend::normal: break;
    }
    return SDL_BLENDMODE_BLEND;
}

void SdlRenderer::apply_blend(SDL_Texture* t) { SDL_SetTextureBlendMode(t, mode_for(blend_)); }

void SdlRenderer::begin_frame(const eng::FrameSetup& fs) {
    if (!r_) return;
    fs_ = fs;
    // The canvas is kept between frames and made anew only when the display size changes.
    if (use_canvas_ && (!canvas_ || canvas_w_ != fs.display_w || canvas_h_ != fs.display_h)) {
        if (canvas_) SDL_DestroyTexture(canvas_);
        canvas_ = SDL_CreateTexture(r_, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_TARGET, fs.display_w, fs.display_h);
        canvas_w_ = fs.display_w, canvas_h_ = fs.display_h;
    }
    if (use_canvas_ && canvas_) SDL_SetRenderTarget(r_, canvas_);
    int bg = 0;
    // Outside any room the background stays 0, which is black.
    if (world_.current_room() != eng::kNone) bg = world_.room_def(world_.current_room()).background;
    const SDL_Color c = color_of(bg, 1);
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r_, c.r, c.g, c.b, 255);
    SDL_RenderClear(r_);
    ox_ = fs.view_x, oy_ = fs.view_y;
    // Display pixels per view unit: a display 1000 wide over a view 500 wide gives 2. A view
    // without size falls back to 1, which avoids a division by zero.
    sx_ = fs.view_w > 0 ? fs.display_w / fs.view_w : 1;
    sy_ = fs.view_h > 0 ? fs.display_h / fs.view_h : 1;
    blend_ = eng::Blend::normal;
}

// From here on positions count in display pixels, unaffected by where the view is or how large it
// is.
void SdlRenderer::begin_gui() { ox_ = oy_ = 0, sx_ = sy_ = 1; }

void SdlRenderer::end_frame() {
    if (!r_) return;
    if (capture_) {
        if (captured_) SDL_FreeSurface(captured_);
        captured_ = SDL_CreateRGBSurfaceWithFormat(0, fs_.display_w, fs_.display_h, 32, SDL_PIXELFORMAT_RGBA32);
        if (captured_) SDL_RenderReadPixels(r_, nullptr, SDL_PIXELFORMAT_RGBA32, captured_->pixels, captured_->pitch);
        capture_ = false;
    }
    if (use_canvas_ && canvas_) {
        SDL_SetRenderTarget(r_, nullptr);
        SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
        SDL_RenderClear(r_);
        int ow = 0, oh = 0;
        SDL_GetRendererOutputSize(r_, &ow, &oh);
        const SDL_FRect dst = letterbox(fs_.display_w, fs_.display_h, ow, oh);
        SDL_SetTextureBlendMode(canvas_, SDL_BLENDMODE_NONE);
        SDL_RenderCopyF(r_, canvas_, nullptr, &dst);
        SDL_RenderPresent(r_);
    } else {
        SDL_RenderFlush(r_);
        if (window_ && surface_) show_in_window();
    }
}

std::string SdlRenderer::save_capture(const std::string& path) const {
    if (!captured_) return "no picture was drawn for " + path;
    std::string png;
    if (!encode_png(captured_, png)) return path + ": cannot be written (" + IMG_GetError() + ")";
    return eng::write_file(path, png);
}

void SdlRenderer::set_blend(eng::Blend b) { blend_ = b; }

void SdlRenderer::sprite(const eng::SpriteDraw& d) {
    if (!r_ || d.sprite < 0 || d.sprite >= world_.assets().sprite_count()) return;
    const eng::Sprite& sp = world_.assets().sprite_at(d.sprite);
    SheetTex& st = sheet(d.sprite);
    if (!st.tex) return;
    if (st.empty && clear_is_nothing()) return;
    const int fx = (d.frame % st.cols) * st.frame_w, fy = (d.frame / st.cols) * st.frame_h;
    const double axs = std::abs(d.xscale), ays = std::abs(d.yscale);
    SDL_Rect src;
    SDL_FRect dst;
    SDL_FPoint centre{0, 0};
    if (d.part) {
        // Clip the part to the frame; the top-left of what remains goes to (x, y).
        const double l = std::clamp(d.part_left, 0.0, static_cast<double>(sp.width));
        const double t = std::clamp(d.part_top, 0.0, static_cast<double>(sp.height));
        const double r = std::clamp(d.part_left + d.part_width, 0.0, static_cast<double>(sp.width));
        const double b = std::clamp(d.part_top + d.part_height, 0.0, static_cast<double>(sp.height));
        if (r - l < 0.5 || b - t < 0.5) return;
        src = SDL_Rect{fx + static_cast<int>(l), fy + static_cast<int>(t), static_cast<int>(std::lround(r - l)),
                       static_cast<int>(std::lround(b - t))};
        const double w = (r - l) * axs, h = (b - t) * ays;
        const double x = d.xscale < 0 ? d.x - w : d.x, y = d.yscale < 0 ? d.y - h : d.y;
        dst = SDL_FRect{static_cast<float>(tx(x)), static_cast<float>(ty(y)), static_cast<float>(w * sx_), static_cast<float>(h * sy_)};
    } else {
        src = SDL_Rect{fx, fy, sp.width, sp.height};
        const double ox = d.xscale < 0 ? sp.width - sp.origin_x : sp.origin_x;
        const double oy = d.yscale < 0 ? sp.height - sp.origin_y : sp.origin_y;
        centre = SDL_FPoint{static_cast<float>(ox * axs * sx_), static_cast<float>(oy * ays * sy_)};
        dst = SDL_FRect{static_cast<float>(tx(d.x) - centre.x), static_cast<float>(ty(d.y) - centre.y),
                        static_cast<float>(sp.width * axs * sx_), static_cast<float>(sp.height * ays * sy_)};
    }
    if (dst.w <= 0 || dst.h <= 0) return;
    const SDL_Color c = color_of(d.color, d.alpha);
    const int flip = (d.xscale < 0 ? SDL_FLIP_HORIZONTAL : 0) | (d.yscale < 0 ? SDL_FLIP_VERTICAL : 0);
    if (exact_blend()) {
        exact_sprite(st, src, dst, d.part ? 0 : -d.angle, centre, flip, c);
        return;
    }
    SDL_SetTextureColorMod(st.tex, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(st.tex, c.a);
    // An opaque picture drawn plainly replaces what is under it: a copy, cheaper than a
    // blend (a stage backdrop covers the whole view every frame).
    if (st.opaque && blend_ == eng::Blend::normal && c.a == 255) SDL_SetTextureBlendMode(st.tex, SDL_BLENDMODE_NONE);
    else apply_blend(st.tex);
    if (!d.part && d.angle != 0)
        SDL_RenderCopyExF(r_, st.tex, &src, &dst, -d.angle, &centre, static_cast<SDL_RendererFlip>(flip));
    else
        SDL_RenderCopyExF(r_, st.tex, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
}

void SdlRenderer::rect(double x1, double y1, double x2, double y2, int color, double alpha) {
    if (!r_) return;
    const double l = tx(std::min(x1, x2)), t = ty(std::min(y1, y2));
    const double r = tx(std::max(x1, x2)), b = ty(std::max(y1, y2));
    const SDL_FRect fr{static_cast<float>(l), static_cast<float>(t), static_cast<float>(r - l), static_cast<float>(b - t)};
    if (fr.w <= 0 || fr.h <= 0) return;
    if (exact_blend()) {
        exact_rect(fr, color, alpha);
        return;
    }
    const SDL_Color c = color_of(color, alpha);
    if (c.a == 0 && clear_is_nothing()) return;  // the fighters' full-room tint, at rest
    SDL_SetRenderDrawBlendMode(r_, mode_for(blend_));
    SDL_SetRenderDrawColor(r_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(r_, &fr);
}

// Subtractive and inverse-destination rectangles done by hand on a software surface.
void SdlRenderer::exact_rect(const SDL_FRect& fr, int color, double alpha) {
    SDL_RenderFlush(r_);
    const SDL_Color c = color_of(color, alpha);
    const int x1 = std::max(0, static_cast<int>(std::lround(fr.x))), y1 = std::max(0, static_cast<int>(std::lround(fr.y)));
    const int x2 = std::min(surface_->w, static_cast<int>(std::lround(fr.x + fr.w)));
    const int y2 = std::min(surface_->h, static_cast<int>(std::lround(fr.y + fr.h)));
    SDL_LockSurface(surface_);
    const SDL_PixelFormat* f = surface_->format;
    for (int y = y1; y < y2; ++y) {
        Uint32* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface_->pixels) + y * surface_->pitch);
        for (int x = x1; x < x2; ++x) {
            Uint8 r, g, b, a;
            SDL_GetRGBA(row[x], f, &r, &g, &b, &a);
            row[x] = SDL_MapRGBA(f, blend_channel(blend_, r, c.r, c.a), blend_channel(blend_, g, c.g, c.a),
                                 blend_channel(blend_, b, c.b, c.a), a);
        }
    }
    SDL_UnlockSurface(surface_);
}

// A sprite in a blend done by hand on a software surface, placed as SDL places a copy: the
// source rectangle stretched over `dst`, flipped, then turned clockwise by `angle` degrees
// about `centre` (relative to dst's corner). Each pixel whose centre falls inside takes
// the nearest texel; a texel's alpha (times the draw's) weights it, so where the sprite is
// transparent the picture stays as it was.
void SdlRenderer::exact_sprite(const SheetTex& st, const SDL_Rect& src, const SDL_FRect& dst, double angle, SDL_FPoint centre,
                               int flip, SDL_Color c) {
    if (st.pixels.width() == 0) return;
    SDL_RenderFlush(r_);
    const double cx = dst.x + centre.x, cy = dst.y + centre.y;
    const double rad = eng::deg2rad(angle), ca = std::cos(rad), sa = std::sin(rad);
    // The turned rectangle's bounds on the surface.
    double x1 = 1e18, y1 = 1e18, x2 = -1e18, y2 = -1e18;
    for (const double px : {static_cast<double>(dst.x), static_cast<double>(dst.x) + dst.w})
        for (const double py : {static_cast<double>(dst.y), static_cast<double>(dst.y) + dst.h}) {
            const double qx = cx + (px - cx) * ca - (py - cy) * sa, qy = cy + (px - cx) * sa + (py - cy) * ca;
            x1 = std::min(x1, qx), y1 = std::min(y1, qy), x2 = std::max(x2, qx), y2 = std::max(y2, qy);
        }
    const int left = std::max(0, static_cast<int>(std::floor(x1))), top = std::max(0, static_cast<int>(std::floor(y1)));
    const int right = std::min(surface_->w, static_cast<int>(std::ceil(x2))), bottom = std::min(surface_->h, static_cast<int>(std::ceil(y2)));
    const double kx = src.w / static_cast<double>(dst.w), ky = src.h / static_cast<double>(dst.h);
    SDL_LockSurface(surface_);
    const SDL_PixelFormat* f = surface_->format;
    for (int y = top; y < bottom; ++y) {
        Uint32* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface_->pixels) + y * surface_->pitch);
        for (int x = left; x < right; ++x) {
            // The pixel's centre turned back into the unturned rectangle.
            const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
            const double u = cx + dx * ca + dy * sa - dst.x, v = cy - dx * sa + dy * ca - dst.y;
            if (u < 0 || v < 0 || u >= dst.w || v >= dst.h) continue;
            int tx = std::min(src.w - 1, static_cast<int>(u * kx)), ty = std::min(src.h - 1, static_cast<int>(v * ky));
            if (flip & SDL_FLIP_HORIZONTAL) tx = src.w - 1 - tx;
            if (flip & SDL_FLIP_VERTICAL) ty = src.h - 1 - ty;
            const art::Color t = st.pixels.at(src.x + tx, src.y + ty);
            const Uint8 alpha = static_cast<Uint8>(t.a * c.a / 255);
            if (alpha == 0 && blend_ == eng::Blend::subtractive) continue;
            Uint8 r, g, b, a;
            SDL_GetRGBA(row[x], f, &r, &g, &b, &a);
            row[x] = SDL_MapRGBA(f, blend_channel(blend_, r, static_cast<Uint8>(t.r * c.r / 255), alpha),
                                 blend_channel(blend_, g, static_cast<Uint8>(t.g * c.g / 255), alpha),
                                 blend_channel(blend_, b, static_cast<Uint8>(t.b * c.b / 255), alpha), a);
        }
    }
    SDL_UnlockSurface(surface_);
}

// The surface's picture, letterboxed into the window.
void SdlRenderer::show_in_window() {
    if (!window_picture_) {
        window_picture_ = SDL_CreateTexture(window_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, surface_->w, surface_->h);
        if (!window_picture_) return;
        SDL_SetTextureBlendMode(window_picture_, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(window_picture_, SDL_ScaleModeLinear);  // smooth where the window is not the display's size
    }
    SDL_UpdateTexture(window_picture_, nullptr, surface_->pixels, surface_->pitch);
    SDL_SetRenderDrawColor(window_, 0, 0, 0, 255);
    SDL_RenderClear(window_);
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(window_, &ow, &oh);
    const SDL_FRect dst = letterbox(surface_->w, surface_->h, ow, oh);
    SDL_RenderCopyF(window_, window_picture_, nullptr, &dst);
    SDL_RenderPresent(window_);
}

SDL_Texture* SdlRenderer::text_texture(const std::string& s, int& w, int& h) {
    auto it = text_index_.find(s);
    if (it != text_index_.end()) {
        // Moving the entry to the front marks it as the most recently used. Splicing keeps list
        // iterators valid, so text_index_ needs no update.
        texts_.splice(texts_.begin(), texts_, it->second);
        w = it->second->w, h = it->second->h;
        return it->second->tex;
    }
    if (!font_.main()) return nullptr;
    // Rendered in white so that text() can tint the texture to any colour, which lets the string
    // alone serve as the cache key.
    SDL_Surface* surf = TTF_RenderUTF8_Blended(font_.main(), s.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surf) return nullptr;
    SDL_Texture* tex = SDL_CreateTextureFromSurface(r_, surf);
    w = surf->w, h = surf->h;
    SDL_FreeSurface(surf);
    if (!tex) return nullptr;
    texts_.push_front(TextTex{s, tex, w, h});
    text_index_[s] = texts_.begin();
    // The back of the list is the entry unused for longest. Its index key is erased before the
    // entry is popped, because the key is read from that entry. The new texture is at the front
    // and is not the one dropped.
    if (texts_.size() > kTextCacheSize) {
        SDL_DestroyTexture(texts_.back().tex);
        text_index_.erase(texts_.back().s);
        texts_.pop_back();
    }
    return tex;
}

void SdlRenderer::text(double x, double y, const std::string& s, int color, double alpha, int halign) {
    if (!r_ || s.empty()) return;
    int w = 0, h = 0;
    SDL_Texture* tex = text_texture(s, w, h);
    if (!tex) return;
    // With text 50 wide at x = 100, halign 1 centres it from 75, 2 ends it at 100 by starting at
    // 50, and other values start it at 100.
    const double left = halign == 1 ? x - w / 2.0 : halign == 2 ? x - w : x;
    const SDL_FRect dst{static_cast<float>(tx(left)), static_cast<float>(ty(y)), static_cast<float>(w * sx_),
                        static_cast<float>(h * sy_)};
    const SDL_Color c = color_of(color, alpha);
    SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(tex, c.a);
    apply_blend(tex);
    SDL_RenderCopyF(r_, tex, nullptr, &dst);
}

}  // namespace platform
