// tavrin's specials: 1 the clone, 2 the orb rush, 3 the claw rush, 4 the spiral barrage.
// Both sides run the same phases; the computer side's extra guards, its faster claw
// rush and its later hand-back of can_att in the barrage are the only differences.
#include "core/tavrin/tavrin_moves.h"

#include "core/anim.h"
#include "core/combat/hurt.h"
#include "core/combat/special_effect.h"
#include "core/combat/specials.h"
#include "core/globals.h"
#include "core/timers.h"
#include "engine/colors.h"
#include "engine/num.h"
#include "engine/world.h"

namespace game {

namespace {

using eng::eq;

// Two smokes behind the fighter, as special 4 makes them; they bring no clone.
void smokes_behind(Fighter& f) {
    // The offsets are multiplied by facing(), so the puffs lie on the side the fighter looks away
    // from: at x 200 and facing 1 they appear at 190 and 175.
    make_effect(f, "smoke", f.x - 10 * f.facing(), f.y - 10);
    make_effect(f, "smoke", f.x - 25 * f.facing(), f.y - 10);
    f.clone.clear();
}

// ---------------------------------------------------------------- special 1, the clone

void special_1_start(Fighter& f) {
    anim_numbs(f, 46, 49, 0.3);
    // Until frame 49 shows, the rest is skipped, so the smoke and the choice of clone wait for the
    // end of the pose. Setting animation_speed to 0 then holds that frame.
    if (!at_frame(f, 49)) return;
    f.animation_speed = 0;
    make_effect(f, "smoke", f.x + 5 * f.facing(), f.y - 10);
    // The side decides which of the character's two clones is taken. Specials 2 and 4 clear this
    // same field right after making their smokes.
    f.clone = f.is_player() ? f.ch.player_clone : f.ch.enemy_clone;
}

// ---------------------------------------------------------------- special 2, the orb rush

void special_2_start(Fighter& f) {
    start_settings(f, 2000);
    anim_numbs(f, 46, 49, 0.3);
    if (!at_frame(f, 49)) return;
    begin_phase(f, "special_2", "special_2_1", 10);
}

// Charges on the spot and raises no flag for what follows: the step to special_2_2 comes from
// phase_handovers in tavrin_moves.
void special_2_1(Fighter& f) {
    voices_together(f, {"snd_tavrin_vorsa_charge", "snd_tavrin_vorsa_charge_2"});
    anim_numbs(f, 51, 53, 0.5);
    f.special_true = 1;
    f.xspeed = 0;
    if (at_frame(f, 53)) {
        make_effect(f, "smoke", f.x, f.y - 10);
        f.clone.clear();
    }
}

// Lowers the charge's flag first, so that the charge does not go on beside the rush, and does
// nothing more in a run where rush_in returns false. At frame 58 it hands on to special_2_3
// itself, so that step has no entry in phase_handovers.
void special_2_2(Fighter& f) {
    flag(f, "special_2_1") = 0;
    if (!rush_in(f, 54)) return;
    rush_pose(f, 35, 56, 58, 55);
    latched_voice(f, "snd_tavrin_vorsa");
    close_strike(f);
    if (at_frame(f, 58)) hand_on(f, "special_2_2", "special_2_3");
}

void special_2_3(Fighter& f) {
    if (!play_in_front(f, 59, 64)) return;
    finisher(f, 30, 20, 10);
    // This voice was started back in special_2_1, and the rush between leaves it playing, so it is
    // stopped by name here.
    f.stop_sound("snd_tavrin_vorsa_charge_2");
    end_special(f, {"special_2", "special_2_3"});
}

// ---------------------------------------------------------------- special 3, the claw rush

void special_3_start(Fighter& f) {
    start_settings(f, 5000);
    f.special_true = 1;
    anim_numbs(f, 82, 86, 0.4);
    f.play_once("snd_tavrin_tarnek_claw");
    if (!at_frame(f, 86)) return;
    begin_phase(f, "special_3", "special_3_1", 5);
}

void special_3_1(Fighter& f) {
    // The computer side rushes with 210 in place of kRushSpeed. While rush_in returns false,
    // neither the pose nor the strike below is reached.
    if (!rush_in(f, 87, f.is_player() ? kRushSpeed : 210)) return;
    // The pose follows the gap anew in each run: 45 shows frame 88, while 46 still shows 87.
    hold_frame(f, eng::lt(gap_to_opponent(f), 46) ? 88 : 87);
    close_strike(f);
}

void special_3_2(Fighter& f) {
    anim_numbs(f, 89, 91, 0.5);
    const Fighter* o = f.opponent();
    // Tested in each run of the pose, not just at its end, so the sound can start as soon as the
    // opponent's hurt is 3. With no opponent it stays silent.
    if (o && eq(o->hurt, 3)) f.play_once("snd_tavrin_tarnek_claw_attack");
    if (!at_frame(f, 91)) return;
    finisher(f, 30, 20, 10);
    end_special(f, {"special_3_2"});
}

// ---------------------------------------------------------------- special 4, the spiral barrage

void special_4_start(Fighter& f) {
    start_settings(f, 100);
    G().special_color = eng::kWhite;
    // The shake outlasts this phase; special_4_2 sets it back to 0 once special_alpha has reached
    // 1.
    f.cam_shake = 1;
    anim_numbs(f, 46, 49, 0.3);
    if (!at_frame(f, 49)) return;
    flag(f, "special_4_1") = 1;
    smokes_behind(f);  // the smokes clear special_4, which ends this phase
    f.xspeed = 0;
    // The way to special_4_2 goes through this timer and not through a body: special4_handovers in
    // tavrin_moves names that phase as the target.
    f.timer[kSpecial4Timer] = 50;
}

void special_4_1(Fighter& f) {
    f.play_once("snd_tavrin_welko_golvi_shuriken");
    voices_together(f, {"snd_tavrin_vorsa_charge", "snd_tavrin_welko_charge"});
    anim_numbs(f, 93, 97, 0.5);
    f.special_true = 1;
    f.xspeed = 0;
    if (!at_frame(f, 97)) return;
    flag(f, "special_4_1_2") = 1;
    smokes_behind(f);
}

void special_4_1_2(Fighter& f) {
    anim_numbs(f, 98, 103, 0.6);
    f.xspeed = 0;
}

// The barrage fells its own user too: after the rush this makes the blast at the opponent, then
// leaves the fighter knocked down by setting the fall, its push and its timers directly. The flags
// of special_4_1 and special_4_2 come down here only when special_alpha has reached 1.
void special_4_2(Fighter& f) {
    flag(f, "special_4_1_2") = 0;
    if (!rush_in(f, 104)) return;
    rush_pose(f, 46, 106, 108, 105);
    snap_to_opponent(f);
    // There may be no opponent: the recoil then goes against the fighter's own facing, and no
    // blast is made below.
    Fighter* o = f.opponent();
    // The recoil: thrown back away from the opponent and left lying.
    f.dir = o ? o->facing() : -f.facing();
    f.xpawer = 30;
    f.ypawer = 0;
    defeat(f);
    f.fall = 1;
    f.timer[kComboResetTimer] = kKnockdownComboSteps;
    f.timer[kStandUpTimer] = kLyingSteps;
    // The player side may attack again from here on, whereas the computer side waits for the full
    // white-out below.
    if (f.is_player()) f.can_att = 1;
    f.snd = 0;
    if (o) make_effect(f, "tavrin_vorsa", o->x, o->y);
    if (eng::lt(G().special_alpha, 1)) G().special_alpha += 0.1;
    // Tested after the addition, so the run that lifts special_alpha from 0.9 to 1 also lowers the
    // flags and ends the shake.
    if (eng::ge(G().special_alpha, 1)) {
        flag(f, "special_4_1") = 0;
        flag(f, "special_4_2") = 0;
        f.cam_shake = 0;
        if (!f.is_player()) f.can_att = 1;
    }
}

// ---------------------------------------------------------------- the spiral blast

// Stands at the opponent for 35 Steps, then fells it with a fall hitbox and ends; its
// end lifts the white-out and ends the staged special.
const EffectSpec& vorsa_spec() {
    // Built once, at the first call; later calls return the same object, so the reference stays
    // valid for the rest of the program.
    static const EffectSpec spec = [] {
        EffectSpec e;
        e.kind = "tavrin_vorsa";
        e.sheet = "spr_vorsa";
        e.last = 17;
        // Half a frame a step: frame 17 is 34 advances after frame 0, which gives the 35 Steps
        // above.
        e.speed = 0.5;
        e.mirrored = false;
        e.engine_frame = true;
        e.additive = true;
        // In hex 0xFFFF00, which with blue in the top byte is full blue and green without red.
        e.colour = 16776960;  // aqua
        e.alpha = 0.1;
        // The blow sits on the last frame, so the opponent is hit only as the animation runs out.
        e.blows = {{.frame = 17, .kind = HitKind::fall, .at_opponent = true, .xpawer = 40, .ypawer = 10}};
        e.ends_special = true;
        return e;
    }();
    return spec;
}

SpecialMoves tavrin_moves() {
    SpecialMoves m;
    m.phases = {
        {.flag = "special_1", .guards = kOnGround, .ai_extra = kAiStartExtra, .body = special_1_start},
        {.flag = "special_2",
         .guards = kStartGuards,
         .player_extra = kNoSpecial4,
         .ai_extra = kAiStartExtra,
         .body = special_2_start},
        {.flag = "special_2_1", .guards = kOwnUp | kOpponentUp, .ai_extra = kAiPhaseExtra, .body = special_2_1},
        {.flag = "special_2_2", .guards = kOwnUp, .ai_extra = kAiPhaseExtra, .body = special_2_2},
        {.flag = "special_2_3", .guards = kOwnUp, .body = special_2_3},
        {.flag = "special_3", .guards = kStartGuards, .ai_extra = kAiStartExtra, .body = special_3_start},
        {.flag = "special_3_1", .guards = kOwnUp, .ai_extra = kAiPhaseExtra | kOpponentUp, .body = special_3_1},
        {.flag = "special_3_2", .guards = kOwnUp, .ai_extra = kAiPhaseExtra, .body = special_3_2},
        {.flag = "special_4", .guards = kStartGuards, .ai_extra = kAiStartExtra, .body = special_4_start},
        {.flag = "special_4_1", .guards = kOwnUp | kOpponentUp, .ai_extra = kAiPhaseExtra, .body = special_4_1},
        {.flag = "special_4_1_2", .guards = kOwnUp, .ai_extra = kAiPhaseExtra, .body = special_4_1_2},
        {.flag = "special_4_2", .guards = kOwnUp, .ai_extra = kAiPhaseExtra, .body = special_4_2},
    };
    // special_2_1 and special_3_1 raise no next flag themselves; without these pairs their
    // specials would stop at the charge and at the rush.
    m.phase_handovers = {{.from = "special_2_1", .to = "special_2_2"}, {.from = "special_3_1", .to = "special_3_2"}};
    m.special4_handovers = {{.from = "", .to = "special_4_2"}};
    m.fall_only = {4};  // the spiral barrage fells with its blasts alone
    return m;
}

}  // namespace

void install_tavrin_specials(eng::World& w) {
    register_specials("tavrin", tavrin_moves());
    define_special_effect(w, vorsa_spec());
}

}  // namespace game
