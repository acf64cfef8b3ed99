#pragma once
// The camera of a stage room: the point that view 0 follows.
//
// Each step it stands midway between the two fighters, at the player fighter's height.
// While either fighter charges chakra or a special asks for it (`cam_shake`), the shake
// amplitude (global `factor`) rises by `incr` per step up to `shake`; otherwise it falls
// by `incr` to 0. While it is above 0 the view's width and height jitter at random by up
// to `factor` px around their plain size, so the stage picture zooms in and out.
#include "engine/instance.h"
#include "match/fighters.h"

namespace game {

class Camera : public eng::Instance {
public:
    void on_create() override;
    void on_step() override;

private:
    void follow_fighters(const Fighter* player, const Fighter* enemy);
    static bool asks_for_shake(const Fighter* f);
    void update_shake(bool shaking);
    void jitter_view();
    FighterParents parents_;
};

}  // namespace game
