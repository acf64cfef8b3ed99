#pragma once
// The computer opponent's decisions: the attack pacing and the movement function of each
// character, called by the computer side's fighter frame.
namespace game {

class Fighter;

// Step block 2 of the computer side (only while not in training): the attack function.
void ai_attack(Fighter& f);
// Step block 4 of the computer side, under the movement gate: the movement function.
void ai_movement(Fighter& f);
// Starts special n of the computer fighter `f` as its movement function does, paying `cost`:
// the special sound, the cool-down, the payment, its own stop and the charge ended, and the
// player fighter `pl`'s control taken where the payment takes it.
void start_special(Fighter& f, Fighter& pl, int n, double cost);

}  // namespace game
