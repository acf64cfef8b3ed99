#pragma once
// The fighter step frame, written once for all 30 fighter types.
//
// Each block is one rule of the Step (the last pose chosen in a step wins). The player's
// Step and the computer's Step call the same blocks in their own orders, each order
// written as the list of its calls (player_step here, the computer's in the ai layer);
// the side and the character data decide the differences.
#include "core/character.h"
#include "core/fighter.h"

namespace game {

void player_step(Fighter& f);
// The computer's Step: the one the ai layer set. Throws std::logic_error while none is
// set (install_ai() has not run).
void computer_step(Fighter& f);
using ComputerStep = void (*)(Fighter&);
void set_computer_step(ComputerStep step);

// True while nothing holds the fighter: no stagger, knock-down, combo hit or special.
// The movement function runs only then.
bool free_to_move(const Fighter& f);
// Some specials hold the fighter in the air: gravity waits while one of its flags is 1.
bool gravity_paused(const Fighter& f);
// Two runs of blocks that both orders share: the poses of the fighter's own movement,
// charging, intro and victory; then the hurt states and the fighter's own attacks.
void pose_blocks(Fighter& f);
void hurt_and_attack_blocks(Fighter& f);

// --- the shared blocks, in the player's order
void block_training_chakra_refill(Fighter& f);  // player: chakra back to full at 0 in training
void block_training_hp_refill(Fighter& f);      // computer: hit points back to full at 0 in training
void block_facing(Fighter& f);
void block_walk(Fighter& f);          // run dust and back-dash
void block_guard_idle(Fighter& f);
void block_rise(Fighter& f);
void block_fall(Fighter& f);          // falling pose and the landing sound
void block_charge(Fighter& f);        // charging pose, aura and voices
void block_charge_cancel(Fighter& f);
void block_intro(Fighter& f);         // form A or B
void block_victory(Fighter& f);
void block_knockout_hold(Fighter& f); // computer side only
void block_stagger(Fighter& f);
void block_knockdown(Fighter& f);
void block_standup(Fighter& f);
void block_leash(Fighter& f);
void block_delayed_values(Fighter& f);

// Begin Step clamp of hit points and chakra (the delayed values are not clamped).
void clamp_record(Fighter& f);
// Fills the record as a fighter's Create does.
void create_record(Fighter& f);
// Timer handlers of both sides.
void fighter_timer(Fighter& f, int index);
// The leash: farthest bounding-box gap a fighter may move to from its opponent.
inline constexpr double kLeash = 430;

}  // namespace game
