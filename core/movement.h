#pragma once
// Keyboard movement of the player fighter, pixel-step collisions and gravity of both.
//
// The player's frame calls player_movement, then player_collisions, then player_gravity;
// the computer's frame calls enemy_collisions and enemy_gravity after its decisions.
// Speeds are applied one whole pixel at a time; the fractional part is never moved.
namespace game {

class Fighter;

// Speeds of the fighters, px per step (+ = right or down).
inline constexpr double kPlayerWalkSpeed = 24;    // the player's walk
inline constexpr double kPlayerAirSpeed = 16;     // the player's sideways speed in the air
inline constexpr double kPlayerDashSpeed = 30;    // the player's back-dash
inline constexpr double kComputerWalkSpeed = 16;  // the computer's walk along its facing, and a clone's
inline constexpr double kFighterJumpSpeed = -25;  // the take-off of either side
inline constexpr double kGravity = 2;             // added to yspeed each airborne step, fighters and clones

// Keys to speeds, guard, jump and chakra charge; records arrow presses in the buffer.
void player_movement(Fighter& f, double walk_speed, double jump_speed, double air_speed, double dash_speed);

// Moves the fighter by its speeds, horizontal pass first. The opponent fighter, a wall
// or the opposing clone stop the horizontal pass, unless the fighter already overlaps
// the opponent or its clone; floors stop the vertical pass. Both sides run the same pass.
void fighter_collisions(Fighter& f);
inline void player_collisions(Fighter& f) { fighter_collisions(f); }
inline void enemy_collisions(Fighter& f) { fighter_collisions(f); }

// Ground test 1 px below, then gravity while airborne.
void fighter_gravity(Fighter& f, double g);
inline void player_gravity(Fighter& f, double g) { fighter_gravity(f, g); }
inline void enemy_gravity(Fighter& f, double g) { fighter_gravity(f, g); }

// Wall reaction of both parents: back to the position at the start of the step.
void wall_reaction(Fighter& f);

}  // namespace game
