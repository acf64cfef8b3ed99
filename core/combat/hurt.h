#pragma once
// What a blow does to the fighter it touches: the special-hit, fall-hit and normal-hit
// handlers, and the two flights.
//
// A hit is always scored with the values of the victim's opposing fighter (damage,
// special_damage, max_combo, impact sounds, facing), also when an effect or a clone made
// the hitbox. A fall hitbox runs the special-hit handler first and then the fall-hit
// handler when the victim is not already down, so a special whose blow is a fall hitbox
// costs its special_damage too, once per knock-down.
#include "core/combat/hitbox.h"
#include "core/fighter.h"

namespace game {

void special_hit(Fighter& v, const Hitbox& h);
void fall_hit(Fighter& v, const Hitbox& h);
void normal_hit(Fighter& v, const Hitbox& h);

// The victim's speeds from the hitbox's powers: xpawer / 2 along dir, ypawer / 2 upward.
void knockback(Fighter& v, const Hitbox& h);
// The fighter's own flight from its own dir, xpawer and ypawer (knock-out, recoil).
void defeat(Fighter& f);

}  // namespace game
