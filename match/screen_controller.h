#pragma once
// The screen controller: window, display globals, the stage view and the interstitial cycle.
//
// One instance exists from the first room to the end of the game; it is carried across
// every room change and never frozen by the pause. At start-up it fixes the window and the
// display globals (and on Android starts the ads extension and asks for an interstitial).
// At each room start it notes whether the room is a stage room; in stage rooms its Step
// sizes view 0 to the settings' stage height and that times the aspect ratio wide,
// centred on the camera. On Android it asks every step for a new interstitial whenever
// none is ready and none is being loaded.
#include "engine/instance.h"

namespace game {

class ScreenController : public eng::Instance {
public:
    double game_view = 0;  // 1 while the current room is a stage room

    void on_create() override;
    void on_room_start() override;
    void on_step() override;
    void on_async(const eng::AsyncMap& answer) override;

private:
    void size_stage_view();
    void keep_interstitial_loaded();
    eng::TypeId camera_type_ = eng::kNone;
};

}  // namespace game
