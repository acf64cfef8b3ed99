#pragma once
// Drawing one HUD bar: the empty frame of the bar sprite, then the filled frame cut to the
// share value / max. The player's bars empty toward their left end, the computer's toward
// their right end. Both draw at kHudScale with the calling instance's tint and alpha.
#include "engine/instance.h"

namespace game {

// Scale at which the HUD bars and their frames are drawn.
inline constexpr double kHudScale = 0.8;

// Frame 1 of a bar sprite is the empty bar, frame 0 the filled one.
void player_draw_health(const eng::Instance& self, double x, double y, eng::SpriteId bar, double value, double max);
void enemy_draw_health(const eng::Instance& self, double x, double y, eng::SpriteId bar, double value, double max);

}  // namespace game
