#pragma once
// The game's picture through an SDL_Renderer: sprites from the generated (or overriding)
// sheets, rectangles, text, and the four blend modes.
//
// The room layer maps the view rectangle onto the display; the GUI layer is in display
// pixels. The caller owns the SDL_Renderer and says where the picture goes: a window
// renderer draws into a display-sized canvas texture that is letterboxed into the window,
// a software renderer draws straight onto its surface. Sprite sheets are made on first use.
#include <SDL.h>

#include <list>
#include <string>
#include <unordered_map>
#include <vector>

#include "art/generate.h"
#include "engine/platform.h"
#include "platform/sdl/font.h"

namespace eng {
class World;
}

namespace platform {

class SdlRenderer : public eng::Renderer {
public:
    SdlRenderer(eng::World& world, GameFont& font, std::string assets_dir);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Draws with this renderer. With `canvas` the picture is made in a texture of the
    // display size and shown letterboxed; without it the renderer's own target is the
    // picture (a software renderer's surface, which `surface` names for exact blends).
    void attach(SDL_Renderer* r, bool canvas, SDL_Surface* surface = nullptr);
    void detach();
    // Each finished picture on the attached surface is also shown letterboxed through
    // `window` (a window renderer that cannot make the custom blends draws this way, so
    // that the window shows what the headless runner draws).
    void show_in(SDL_Renderer* window) { window_ = window; }
    // Whether a renderer can make the subtractive and inverse-destination blends itself.
    static bool has_custom_blends(SDL_Renderer* r);

    // --- eng::Renderer
    void begin_frame(const eng::FrameSetup& fs) override;
    void begin_gui() override;
    void end_frame() override;
    void set_blend(eng::Blend b) override;
    void sprite(const eng::SpriteDraw& d) override;
    void rect(double x1, double y1, double x2, double y2, int color, double alpha) override;
    void text(double x, double y, const std::string& s, int color, double alpha, int halign) override;
    double text_width(const std::string& s) override { return font_.width(s); }
    bool wants_pictures() const override { return wanted_; }

    void set_wanted(bool on) { wanted_ = on; }
    // The next end_frame() keeps a copy of the picture for a screenshot.
    void capture_next(bool on) { capture_ = on; }
    // Writes the last captured picture as PNG; "" or a one-line problem.
    std::string save_capture(const std::string& path) const;
    // Where the display picture sits in a window of the given size (letterboxed).
    static SDL_FRect letterbox(int display_w, int display_h, int out_w, int out_h);
    bool custom_blends() const { return custom_ok_; }
    // Makes the sheet of every sprite now (start-up measurements and benchmarks).
    void prepare_all();

private:
    struct SheetTex {
        SDL_Texture* tex = nullptr;
        int frame_w = 1, frame_h = 1, cols = 1;
        bool opaque = false;  // every pixel of the sheet is fully opaque
        bool empty = false;   // no pixel of the sheet shows
        bool tried = false;   // made once; a texture the renderer refused is not made again
        art::Canvas pixels;   // the sheet itself, kept where sprites are blended by hand
    };
    SheetTex& sheet(eng::SpriteId id);
    SDL_Texture* text_texture(const std::string& s, int& w, int& h);
    SDL_BlendMode mode_for(eng::Blend b) const;
    // In the normal and additive blends a fully transparent source leaves the picture as it
    // was, so it need not be drawn (the others may darken or invert whatever the alpha).
    bool clear_is_nothing() const { return blend_ == eng::Blend::normal || blend_ == eng::Blend::additive; }
    void apply_blend(SDL_Texture* t);
    // Whether the blend is drawn by hand on the surface (the renderer cannot make it).
    bool exact_blend() const {
        return !custom_ok_ && surface_ && (blend_ == eng::Blend::subtractive || blend_ == eng::Blend::inverse_destination);
    }
    void exact_rect(const SDL_FRect& r, int color, double alpha);
    void exact_sprite(const SheetTex& st, const SDL_Rect& src, const SDL_FRect& dst, double angle, SDL_FPoint centre,
                      int flip, SDL_Color c);
    void show_in_window();
    double tx(double x) const { return (x - ox_) * sx_; }
    double ty(double y) const { return (y - oy_) * sy_; }

    eng::World& world_;
    GameFont& font_;
    std::string assets_dir_;
    SDL_Renderer* r_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Texture* canvas_ = nullptr;
    SDL_Renderer* window_ = nullptr;        // where a surface picture is shown, if anywhere
    SDL_Texture* window_picture_ = nullptr;  // the surface's picture in the window renderer
    bool use_canvas_ = false;
    int canvas_w_ = 0, canvas_h_ = 0;
    bool custom_ok_ = false;
    SDL_BlendMode subtract_ = SDL_BLENDMODE_INVALID, inverse_ = SDL_BLENDMODE_INVALID;
    eng::Blend blend_ = eng::Blend::normal;
    bool wanted_ = true, capture_ = false;
    SDL_Surface* captured_ = nullptr;
    eng::FrameSetup fs_;
    double ox_ = 0, oy_ = 0, sx_ = 1, sy_ = 1;
    std::vector<SheetTex> sheets_;
    // Text textures, most recently used first, by string.
    struct TextTex {
        std::string s;
        SDL_Texture* tex;
        int w, h;
    };
    std::list<TextTex> texts_;
    std::unordered_map<std::string, std::list<TextTex>::iterator> text_index_;
};

}  // namespace platform
