#pragma once
// Shared helpers of the match-frame tests: a stage world on a chosen platform with the
// match frame's controllers present, and a renderer that records what is drawn.
#include <string>
#include <vector>

#include "engine/platform.h"
#include "tests/support/game_world.h"

namespace match_test {

// Records every sprite draw, noting whether it was made in the GUI layer.
class RecordingRenderer : public eng::Renderer {
public:
    struct Call {
        eng::SpriteDraw d;
        bool gui;
    };
    std::vector<Call> calls;
    bool in_gui = false;

    void begin_frame(const eng::FrameSetup&) override { calls.clear(), in_gui = false; }
    void begin_gui() override { in_gui = true; }
    void sprite(const eng::SpriteDraw& d) override { calls.push_back({d, in_gui}); }
    bool wants_pictures() const override { return true; }

    std::vector<eng::SpriteDraw> room_draws() const { return pick(false); }
    std::vector<eng::SpriteDraw> gui_draws() const { return pick(true); }

private:
    std::vector<eng::SpriteDraw> pick(bool gui) const {
        std::vector<eng::SpriteDraw> out;
        for (const auto& c : calls)
            if (c.gui == gui) out.push_back(c.d);
        return out;
    }
};

inline testing_support::GameWorld::Setup stage_on(eng::PlatformType p, const std::string& room = "rm_training_field") {
    testing_support::GameWorld::Setup s;
    s.platform = p;
    s.room = room;
    return s;
}

// Makes sure an instance of the type stands in the room (the stage rooms hold one each).
inline eng::Instance* ensure(testing_support::GameWorld& gw, const std::string& type, double x = 0, double y = 0) {
    if (eng::Instance* i = gw.first(type)) return i;
    return gw.w().create(type, x, y);
}

}  // namespace match_test
