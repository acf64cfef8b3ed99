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

// Defines the hitbox types of both sides (and any other combat types).
void install_combat(eng::World& w);

// The combo block.
void combo_block(Fighter& f);
// The special-move blocks (input buffer, phase machine, the character's phases).
void special_blocks(Fighter& f);
// Key press Z (code 90) on the player side.
void special_key(Fighter& f);
// Timers 3, 4 and 5 of a fighter.
void special_timer(Fighter& f, int index);
// Collision with an opposing hitbox of any of the three kinds.
void hurt_by(Fighter& f, eng::Instance& hitbox);

}  // namespace game
