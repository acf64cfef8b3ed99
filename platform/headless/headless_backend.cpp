// The game with no window and no audio device. Steps run as fast as they can; the picture
// of a step is drawn (by SDL's software renderer onto a surface) only when a screenshot of
// it was asked for. Text is measured with the same font as in the window.
#include <SDL.h>

#include "engine/world.h"
#include "platform/backends.h"
#include "platform/sdl/font.h"
#include "platform/sdl/sdl_renderer.h"

namespace platform {

int font_size(const eng::Assets& a);

namespace {

class HeadlessBackend : public eng::Backend {
public:
    explicit HeadlessBackend(const Config& c) : config_(c) {}
    ~HeadlessBackend() override {
        if (world_) world_->draw().set_renderer(nullptr);
        renderer_.reset();
        if (soft_) SDL_DestroyRenderer(soft_);
        if (surface_) SDL_FreeSurface(surface_);
    }

    std::string open(eng::World& w) override {
        world_ = &w;
        if (auto e = font_.open(config_.font_file, font_size(w.assets())); !e.empty()) return e;
        renderer_ = std::make_unique<SdlRenderer>(w, font_, config_.assets_dir);
        renderer_->set_wanted(false);
        w.draw().set_renderer(renderer_.get());
        w.set_display(config_.window_w, config_.window_h);
        w.set_window_size(config_.window_w, config_.window_h);
        return "";
    }

    bool pump(eng::World&) override { return true; }

    void want_picture(bool on) override {
        if (on && !soft_) {
            // The picture surface is made for the first screenshot only.
            surface_ = SDL_CreateRGBSurfaceWithFormat(0, world_->display_w(), world_->display_h(), 32, SDL_PIXELFORMAT_RGBA32);
            if (surface_) soft_ = SDL_CreateSoftwareRenderer(surface_);
            if (soft_) renderer_->attach(soft_, false, surface_);
        }
        renderer_->set_wanted(on && soft_);
        renderer_->capture_next(on && soft_);
    }

    std::string screenshot(const std::string& path) override {
        if (!soft_) return std::string("no picture can be drawn: ") + SDL_GetError();
        return renderer_->save_capture(path);
    }

private:
    Config config_;
    eng::World* world_ = nullptr;
    GameFont font_;
    std::unique_ptr<SdlRenderer> renderer_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* soft_ = nullptr;
};

}  // namespace

std::unique_ptr<eng::Backend> make_headless_backend(const Config& c) { return std::make_unique<HeadlessBackend>(c); }

}  // namespace platform
