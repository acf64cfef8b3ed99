// The two orders of the fighter Step: the player's and the computer's.
#include "ai/ai.h"
#include "core/anim.h"
#include "core/combat/hooks.h"
#include "core/frame.h"
#include "core/globals.h"
#include "core/movement.h"
#include "engine/num.h"

namespace game {

namespace {
bool all_free(const Fighter& f) {
    return eng::eq(f.hurt, 0) && eng::eq(f.fall, 0) && eng::eq(f.combo, 0) && eng::eq(f.special_true, 0);
}
// Some specials hold the fighter in the air: gravity waits while one of its flags is 1.
bool gravity_paused(const Fighter& f) {
    for (const auto& name : f.ch.gravity_pause_flags) {
        const int slot = f.flags.find(name);
        if (slot >= 0 && eng::eq(f.flags[slot], 1)) return true;
    }
    return false;
}
}  // namespace

void player_step(Fighter& f) {
    anim_check(f);                        // 1
    attack_block(f);                      // 2
    block_training_chakra_refill(f);      // 3
    block_facing(f);                      // 4
    if (all_free(f)) player_movement(f, 24, -25, 16, 30);  // 5
    player_collisions(f);                 // 6
    if (!gravity_paused(f)) player_gravity(f, 2);
    block_walk(f);                        // 7
    block_guard_idle(f);                  // 8
    block_rise(f);                        // 9
    block_fall(f);                        // 10
    block_charge(f);                      // 11
    block_charge_cancel(f);               // 12
    block_intro(f);                       // 13
    block_victory(f);                     // 14
    block_stagger(f);                     // 15
    block_knockdown(f);                   // 16
    block_standup(f);                     // 17
    combo_block(f);                       // 18
    special_blocks(f);                    // 19
    block_leash(f);                       // 20
    block_delayed_values(f);              // 21, 22
}

void enemy_step(Fighter& f) {
    anim_check(f);
    if (eng::eq(G().training, 0)) {
        ai_attack(f);
    } else {
        block_training_hp_refill(f);
    }
    block_facing(f);
    if (all_free(f) && eng::eq(G().training, 0) && eng::gt(f.hp, 0)) ai_movement(f);
    enemy_collisions(f);
    if (!gravity_paused(f)) enemy_gravity(f, 2);
    block_walk(f);
    block_guard_idle(f);
    block_rise(f);
    block_fall(f);
    block_charge(f);
    block_charge_cancel(f);
    block_intro(f);
    block_victory(f);
    block_knockout_hold(f);
    block_stagger(f);
    block_knockdown(f);
    block_standup(f);
    combo_block(f);
    special_blocks(f);
    block_delayed_values(f);
    block_leash(f);
}

}  // namespace game
