#pragma once
// A small screen for picture tests: a surface that the game's SDL renderer draws through
// SDL's software renderer, with its pixels read back.
#include <SDL.h>

#include <memory>
#include <string>

#include "engine/world.h"
#include "platform/sdl/font.h"
#include "platform/sdl/sdl_renderer.h"

namespace testing_support {

class SoftwareScreen {
public:
    // A w x h RGBA surface drawn for the world, override pictures read from dir.
    SoftwareScreen(eng::World& w, platform::GameFont& font, const std::string& dir, int width, int height)
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)),
          soft_(SDL_CreateSoftwareRenderer(surface_)),
          renderer_(std::make_unique<platform::SdlRenderer>(w, font, dir)) {
        renderer_->attach(soft_, false, surface_);
    }
    ~SoftwareScreen() {
        renderer_.reset();
        SDL_DestroyRenderer(soft_);
        SDL_FreeSurface(surface_);
    }
    SoftwareScreen(const SoftwareScreen&) = delete;
    SoftwareScreen& operator=(const SoftwareScreen&) = delete;

    platform::SdlRenderer& renderer() { return *renderer_; }
    // The pixel at (x, y) once everything drawn so far has reached the surface.
    SDL_Color pixel(int x, int y) {
        SDL_RenderFlush(soft_);
        const auto* p = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4;
        return SDL_Color{p[0], p[1], p[2], p[3]};
    }

private:
    SDL_Surface* surface_;
    SDL_Renderer* soft_;
    std::unique_ptr<platform::SdlRenderer> renderer_;
};

}  // namespace testing_support
