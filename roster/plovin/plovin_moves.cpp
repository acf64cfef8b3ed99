// plovin's specials: 1 the shadow strike, 2 the blade rush, 3 the shadow bind, 4 the
// shadow gathering. Both sides run these phases; the computer side adds its guards.
// Specials 1, 3 and 4 dim the stage in grey, special 2 in black.
#include "core/anim.h"
#include "core/combat/hitbox.h"
#include "core/combat/special_effect.h"
#include "core/combat/specials.h"
#include "core/globals.h"
#include "engine/colors.h"
#include "engine/num.h"
#include "engine/world.h"
#include "roster/plovin/plovin.h"

namespace game {

namespace {

using eng::eq;



// The blade sound of the bind and the gathering, unless it or the thunder already sounds.
void blade_sound(Fighter& f) {
    if (!f.playing("snd_feskar_lomast_3") && !f.playing("snd_drumel_mulven_2")) f.play("snd_feskar_lomast_3");
}

// The start of specials 1, 3 and 4: held, staged and dimmed in grey.
void staged_start(Fighter& f, double special_damage) {
    start_settings(f, special_damage, eng::kGrey);
    f.special_true = 1;
}

// ---------------------------------------------------------------- special 1, the shadow strike

void special_1_start(Fighter& f) {
    staged_start(f, 500);
    anim_numbs(f, 34, 36, 0.5);
    f.play_once("snd_plovin_shadow");
    if (!at_frame(f, 36)) return;
    begin_phase(f, "special_1", "special_1_1", 10);
}

void special_1_1(Fighter& f) {
    anim_numbs(f, 37, 45, 0.5);
    f.xspeed = 0;
    make_effect_once(f, kPlovinShadow1, f.x + 30 * f.facing(), f.y + 8);
    f.play_once("snd_plovin_whip");
}

void special_1_2(Fighter& f) {
    anim_numbs(f, 37, 47, 0.5);
    if (!at_frame(f, 47)) return;
    f.stop_sound("snd_plovin_shadow");
    end_special(f, {"special_1_2"});
}

// ---------------------------------------------------------------- special 2, the blade rush

// It leaves special_true alone, so the fighter's own movement still runs in these steps.
void special_2_start(Fighter& f) {
    start_settings(f, 2000, eng::kBlack);
    anim_numbs(f, 51, 52, 0.5);
    if (!at_frame(f, 52)) return;
    begin_phase(f, "special_2", "special_2_1", 30);
}

void special_2_1(Fighter& f) {
    latched_voice(f, "snd_plovin_special_2_1");
    hold_frame(f, 52);
    f.special_true = 1;
    f.xspeed = 0;
}

// Beyond the reach it runs at kRushSpeed; within it it stands 35 px from the
// opponent's centre and strikes in every step, until the blow's last frame hands on to the
// finish. Exactly at the reach the run of the step before carries on, which brings it up
// to the opponent; a fighter standing still there (the rush began at that gap) strikes,
// or it would never move again.
void special_2_2(Fighter& f) {
    flag(f, "special_2_1") = 0;
    f.snd = 0;
    const double d = gap_to_opponent(f);
    if (eng::gt(d, kRushReach)) {
        anim_numbs(f, 4, 9, 0.3);
        f.xspeed = kRushSpeed * toward_opponent(f);
        return;
    }
    if (eng::eq(d, kRushReach) && !eng::eq(f.xspeed, 0)) return;
    if (eng::lt(d, kStrikeGap)) {
        anim_numbs(f, 51, 52, 0.5);
    } else {
        anim_numbs(f, 4, 9, 0.3);
    }
    f.play_once("snd_plovin_special_2_2");
    close_strike(f, 35);
    if (!at_frame(f, 52)) return;
    hand_on(f, "special_2_2", "special_2_3");
}

void special_2_3(Fighter& f) {
    if (!play_in_front(f, 53, 55)) return;
    finisher(f, 30, 20, 10, "snd_feskar_lomast_3");
    end_special(f, {"special_2", "special_2_3"});
}

// ---------------------------------------------------------------- the shadow line

// One line per phase: while none exists its length is measured, and it is made once the
// fighters stand more than 1 px apart. It keeps the length of that step.
void shadow_line(Fighter& f) {
    if (effect_exists(f, kPlovinShadowLine)) return;
    double& length = flag(f, "special_3dtp");
    length = gap_to_opponent(f);
    if (eng::gt(length, 1)) make_effect(f, kPlovinShadowLine, f.x + 20 * f.facing(), f.y + 35);
}

// ---------------------------------------------------------------- special 3, the shadow bind

void special_3_start(Fighter& f) {
    staged_start(f, 2500);
    anim_numbs(f, 56, 60, 0.5);
    voices_together(f, {"snd_plovin_vosk_tarro_no_wexa", "snd_plovin_shadow"});
    if (!at_frame(f, 60)) return;
    begin_phase(f, "special_3", "special_3_1", 20);
}

void special_3_1(Fighter& f) {
    hold_frame(f, 61);
    f.xspeed = 0;
    f.depth = -30;
    shadow_line(f);
    const Fighter* o = f.opponent();
    if (!o) return;
    if (!effect_exists(f, kPlovinShadow2) && !eq(o->hurt, 3))
        make_effect(f, kPlovinShadow2, o->x + 2 * f.facing(), f.y - 2);
    if (eq(o->hurt, 3)) blade_sound(f);
}

void special_3_2(Fighter& f) {
    destroy_effects(f, kPlovinShadow2);
    destroy_effects(f, kPlovinShadowLine);
    anim_numbs(f, 61, 64, 0.5);
    if (!at_frame(f, 64)) return;
    f.stop_sound("snd_plovin_shadow");
    end_special(f, {"special_3_2"});
}

// ---------------------------------------------------------------- special 4, the shadow gathering

void special_4_start(Fighter& f) {
    f.cam_shake = 1;
    staged_start(f, 700);
    anim_numbs(f, 56, 58, 0.5);
    if (!f.playing("snd_plovin_shadow")) {
        f.play("snd_plovin_urvan");
        f.play("snd_plovin_shadow");
    }
    if (!at_frame(f, 58)) return;
    begin_phase(f, "special_4", "special_4_1", 10);
}

void special_4_1(Fighter& f) {
    hold_frame(f, 61);
    f.xspeed = 0;
    f.depth = -30;
    shadow_line(f);
    if (const Fighter* o = f.opponent())
        make_effect_once(f, kPlovinShadow3, o->x + 2 * f.facing(), f.y - 2);
    blade_sound(f);
}

void special_4_3(Fighter& f) {
    flag(f, "special_4_1") = 0;
    destroy_effects(f, kPlovinShadow4);
    anim_numbs(f, 61, 64, 0.5);
    if (!at_frame(f, 64)) return;
    f.play_once("snd_plovin_whip");
    blow_at_opponent(f, HitKind::fall, 20, 10);
    f.stop_sound("snd_plovin_shadow");
    G().special_alpha = 0;
    f.cam_shake = 0;
    end_special(f, {"special_4_3"});
}

SpecialMoves plovin_moves() {
    SpecialMoves m;
    const unsigned up = kOwnUp;
    m.phases = {
        {.flag = "special_1", .guards = kStartGuards, .body = special_1_start},
        {.flag = "special_1_1", .guards = up, .body = special_1_1},
        {.flag = "special_1_2", .guards = up, .body = special_1_2},
        {.flag = "special_2",
         .guards = kStartGuards,
         .player_extra = kNoSpecial4,
         .ai_extra = kAiStartExtra,
         .body = special_2_start},
        {.flag = "special_2_1", .guards = up | kOpponentUp, .ai_extra = kAiPhaseExtra, .body = special_2_1},
        {.flag = "special_2_2", .guards = up, .ai_extra = kAiPhaseExtra, .body = special_2_2},
        {.flag = "special_2_3", .guards = up, .body = special_2_3},
        {.flag = "special_3", .guards = kStartGuards, .ai_extra = kAiStartExtra, .body = special_3_start},
        {.flag = "special_3_1", .guards = up, .ai_extra = kAiPhaseExtra, .body = special_3_1},
        {.flag = "special_3_2", .guards = up, .body = special_3_2},
        {.flag = "special_4", .guards = kStartGuards, .ai_extra = kAiStartExtra, .body = special_4_start},
        {.flag = "special_4_1", .guards = up | kOpponentUp, .ai_extra = kAiPhaseExtra | kHasHp, .body = special_4_1},
        {.flag = "special_4_3", .guards = up, .body = special_4_3},
    };
    m.phase_handovers = {
        {.from = "special_1_1", .to = "special_1_2"},
        {.from = "special_2_1", .to = "special_2_2"},
        {.from = "special_3_1", .to = "special_3_2"},
        // The end of the gathering's first phase. The move then waits, staged, until the
        // full shadow raises special_4_3: shadow 3 is made in the phase's first step
        // (its guards are those of the start's last step), so the wait always ends.
        {.from = "special_4_1"},
    };
    // The springing shadow would still fell the winner after the knock-out.
    m.defeat_removes = {"plovin_shadow_1"};
    m.fall_only = {1, 3, 4};  // the shadow strike, the bind and the gathering end in fall hitboxes alone
    return m;
}

}  // namespace

void install_plovin_specials() { register_specials("plovin", plovin_moves()); }

}  // namespace game
