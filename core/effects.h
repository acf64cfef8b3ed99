#pragma once
// The shared effects of both sides: dusts, block spark, smokes, ink splashes, the
// explosion flash, the shadow streaks and the two layers of the charging aura.
//
// Each effect exists once per side (player_smoke / enemy_smoke ...), written once over
// the side. An effect belongs to its side's fighter, reads it through the side's parent
// and ends by itself. The creator only chooses the position.
#include "core/fighter.h"
#include "engine/instance.h"

namespace eng {
class World;
}

namespace game {

// Base of the effects: its side, its fighter and the hand-run animation fields.
class Effect : public eng::Instance {
public:
    explicit Effect(Side s) : side(s) {}
    const Side side;
    double animation_start = 0, animation_final = 0, animation_speed = 0, animation_current = 0;
    // The side's fighter, nullptr while none exists.
    Fighter* fighter() const;
};

// Defines every shared effect type of both sides.
void install_effects(eng::World& w);

}  // namespace game
