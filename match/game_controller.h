#pragma once
// The match controller: runs one fight in a stage room.
//
// It makes the two fighters from the menus' choices, starts both intros 15 steps after
// its creation, gives both control once both intros have ended, decides the knock-out in
// every End Step (victory, defeat, no control, an interstitial when one is ready), dims
// the room while a special runs, and returns to character select 80 drawn frames after a
// fighter has won.
#include "engine/instance.h"

namespace eng {
class World;
}

namespace game {

class GameController : public eng::Instance {
public:
    static constexpr int kIntroTimer = 0;  // starts both intros

    double next_room = 0;  // drawn frames counted since a fighter won

    void on_create() override;
    void on_timer(int index) override;
    void on_step() override;
    void on_end_step() override;
    void on_draw() override;
    void write_fields(eng::JsonWriter& j) const override;
};

// Player and computer fighters are created here.
inline constexpr double kPlayerStartX = 260, kEnemyStartX = 460, kFighterStartY = 433;
// Drawn frames from the victory to character select.
inline constexpr double kReturnFrames = 80;

void install_game_controller(eng::World& w);

}  // namespace game
