#pragma once
// A whole game in a headless world, for scenario tests: the manifest and rooms loaded,
// every type installed, the screen controller made first, a room entered. Steps run with
// the null renderer; keys and touches are queued for the next step.
#include <memory>
#include <string>

#include "core/globals.h"
#include "engine/display.h"
#include "engine/world.h"

namespace testing_support {

class GameWorld {
public:
    struct Setup {
        std::string room = "rm_training_field";
        std::string player = "tavrin", enemy = "tavrin";
        int training = 0;
        uint64_t seed = 1;
        eng::PlatformType platform = eng::PlatformType::windows;
        int display_w = eng::kDisplayW, display_h = eng::kDisplayH;  // the display the platform reports
    };

    GameWorld() : GameWorld(Setup{}) {}
    explicit GameWorld(const Setup& s);

    eng::World& w() { return *world_; }
    game::Globals& g() { return game::G(); }

    void step(int n = 1) {
        for (int i = 0; i < n; ++i) world_->step();
    }
    void key_down(int code) { world_->input().queue({eng::InputEvent::key_down, code}); }
    void key_up(int code) { world_->input().queue({eng::InputEvent::key_up, code}); }
    // Presses and releases a key across two steps (down in the next step, up in the one after).
    void tap_key(int code) {
        key_down(code);
        step();
        key_up(code);
    }
    void touch_down(int id, double x, double y) { world_->input().queue({eng::InputEvent::touch_down, id, x, y}); }
    void touch_move(int id, double x, double y) { world_->input().queue({eng::InputEvent::touch_move, id, x, y}); }
    void touch_up(int id, double x, double y) { world_->input().queue({eng::InputEvent::touch_up, id, x, y}); }

    // The first live instance of a type name, or nullptr.
    eng::Instance* first(const std::string& type) { return world_->first(world_->type(type)); }
    template <typename T>
    T* first_as(const std::string& type) { return static_cast<T*>(first(type)); }
    bool exists(const std::string& type) { return world_->exists(world_->type(type)); }

private:
    std::unique_ptr<eng::World> world_;
    eng::Renderer null_renderer_;
};

// Directory of the game's assets in the source tree.
std::string asset_dir();

}  // namespace testing_support
