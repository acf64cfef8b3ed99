// The computer's order of the fighter Step: the frame's blocks, with the computer's
// decisions where the player's side reads its keys.
#include "ai/ai.h"
#include "core/anim.h"
#include "core/frame.h"
#include "core/globals.h"
#include "core/movement.h"
#include "engine/num.h"

namespace game {

void ai_step(Fighter& f) {
    anim_check(f);
    if (eng::eq(G().training, 0)) {
        ai_attack(f);
    } else {
        block_training_hp_refill(f);
    }
    block_facing(f);
    if (free_to_move(f) && eng::eq(G().training, 0) && eng::gt(f.hp, 0)) ai_movement(f);
    enemy_collisions(f);
    if (!gravity_paused(f)) enemy_gravity(f, kGravity);
    pose_blocks(f);
    block_knockout_hold(f);
    hurt_and_attack_blocks(f);
    // The other way round from the player's order, which changes nothing in play: the
    // delayed values lower only the HUD's delayed bars, the leash moves only the fighter.
    block_delayed_values(f);
    block_leash(f);
}

void install_ai() { set_computer_step(ai_step); }

}  // namespace game
