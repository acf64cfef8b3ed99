// The player's order of the fighter Step, and the computer's order as the ai layer sets it.
#include <stdexcept>

#include "core/anim.h"
#include "core/combat/combo.h"
#include "core/combat/hooks.h"
#include "core/frame.h"
#include "core/movement.h"
#include "engine/num.h"

namespace game {

namespace {
// Stays null until set_computer_step is called; computer_step throws rather than call through it.
ComputerStep g_computer_step = nullptr;
}  // namespace

bool free_to_move(const Fighter& f) {
    return eng::eq(f.hurt, 0) && eng::eq(f.fall, 0) && eng::eq(f.combo, 0) && eng::eq(f.special_true, 0);
}

bool gravity_paused(const Fighter& f) {
    for (const auto& name : f.ch.gravity_pause_flags) {
        const int slot = f.flags.find(name);
        if (slot >= 0 && eng::eq(f.flags[slot], 1)) return true;
    }
    return false;
}

// Later blocks overwrite the range chosen by earlier ones, so charge, intro and victory take
// precedence over walking and idling.
void pose_blocks(Fighter& f) {
    block_walk(f);
    block_guard_idle(f);
    block_rise(f);
    block_fall(f);
    block_charge(f);
    block_charge_cancel(f);
    block_intro(f);
    block_victory(f);
}

void hurt_and_attack_blocks(Fighter& f) {
    block_stagger(f);
    block_knockdown(f);
    block_standup(f);
    combo_block(f);
    special_blocks(f);
}

void player_step(Fighter& f) {
    anim_check(f);
    player_attack(f);
    block_training_chakra_refill(f);
    block_facing(f);
    // When this is skipped xspeed keeps its value, and player_collisions still moves the fighter
    // by it, so a staggered or swinging fighter can slide.
    if (free_to_move(f)) player_movement(f, kPlayerWalkSpeed, kFighterJumpSpeed, kPlayerAirSpeed, kPlayerDashSpeed);
    player_collisions(f);
    // Gravity follows the move, so the floor is tested at the new position and the added speed
    // counts from the next step.
    if (!gravity_paused(f)) player_gravity(f, kGravity);
    pose_blocks(f);
    hurt_and_attack_blocks(f);
    block_leash(f);
    block_delayed_values(f);
}

void set_computer_step(ComputerStep step) { g_computer_step = step; }

void computer_step(Fighter& f) {
    if (!g_computer_step) throw std::logic_error("the computer's Step is not set: install_ai() must run first");
    g_computer_step(f);
}

}  // namespace game
