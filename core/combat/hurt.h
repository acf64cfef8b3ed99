#pragma once
// What a blow does to the fighter it touches: the special-hit, fall-hit and normal-hit
// handlers, and the two flights.
//
// A hit is always scored with the values of the victim's opposing fighter (damage,
// special_damage, max_combo, impact sounds, facing), also when an effect or a clone made
// the hitbox. A fall hitbox fells and costs nothing, with one exception: a special made of
// fall hitboxes only (its character's move table says which) would otherwise cost nothing
// at all, so its fall hitboxes cost the victim the attacker's special_damage, under the
// special-hit handler's conditions (on the ground, can_hurt 1) and only while the victim
// is not already down, with the usual hold of the delayed bar. Nothing else of the
// special-hit handler comes with it (no stagger, no stagger timers, no depth of its own);
// the fall-hit handler then fells as always. The fall hitboxes of one blow that land
// together cost once, since the first fells the victim.
#include "core/combat/hitbox.h"
#include "core/fighter.h"

namespace game {

// The timers a blow sets on its victim, in steps.
inline constexpr double kStaggerSteps = 20;              // a stagger's hurt reset
inline constexpr double kImmunitySteps = 20.0 / 3;       // hits land again after a stagger
inline constexpr double kKnockdownComboSteps = 17;       // a felled fighter's combo reset
inline constexpr double kLyingSteps = 40;                // until a felled fighter may stand up

void special_hit(Fighter& v, const Hitbox& h);
// What a fall hitbox of a special made of fall hitboxes only costs (nothing otherwise);
// run before fall_hit, which may fell the victim.
void fall_only_damage(Fighter& v, const Hitbox& h);
void fall_hit(Fighter& v, const Hitbox& h);
void normal_hit(Fighter& v, const Hitbox& h);

// The victim's speeds from the hitbox's powers: xpawer / 2 along dir, ypawer / 2 upward.
void knockback(Fighter& v, const Hitbox& h);
// The fighter's own flight from its own dir, xpawer and ypawer (knock-out, recoil).
void defeat(Fighter& f);

}  // namespace game
