/*
 * Turns held keys into speeds and flags, then spends the speeds as one-pixel moves against the
 * objects of the room. player_movement changes no position: it leaves xspeed and yspeed for
 * fighter_collisions, which moves the fighter. fighter_gravity comes last and tests the floor at
 * the new place, so the ground flag read with the keys dates from the step before.
 */
#include "core/movement.h"

#include <cmath>

#include "core/combat/start_flags.h"
#include "core/fighter.h"
#include "core/timers.h"
#include "engine/keys.h"
#include "engine/num.h"
#include "engine/world.h"

namespace game {

void player_movement(Fighter& f, double walk_speed, double jump_speed, double air_speed, double dash_speed) {
    if (!eng::eq(f.control, 1)) {
        f.xspeed = 0;
        return;
    }
    const eng::Input& in = f.world().input();

    // Arrow presses become letters of the special-move buffer, left, right, down, up.
    static constexpr struct {
        int key;
        const char* letter;
    } kLetters[] = {{eng::kKeyLeft, "a"}, {eng::kKeyRight, "d"}, {eng::kKeyDown, "s"}, {eng::kKeyUp, "w"}};
    for (const auto& l : kLetters)
        if (in.pressed(l.key)) {
            f.special += l.letter;
            // Each arrow press winds the timer back to 10, so the wait is counted from the latest
            // letter, not from the first.
            f.timer[kInputClearTimer] = 10;
        }

    const bool on_ground = eng::eq(f.ground, 1);
    if (in.held(eng::kKeyDown) && on_ground) {
        f.block = 1;
        f.chakra_charge = 0;
        f.xspeed = 0;
    } else {
        f.block = 0;
    }
    if (!eng::eq(f.block, 0)) return;

    // Equal x counts as the opponent standing to the left.
    const Fighter* opp = f.opponent();
    const bool opp_right = opp && opp->x > f.x;
    const bool right = in.held(eng::kKeyRight), left = in.held(eng::kKeyLeft);
    // Moving towards the opponent is a walk, away from it a dash. With the opponent to the right,
    // walk 24 and dash 30, the right key gives 24 and the left key -30. Left is tested second, so
    // it decides the speed when both are held.
    if (right) {
        if (!on_ground) {
            f.xspeed = air_speed;
        } else if (opp_right) {
            f.xspeed = walk_speed;
        } else {
            f.xspeed = dash_speed;
            f.dash = 1;
        }
    }
    if (left) {
        if (!on_ground) {
            f.xspeed = -air_speed;
        } else if (opp_right) {
            f.xspeed = -dash_speed;
            f.dash = 1;
        } else {
            f.xspeed = -walk_speed;
        }
    }
    if (!right && !left) {
        f.xspeed = 0;
        f.dash = 0;
    }

    if (in.held(eng::kKeyUp) && eng::eq(f.ground, 1) && !start_waits_for_ground(f)) {
        // Clearing ground at once also makes the charge test below fail, so a jump and a charge
        // cannot start in the same step.
        f.ground = 0;
        f.yspeed = jump_speed;
    }

    if (in.held(eng::kKeyX) && eng::eq(f.ground, 1) && eng::eq(f.block, 0)) {
        if (eng::lt(f.cha, f.max_cha)) {
            f.cha += 100;
            // The delayed value rises by the same amount, which keeps the gap between the two
            // unchanged.
            f.cha_damage += 100;
        }
        f.chakra_charge = 1;
        f.xspeed = 0;
        f.dash = 0;
    } else {
        f.chakra_charge = 0;
        f.snd = 0;
    }
}

namespace {

bool overlaps_now(const Fighter& f, eng::TypeId t) { return f.world().meeting(f, f.x, f.y, t); }

}  // namespace

void fighter_collisions(Fighter& f) {
    eng::World& w = f.world();
    const auto& ids = f.ids();

    f.xabs = std::fabs(f.xspeed);
    const double xdir = eng::sign(f.xspeed);
    // Moving pixel by pixel stops the fighter right beside an obstacle instead of inside it. An
    // xspeed of -16.5 gives 16 moves of -1.
    for (int i = 0, n = static_cast<int>(std::floor(f.xabs)); i < n; ++i) {
        const double nx = f.x + xdir;
        const bool blocked = w.meeting(f, nx, f.y, ids.opponent) || w.meeting(f, nx, f.y, ids.wall) ||
                             w.meeting(f, nx, f.y, ids.opponent_clone);
        // Fighters that already overlap would find each further pixel blocked, in both directions,
        // and could not separate; the overlap test lets them walk apart.
        if (blocked && !overlaps_now(f, ids.opponent) && !overlaps_now(f, ids.opponent_clone)) {
            f.xspeed = 0;
            f.dash = 0;
            break;
        }
        f.x = nx;
    }

    f.yabs = std::fabs(f.yspeed);
    const double ydir = eng::sign(f.yspeed);
    for (int i = 0, n = static_cast<int>(std::floor(f.yabs)); i < n; ++i) {
        const double ny = f.y + ydir;
        if (w.meeting(f, f.x, ny, ids.block_pa)) {
            f.yspeed = 0;
            break;
        }
        f.y = ny;
    }
}

// A jump at -25 with gravity 2 moves 25 px in its first step, then 23, 21 and so on down to 1: 169
// px in 13 steps if nothing is hit. On the ground yspeed is left alone; the vertical pass is what
// zeroes it.
void fighter_gravity(Fighter& f, double g) {
    f.ground = f.world().meeting(f, f.x, f.y + 1, f.ids().block_pa) ? 1 : 0;
    if (eng::eq(f.ground, 0)) f.yspeed += g;
}

// Only x goes back, so a fighter pressed against a wall keeps falling or rising.
void wall_reaction(Fighter& f) { f.x = f.xprevious; }

}  // namespace game
