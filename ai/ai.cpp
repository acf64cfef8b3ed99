// The computer opponent's decisions: one attack pacing and one movement algorithm shared
// by every computer fighter. The swings last as the Character's computer-side hit
// durations say; the movement takes the character's profile.
#include "ai/ai.h"

#include "ai/ai_profile.h"
#include "core/character.h"
#include "core/combat/combo.h"
#include "core/combat/specials.h"
#include "core/combat/start_flags.h"
#include "core/computer_pace.h"
#include "core/fighter.h"
#include "core/movement.h"
#include "core/timers.h"
#include "engine/num.h"
#include "engine/world.h"

namespace game {

namespace {

using eng::eq;
using eng::gt;
using eng::le;
using eng::lt;
using eng::on;

const AiProfile& profile_of(const Fighter& f) { return ai_profile(f.ch.key); }

// ---------------------------------------------------------------- attack pacing

// One combo hit (the swing shape the player side shares), with the computer's shorter
// wait for the next press; `pace` is the upper end of the draw of the attack-pace timer.
void swing(Fighter& f, int pace) {
    start_swing(f, f.ch.ai_hit_durations, kComputerReadyDivisor);
    f.timer[kAttackPaceTimer] = f.world().random().whole(pace);
}

// A swing at the player fighter standing within reach.
bool may_swing_at_player(const Fighter& f, const Fighter& pl) {
    return on(f.ground) && on(f.control) && gt(f.hp, 0) && on(f.can_att) && eq(f.hurt, 0) &&
           lt(gap_to_opponent(f), kSwingGap) && eq(pl.fall, 0) && lt(f.timer[kAttackPaceTimer], kSwingPaceGate) &&
           eq(pl.special_true, 0) && eq(f.fall, 0) && lt(f.combo, f.max_combo);
}

// A swing at the player's clone standing within reach, whatever the fighter's state.
bool may_swing_at_clone(const Fighter& f, const Fighter& pl) {
    eng::World& w = f.world();
    const eng::TypeId clones = f.ids().opponent_clone;
    return w.exists(clones) && lt(w.distance(f, clones), kCloneSwingGap) && eq(f.fall, 0) &&
           lt(f.timer[kAttackPaceTimer], kCloneSwingPaceGate) && eq(pl.special_true, 0) && gt(f.hp, 0) &&
           lt(f.combo, f.max_combo);
}

// ---------------------------------------------------------------- movement

void walk_in(Fighter& f) {
    f.xspeed = any_start_flag(f) ? 0 : f.facing() * kComputerWalkSpeed;
    f.block = 0;
}

void charge_rule(Fighter& f) { f.chakra_charge = lt(f.cha, f.max_cha) ? 1 : 0; }

// What every special start needs of the fighter itself.
bool may_start(const Fighter& f, double cost) {
    return lt(f.timer[kCooldownTimer], 10) && !lt(f.cha, cost) && on(f.ground) && eq(f.chakra_charge, 0);
}

bool player_up(const Fighter& pl) { return on(pl.ground) && eq(pl.fall, 0); }

// A decision, at random moments, only beyond the decision gap.
void decide(Fighter& f, Fighter& pl, const AiMovement& m, double gap) {
    if (!gt(gap, kDecisionGap) || !lt(f.timer[kDecisionPaceTimer], kDecisionPaceGate)) return;
    f.timer[kDecisionPaceTimer] = f.world().random().whole(kDecisionPace);
    switch (static_cast<int>(f.movement)) {
        case 1:
        case 2:
        case 5:
        case 6:
            walk_in(f);
            break;
        case 3:
            if (on(pl.ground) && may_start(f, kSpecialCost[2])) start_special(f, pl, 2, kSpecialCost[2]);
            break;
        case 4:
            if (may_start(f, kSpecialCost[1]) && (!m.sp1_needs_player_up || player_up(pl)) &&
                le(gap, m.sp1_reach))
                start_special(f, pl, 1, kSpecialCost[1]);
            break;
        case 7:
            charge_rule(f);
            break;
        case 8:
            if (player_up(pl) && may_start(f, kSpecialCost[3])) start_special(f, pl, 3, kSpecialCost[3]);
            break;
        case 9:
            if (player_up(pl) && may_start(f, kSpecialCost[4]) && (!m.sp4_needs_damage || lt(f.hp, f.max_hp)))
                start_special(f, pl, 4, kSpecialCost[4]);
            break;
        default:
            break;
    }
}

// Between the reach of a swing and the decision gap no decision is taken, so a fighter
// that a guard or the mover has stopped there would stand for good in front of a player
// who waits. A free fighter standing still there walks in, as a walk pick does; the mover
// then brings it within reach of a swing. Every later step may still stop it.
void close_in(Fighter& f, double gap) {
    if (lt(gap, kSwingGap) || gt(gap, kDecisionGap)) return;
    if (!on(f.ground) || !eq(f.chakra_charge, 0) || any_start_flag(f) || !eq(f.xspeed, 0)) return;
    walk_in(f);
}

// The player lies knocked down.
void answer_player_down(Fighter& f, Fighter& pl, const AiMovement& m) {
    if (!on(pl.fall)) return;
    f.movement_fall = f.world().random().pick({1, 2, 3});
    const int pick = static_cast<int>(f.movement_fall);
    if (pick == 3) {
        f.xspeed = 0;
    } else if (pick == 1 && m.down_rule == DownRule::special_1_for_1000) {
        if (may_start(f, kAiDownSpecialCost)) start_special(f, pl, 1, kAiDownSpecialCost);
    } else {
        charge_rule(f);
    }
}

// The player is in the air; jump with it when close, else stand. A fighter whose
// paid start phase holds the player and waits for the ground stays on it.
void answer_player_airborne(Fighter& f, const Fighter& pl, double gap) {
    if (!eq(pl.ground, 0)) return;
    if (lt(gap, kCloseGap) && on(f.ground) && eq(pl.fall, 0) && !start_waits_for_ground(f)) {
        f.ground = 0;
        f.yspeed = kFighterJumpSpeed;
    }
    f.xspeed = 0;
}

// The player charging its chakra is walked at.
void walk_in_while_player_charges(Fighter& f, const Fighter& pl) {
    if (on(pl.chakra_charge)) walk_in(f);
}

// Charging fills the chakra; otherwise the charge voice is re-armed.
void own_charging(Fighter& f) {
    if (on(f.chakra_charge)) {
        f.cha += 100;
        f.cha_damage += 100;
        f.xspeed = 0;
        f.dash = 0;
    } else {
        f.snd = 0;
    }
}

// The guard when close, paced by the shared cool-down.
void guard(Fighter& f, double gap) {
    if (!lt(gap, kCloseGap) || !on(f.ground) || !le(f.timer[kCooldownTimer], 2)) return;
    f.timer[kCooldownTimer] = f.world().random().whole(160);
    f.block = 1;
    f.chakra_charge = 0;
    f.xspeed = 0;
}

// A staggered, knocked-down or rising fighter may not swing.
void no_swing_while_hurt_or_down(Fighter& f) {
    if (gt(f.hurt, 0) || on(f.fall) || on(f.standup)) f.can_att = 0;
}

}  // namespace

// The player's control goes by the same rule as after the player's own key payment.
void start_special(Fighter& f, Fighter& pl, int n, double cost) {
    f.play("snd_special");
    f.timer[kCooldownTimer] = f.world().random().whole(360);
    pay_special(f, n, cost);
    f.xspeed = 0;
    f.dash = 0;
    if (payment_takes_control(f, n)) pl.control = 0;
    f.chakra_charge = 0;
}

void ai_attack(Fighter& f) {
    Fighter* pl = f.opponent();
    if (!pl) return;
    if (may_swing_at_player(f, *pl)) swing(f, kSwingPace);
    if (may_swing_at_clone(f, *pl)) swing(f, kCloneSwingPace);
}

void ai_movement(Fighter& f) {
    Fighter* pl = f.opponent();
    if (!on(f.control) || !pl) {
        f.xspeed = 0;
        f.dash = 0;
        return;
    }
    const AiMovement& m = *profile_of(f).movement;
    const double gap = gap_to_opponent(f);  // nothing below moves either fighter
    f.movement = f.world().random().pick(m.bag);
    decide(f, *pl, m, gap);
    close_in(f, gap);
    answer_player_down(f, *pl, m);
    answer_player_airborne(f, *pl, gap);
    walk_in_while_player_charges(f, *pl);
    own_charging(f);
    guard(f, gap);
    no_swing_while_hurt_or_down(f);
}

}  // namespace game
