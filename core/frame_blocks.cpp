// The pose and state blocks of the fighter Step, shared by both sides.
#include "core/anim.h"
#include "core/combat/specials.h"
#include "core/combat/start_flags.h"
#include "core/frame.h"
#include "core/globals.h"
#include "engine/num.h"
#include "engine/world.h"

namespace game {

using eng::eq;
using eng::gt;
using eng::le;
using eng::lt;
using eng::on;

namespace {

bool off(double flag) { return eq(flag, 0); }

// Free to take a walking, idle or airborne pose: not staggered, knocked down or swinging.
bool free_pose(const Fighter& f) { return off(f.hurt) && off(f.fall) && off(f.combo) && on(f.can_att); }

// The step sound of a walk or a back-dash; with a step latch a run plays it once.
void step_sound(Fighter& f) {
    // Without a latch the sound goes through play_once on each walking step. With one it plays
    // only while the latch is on, and playing turns the latch off, so a long run makes one step
    // sound.
    if (f.ch.step_latch.empty()) {
        f.play_once(f.ch.step_sound);
        return;
    }
    double& latch = f.flags.at(f.ch.step_latch);
    if (!f.playing(f.ch.step_sound) && on(latch)) {
        f.play(f.ch.step_sound);
        latch = 0;
    }
}

// Called when the guard or idle pose is taken, so the latch spent by step_sound is ready for the
// next walk. Without it a latched step sound would stay silent after its first run.
void rearm_step(Fighter& f) {
    if (!f.ch.step_latch.empty()) f.flags.at(f.ch.step_latch) = 1;
}

}  // namespace

// Refills only once chakra has run out, not when it is partly spent. The delayed value is raised
// with it, so block_delayed_values finds no gap to drain.
void block_training_chakra_refill(Fighter& f) {
    if (on(G().training) && le(f.cha, 0)) f.cha = f.cha_damage = f.max_cha;
}

void block_training_hp_refill(Fighter& f) {
    if (le(f.hp, 0)) f.hp = f.hp_damage = f.max_hp;
}

void block_facing(Fighter& f) {
    // A fighter that is knocked down keeps the facing it fell with.
    if (on(f.fall)) return;
    // The player holds its facing while charging; some computer fighters keep turning.
    const bool holds_while_charging = f.is_player() || !f.ch.ai_faces_while_charging;
    if (holds_while_charging && !off(f.chakra_charge)) return;
    // The 0.1 settles equal positions: a gap of 0 gives sign(0.1) = 1 and faces right, while an
    // opponent 1 px to the left gives sign(-0.9) = -1.
    if (const Fighter* opp = f.opponent()) f.set_facing(eng::sign(opp->x - f.x + 0.1));
}

void block_walk(Fighter& f) {
    // The dash flag alone selects this branch; ground, speed and free_pose are not asked. The
    // trail must be placed before the facing is flipped: with facing 1 and an offset of 10 it
    // lands at x + 10, after the flip it would land at x - 10.
    if (f.is_player() && on(f.dash)) {
        make_effect_once(f, f.ch.dash_trail, f.x + f.ch.dash_trail_ahead * f.facing(), f.y + 20);
        anim_numbs(f, f.ch.walk);
        // Faces the way it moves until the facing block turns it back next step.
        f.set_facing(-f.facing());
        step_sound(f);
    } else if (!eq(f.xspeed, 0) && on(f.ground) && free_pose(f)) {
        make_effect_once(f, f.ch.walk_trail, f.x + f.ch.walk_trail_ahead * f.facing(), f.y + 20);
        anim_numbs(f, f.ch.walk);
        step_sound(f);
    }
}

void block_guard_idle(Fighter& f) {
    // Guarding takes its pose without asking free_pose, and it comes before idle because a
    // guarding fighter also stands still on the ground.
    if (on(f.block)) {
        anim_numbs(f, f.ch.guard);
        rearm_step(f);
    } else if (eq(f.xspeed, 0) && on(f.ground) && free_pose(f) && off(f.intro)) {
        anim_numbs(f, f.ch.idle);
        rearm_step(f);
    }
}

void block_rise(Fighter& f) {
    if (!lt(f.yspeed, 0) || !free_pose(f)) return;
    anim_numbs(f, f.ch.rise);
    // snd_jmp keeps the take-off sound from starting again when it ends before the rise does.
    // block_fall clears it.
    if (!f.playing("snd_jump") && off(f.snd_jmp)) {
        f.play("snd_jump");
        f.snd_jmp = 1;
    }
}

void block_fall(Fighter& f) {
    if (!gt(f.yspeed, 0) || !free_pose(f)) return;
    anim_numbs(f, f.ch.fall);
    f.snd_jmp = 0;
    // Only the landing step has a downward speed with the floor under the feet.
    if (on(f.ground) && !f.playing("snd_jump_2")) f.play("snd_jump_2");
}

void block_charge(Fighter& f) {
    if (!on(f.chakra_charge)) return;
    anim_numbs(f, f.ch.charge);
    const double ax = f.x + f.ch.aura_offset * f.facing(), ay = f.y - 15;
    make_effect_once(f, "chakra_charge_back", ax, ay);
    make_effect_once(f, "chakra_charge_front", ax, ay);
    f.play_once("snd_chakra_charge");
    // snd is one latch shared by the charge, intro and victory voices: whoever plays sets it, and
    // the next voice waits until it is cleared. For a charge, player_movement clears it on a step
    // without charging.
    if (!f.ch.charge_voice.empty() && !f.playing(f.ch.charge_voice) && off(f.snd)) {
        f.play(f.ch.charge_voice);
        f.snd = 1;
    }
    if (f.ch.charge_holds_last && at_frame(f, f.ch.charge.final)) f.animation_speed = 0;
}

// pose_blocks runs this after block_charge, so a charge cancelled here has already been posed for
// the current step. The computer side has extra reasons to stop, full chakra among them; the
// player's charge already ends in player_movement when the key is released.
void block_charge_cancel(Fighter& f) {
    const Fighter* opp = f.opponent();
    bool cancel = gt(f.hurt, 0) || on(f.fall) || (opp && on(opp->special_true)) || gt(f.combo, 0) ||
                  on(f.special_true);
    if (!f.is_player()) {
        cancel = cancel || any_start_flag(f) || off(f.ground) || eq(f.cha, f.max_cha);
    }
    if (cancel) f.chakra_charge = 0;
}

// Moves the fighter from intro to start. Form A plays a single range and finishes on its last
// frame, whether or not the voice is still sounding. Form B shows the pre-intro while intro_begin
// is on, then the intro proper once intro is on.
void block_intro(Fighter& f) {
    const Character& c = f.ch;
    if (c.intro_form == IntroForm::B && on(f.intro_begin)) {
        anim_numbs(f, c.pre_intro);
        if (c.pre_intro_holds && at_frame(f, c.pre_intro.final)) f.animation_speed = 0;
        if (!c.intro_voice.empty() && !f.playing(c.intro_voice) && off(f.snd)) {
            f.play(c.intro_voice);
            f.snd = 1;
        }
    }
    // In the step where a form B intro comes on, intro_begin is still set, so the block above runs
    // too. The intro range is applied after it and therefore wins.
    if (!on(f.intro)) return;
    if (c.intro_form == IntroForm::A) {
        anim_numbs(f, c.intro);
        if (!c.intro_voice.empty() && !f.playing(c.intro_voice) && off(f.snd)) {
            f.play(c.intro_voice);
            f.snd = 1;
        }
        if (at_frame(f, c.intro.final)) {
            f.animation_speed = 0;
            f.snd = 0;
            f.intro = 0;
            f.start = 1;
        }
        return;
    }
    // Form B: the voice started before the intro; the last frame holds until it ends.
    f.intro_begin = 0;
    anim_numbs(f, c.intro);
    // A negative ai_intro_speed means no override, and the speed stays as anim_numbs left it.
    if (!f.is_player() && c.ai_intro_speed >= 0) f.animation_speed = c.ai_intro_speed;
    const bool at_last = at_frame(f, c.intro.final);
    if (at_last || c.intro_ends_any_frame) {
        if (c.intro_holds_last && at_last) f.animation_speed = 0;
        f.snd = 0;
        // If the voice has to be waited for and is still playing, intro stays on and this test is
        // repeated next step; the first step that finds it silent sets start. A character with no
        // intro voice does not wait.
        if (!c.intro_waits_voice || c.intro_voice.empty() || !f.playing(c.intro_voice)) {
            f.start = 1;
            f.intro = 0;
        }
    }
}

void block_victory(Fighter& f) {
    const Fighter* opp = f.opponent();
    // The pose needs a winner on its feet and an opponent on the ground, so it waits for the loser
    // to go down. With no opponent in the room, or in training, nothing happens.
    if (!on(f.victory) || !off(G().training) || !off(f.fall) || !opp || !on(opp->fall)) return;
    anim_numbs(f, f.ch.victory);
    if (!f.ch.victory_voice.empty() && !f.playing(f.ch.victory_voice) && off(f.snd)) {
        f.play(f.ch.victory_voice);
        f.snd = 1;
    }
    // Characters with victory_hold_needs_loser_out freeze on the last frame only if the opponent's
    // hit points are gone, not merely because it is down.
    if (at_frame(f, f.ch.victory.final) && (!f.ch.victory_hold_needs_loser_out || le(opp->hp, 0))) {
        f.animation_speed = 0;
        // Some characters' hold also clears whatever a special left staged.
        if (f.ch.victory_hold_clears_special || (!f.is_player() && f.ch.ai_victory_hold_clears_special))
            f.special_true = f.cam_shake = 0;
        if (!f.ch.victory_effect.empty())
            make_effect_once(f, f.ch.victory_effect, f.x + f.ch.victory_effect_ahead * f.facing(),
                        f.y - f.ch.victory_effect_up);
    }
}

// Repeats its work on each call while hit points are at zero, because the attack-ready timer can
// set can_att again in between. With control at 0, player_movement ignores the keys and stops the
// fighter.
void block_knockout_hold(Fighter& f) {
    if (le(f.hp, 0) && off(G().training)) {
        f.can_att = 0;
        f.combo = 0;
        f.control = 0;
    }
}

void block_stagger(Fighter& f) {
    // Levels count from 1 and the array from 0, so hurt 2 shows stagger[1]. Passing the same frame
    // as start and end gives a still pose; a hurt of 0 matches no level.
    for (int level = 1; level <= 3; ++level)
        if (eq(f.hurt, level)) {
            const double frame = f.ch.stagger[static_cast<size_t>(level - 1)];
            anim_numbs(f, frame, frame, f.ch.stagger_speed);
        }
}

void block_knockdown(Fighter& f) {
    if (!on(f.fall)) return;
    anim_numbs(f, f.ch.down_air);
    // Cleared on each step of the knockdown, since the attack-ready and hit-immunity timers may
    // set these flags while the fighter lies there. block_standup gives them back.
    f.can_att = 0;
    f.can_hurt = 0;
    if (!on(f.ground)) return;
    // A negative start in ai_down_ground means the computer side has no range of its own and uses
    // the shared one.
    const Range& down = !f.is_player() && f.ch.ai_down_ground.start >= 0 ? f.ch.ai_down_ground : f.ch.down_ground;
    anim_numbs(f, down);
    if (at_frame(f, f.ch.fall_sound_frame)) f.play_once("snd_fall");
    if (at_frame(f, down.final)) f.animation_speed = 0;
}

void block_standup(Fighter& f) {
    // Must follow block_knockdown, which still runs while fall is on: coming later, the stand-up
    // range replaces the lying one. standup is set by its timer, and a defeated fighter stays
    // down.
    if (!on(f.standup) || !on(f.fall) || !on(f.ground) || !off(f.defeat)) return;
    anim_numbs(f, f.ch.standup);
    if (!f.ch.standup_voice.empty()) f.play_once(f.ch.standup_voice);
    if (at_frame(f, f.ch.standup.final)) {
        f.fall = 0;
        f.standup = 0;
        f.can_att = 1;
        f.can_hurt = 1;
        f.snd = 0;
        f.xspeed = 0;
    }
}

void block_leash(Fighter& f) {
    if (!gt(f.world().distance(f, f.ids().opponent), kLeash)) return;
    // Opponent missing reads as far away: nothing to be leashed to.
    if (!f.opponent()) return;
    // Takes back this step's sideways movement, so the check has to come after the collision pass
    // that made it.
    f.x = f.xprevious;
    // The computer side keeps its speed and moves again once back within reach.
    if (f.is_player()) {
        f.xspeed = 0;
        f.dash = 0;
    }
}

// Lets the delayed values sink towards the real ones, one portion per step, once the drop flags
// are set by the HUD-drop timers. With chakra at 2000 and its delayed value at 5000, the player's
// takes 3 steps of 1000 and the computer's 30 steps of 100.
void block_delayed_values(Fighter& f) {
    const Fighter* opp = f.opponent();
    if (lt(f.hp, f.hp_damage) && on(f.dropHealth) && opp) f.hp_damage -= opp->damage;
    const double chakra_fall = f.is_player() ? 1000 : 100;
    if (lt(f.cha, f.cha_damage) && on(f.dropChakra)) f.cha_damage -= chakra_fall;
}

}  // namespace game
