// The game in a window: SDL2 video, audio, keyboard, mouse and touch, paced at the step rate.
#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <string>
#include <thread>

#include "engine/world.h"
#include "platform/backends.h"
#include "platform/sdl/audio.h"
#include "platform/sdl/font.h"
#include "platform/sdl/input_map.h"
#include "platform/sdl/pacer.h"
#include "platform/sdl/sdl_renderer.h"

namespace platform {

// Runs one world in a window: open() hands the world its renderer and audio sink, pump() turns SDL
// events into queued game input until a quit, and pace() sleeps away what is left of a step. Mouse
// and fingers share one path that undoes the letterboxing, so the game receives display pixels
// whatever the window size. The world is given plain pointers to objects owned here and is used
// again on destruction, so it must outlive the backend.
int font_size(const eng::Assets& a) {
    for (const auto& f : a.fonts())
        if (f.name == "fnt_tavrin") return f.size;
    return 16;
}

namespace {

// The steady clock never jumps when the system time is changed, so the pacing is undisturbed.
double seconds_now() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

class WindowBackend : public eng::Backend {
public:
    explicit WindowBackend(const Config& c) : config_(c), pacer_(c.steps_per_second) {}
    ~WindowBackend() override {
        if (world_) world_->sound().set_sink(nullptr), world_->draw().set_renderer(nullptr);
        renderer_.reset();
        audio_.reset();
        if (soft_) SDL_DestroyRenderer(soft_);
        if (surface_) SDL_FreeSurface(surface_);
        if (sdl_renderer_) SDL_DestroyRenderer(sdl_renderer_);
        if (window_) SDL_DestroyWindow(window_);
        if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }

    // `why`, when given, says what SDL found in place of a display.
    static std::string no_display(const std::string& why) {
        return "there is no display to open a window on" + (why.empty() ? "" : " (" + why + ")") +
               ": run with --headless, or in a virtual display with xvfb-run";
    }

    // The video drivers SDL may try, as its comma-separated list, when the user names none:
    // those that can show a window here. The offscreen and dummy drivers show nothing, and
    // without a Wayland display SDL's Wayland probe only prints a complaint of its own
    // before falling through. "none" when no driver is left; "" when the user chose.
    static std::string drivers_that_show() {
        if (SDL_getenv("SDL_VIDEODRIVER")) return "";
        const bool wayland = SDL_getenv("WAYLAND_DISPLAY") || SDL_getenv("XDG_RUNTIME_DIR");
        std::string list;
        for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
            const std::string d = SDL_GetVideoDriver(i);
            if (d == "offscreen" || d == "dummy" || (d == "wayland" && !wayland)) continue;
            list += (list.empty() ? "" : ",") + d;
        }
        return list.empty() ? "none" : list;
    }

    std::string open(eng::World& w) override {
        world_ = &w;
        // Touches are read as touches; the mouse is touch 0 on its own.
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        const std::string drivers = drivers_that_show();
        if (drivers == "none") return no_display("");
        if (!drivers.empty()) SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
            return drivers.empty() ? std::string("no window can be opened: ") + SDL_GetError() : no_display(SDL_GetError());
        video_ = true;
        // Without a display SDL falls back to drivers that show nothing; a window no one
        // can see would run for ever.
        const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
        if (driver == "offscreen" || driver == "dummy") return no_display("SDL video driver '" + driver + "'");
        window_ = SDL_CreateWindow("Fighter", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, config_.window_w, config_.window_h,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window_) return std::string("no window can be opened: ") + SDL_GetError();
        sdl_renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
        if (!sdl_renderer_) sdl_renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
        if (!sdl_renderer_) return std::string("no renderer for the window: ") + SDL_GetError();
        SDL_DisableScreenSaver();

        if (auto e = font_.open(config_.font_file, font_size(w.assets())); !e.empty()) return e;
        renderer_ = std::make_unique<SdlRenderer>(w, font_, config_.assets_dir);
        if (SdlRenderer::has_custom_blends(sdl_renderer_)) {
            SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");  // smooth scaling for the textures made from here on
            renderer_->attach(sdl_renderer_, true);
        } else {
            // The window's renderer cannot make every blend: the picture is drawn by SDL's
            // software renderer, as in the headless runner, and each frame shown in the window.
            surface_ = SDL_CreateRGBSurfaceWithFormat(0, config_.window_w, config_.window_h, 32, SDL_PIXELFORMAT_RGBA32);
            if (surface_) soft_ = SDL_CreateSoftwareRenderer(surface_);
            if (!soft_) return std::string("no picture can be drawn for the window: ") + SDL_GetError();
            renderer_->attach(soft_, false, surface_);
            renderer_->show_in(sdl_renderer_);
        }
        w.draw().set_renderer(renderer_.get());

        audio_ = std::make_unique<SdlAudio>(w.assets(), config_.assets_dir, config_.steps_per_second);
        audio_->open();
        w.sound().set_sink(audio_.get());

        w.set_display(config_.window_w, config_.window_h);
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window_, &ww, &wh);
        w.set_window_size(ww, wh);
        return "";
    }

    bool pump(eng::World& w) override {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
                case SDL_QUIT: return false;
                case SDL_WINDOWEVENT:
                    if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) w.set_window_size(e.window.data1, e.window.data2);
                    break;
                case SDL_KEYDOWN:
                case SDL_KEYUP: {
                    if (e.key.repeat) break;
                    const int code = key_code(e.key.keysym.sym);
                    if (code >= 0)
                        w.input().queue({e.type == SDL_KEYDOWN ? eng::InputEvent::key_down : eng::InputEvent::key_up, code});
                    break;
                }
                case SDL_MOUSEBUTTONDOWN:
                case SDL_MOUSEBUTTONUP:
                    if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                    queue_touch(w, e.type == SDL_MOUSEBUTTONDOWN ? eng::InputEvent::touch_down : eng::InputEvent::touch_up, 0,
                                e.button.x, e.button.y, false);
                    break;
                case SDL_MOUSEMOTION:
                    // The mouse is a touch only while its left button is down.
                    if (e.motion.which == SDL_TOUCH_MOUSEID || !(e.motion.state & SDL_BUTTON_LMASK)) break;
                    queue_touch(w, eng::InputEvent::touch_move, 0, e.motion.x, e.motion.y, false);
                    break;
                case SDL_FINGERDOWN:
                case SDL_FINGERMOTION:
                case SDL_FINGERUP: {
                    const int id = e.type == SDL_FINGERDOWN ? fingers_.down(e.tfinger.fingerId)
                                   : e.type == SDL_FINGERUP ? fingers_.up(e.tfinger.fingerId)
                                                            : fingers_.find(e.tfinger.fingerId);
                    if (id < 0) break;
                    const auto kind = e.type == SDL_FINGERDOWN ? eng::InputEvent::touch_down
                                      : e.type == SDL_FINGERUP ? eng::InputEvent::touch_up
                                                               : eng::InputEvent::touch_move;
                    queue_touch(w, kind, id, e.tfinger.x, e.tfinger.y, true);
                    break;
                }
                default: break;
            }
        }
        return true;
    }

    void pace() override {
        const double delay = pacer_.wait(seconds_now());
        if (delay > 0) std::this_thread::sleep_for(std::chrono::duration<double>(delay));
    }

    void want_picture(bool on) override {
        if (renderer_) renderer_->capture_next(on);
    }

    std::string screenshot(const std::string& path) override {
        if (!renderer_) return "no picture was drawn for " + path;
        return renderer_->save_capture(path);
    }

private:
    // Window position (or a finger's 0..1 position) to display pixels through the letterbox.
    void queue_touch(eng::World& w, eng::InputEvent::Kind kind, int id, double x, double y, bool normalised) {
        // Read in window units, which mouse events also use; on a high-DPI screen the pixel size
        // can differ.
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window_, &ww, &wh);
        if (normalised) x *= ww, y *= wh;
        const SDL_FRect box = SdlRenderer::letterbox(w.display_w(), w.display_h(), ww, wh);
        eng::InputEvent ev{kind, id};
        // With a 640 wide display shown 960 wide from x 160, a click at 640 gives 480 * 640 / 960
        // = 320. Nothing is clamped: a click on the bar at 100 gives -40. An empty box passes the
        // position through instead of dividing by zero.
        ev.x = box.w > 0 ? (x - box.x) * w.display_w() / box.w : x;
        ev.y = box.h > 0 ? (y - box.y) * w.display_h() / box.h : y;
        w.input().queue(ev);
    }

    Config config_;
    Pacer pacer_;
    eng::World* world_ = nullptr;
    bool video_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdl_renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // the picture, where the window's renderer draws through software
    SDL_Renderer* soft_ = nullptr;
    GameFont font_;
    std::unique_ptr<SdlRenderer> renderer_;
    std::unique_ptr<SdlAudio> audio_;
    TouchSlots fingers_;
};

}  // namespace

std::unique_ptr<eng::Backend> make_window_backend(const Config& c) { return std::make_unique<WindowBackend>(c); }

}  // namespace platform
