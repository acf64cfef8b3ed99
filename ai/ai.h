#pragma once
// The computer opponent: its order of the fighter Step, and in it the attack pacing and
// the movement that every computer fighter shares, read per character.
namespace game {

class Fighter;

// Sets the computer's Step of the fighter frame (core/frame.h) to ai_step.
void install_ai();
// The computer's Step: the frame's blocks in the computer's order, with the two
// decisions below in place of the player's keys.
void ai_step(Fighter& f);

// The attack function, called by the computer's Step while not in training.
void ai_attack(Fighter& f);
// The movement function, called by the computer's Step under the movement gate (free to
// move, not in training, hit points left).
void ai_movement(Fighter& f);
// Starts special n of the computer fighter `f` as its movement function does, paying `cost`:
// the special sound, the cool-down, the payment, its own stop and the charge ended, and the
// player fighter `pl`'s control taken where the payment takes it.
void start_special(Fighter& f, Fighter& pl, int n, double cost);

}  // namespace game
