#pragma once
// The three-hit ground combo: the swing that the attack functions start and the combo
// block that plays the hit and makes its hitbox. Fighters and clones share both.
#include <array>
#include <string>

#include "core/anim.h"
#include "core/character.h"
#include "core/combat/hitbox.h"
#include "engine/num.h"
#include "engine/world.h"

namespace game {

class Fighter;

// A combo hit is ready for the next press after its duration over this divisor: the
// computer side (and a clone) presses sooner than the player.
inline constexpr double kPlayerReadyDivisor = 2;
inline constexpr double kComputerReadyDivisor = 1.8;

// Starts the next combo hit of a fighter: can_att 0, block 0, depth -7, combo + 1,
// xspeed 0; the combo-reset timer = the hit's duration, the attack-ready timer = the
// duration / `ready_divisor` (one of the two above); the hit's sounds, or only
// snd_special on hit 1 while a special's start flag is set.
void start_swing(Fighter& f, const std::array<double, 3>& durations, double ready_divisor);

// The player side's attack function of every character: a press of the attack key, on
// the ground, with control, can_att 1, no stagger and combo below max_combo.
void player_attack(Fighter& f);

// The combo block of anything with the combo fields (a fighter or a clone): while
// `combo` is 1 to 3 play the hit's range and, at its hit frame, make the side's normal
// hitbox ahead with the facing as direction, knock-down power 30/10 when the opponent
// stands at its second stagger, and start the lunge.
template <typename T>
void run_combo_block(T& o, Side side, const std::array<ComboHit, 3>& hits, const eng::Instance* opponent_inst,
                     double opponent_hurt) {
    if (!eng::ge(o.combo, 1) || !eng::le(o.combo, 3)) return;
    const ComboHit& h = hits[static_cast<size_t>(o.combo + 0.5) - 1];
    anim_numbs(o, h.anim);
    bool hit = at_frame(o, h.hit_frame);
    for (double f : h.more_hit_frames) hit = hit || at_frame(o, f);
    if (!hit) return;
    const double facing = o.xscale;
    Hitbox& box = make_hitbox(side, HitKind::normal, o.x + facing * h.ahead, o.y - h.up, facing);
    const bool second_stagger = opponent_inst && eng::eq(opponent_hurt, o.max_combo - 1);
    box.xpawer = second_stagger ? 30 : 0;
    box.ypawer = second_stagger ? 10 : 0;
    o.hitbox = &box;
    o.xspeed = h.lunge * facing;
}

}  // namespace game
