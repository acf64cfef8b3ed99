#pragma once
// The fight blocks that the shared fighter frame calls at their places in the step.
//
// The frame (movement, poses, intro, victory, leash, delayed values) calls these for the
// combo, the hurt handlers and the special moves, so that each lives in its own module.
namespace eng {
class Instance;
class World;
}

namespace game {

class Fighter;

// Defines the hitbox and clone types of both sides.
void install_combat(eng::World& w);

// The combo hit under way: its pose, its hitbox at the hit frame and its lunge.
void combo_block(Fighter& f);
// The special-move blocks (input buffer, phase machine, the character's phases).
void special_blocks(Fighter& f);
// The attack key Z on the player side: pays for and starts the special whose input the
// buffer holds.
void special_key(Fighter& f);
// The special machine's timers of a fighter: the input clear and the two hand-overs.
void special_timer(Fighter& f, int index);
// Collision with an opposing hitbox of any of the three kinds.
void hurt_by(Fighter& f, eng::Instance& hitbox);

}  // namespace game
