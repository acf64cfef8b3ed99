// qorran's specials: 1 the rotation, 2 the air palm, 3 the palm strike on the circle,
// 4 the palm barrage on the circle, with their effect objects on both sides.
//
// Both sides run the same phases; the computer side only adds guards (the ground, not
// charging, hit points left). Damage comes from special hitboxes and from the fall
// hitboxes that fell. The circle of specials 3 and 4 is sorvel's palm circle, laid once
// per move and removed at the move's last frame. A defeat in the middle of a move stops
// its phases where they are; the last block then lifts the staged state, so the fight's
// end is not dimmed.
#include "core/anim.h"
#include "core/combat/special_effect.h"
#include "core/combat/specials.h"
#include "core/globals.h"
#include "core/timers.h"
#include "engine/num.h"
#include "engine/world.h"
#include "roster/qorran/qorran.h"
#include "roster/sorvel/sorvel.h"

namespace game {

namespace {

using eng::eq;
using eng::lt;


// The wind-up of specials 3 and 4 on two frames; at the last the circle phase begins,
// which the phase timer ends 30 steps later.
void circle_wind_up(Fighter& f, double first_frame, const char* from, const char* to) {
    anim_numbs(f, first_frame, first_frame + 1, 0.5);
    if (!at_frame(f, first_frame + 1)) return;
    begin_phase(f, from, to, 30);
}

// The circle is laid under the held caster; its sound comes with the move's voice.
void circle_hold(Fighter& f, double frame, const char* voice) {
    hold_frame(f, frame);
    f.xspeed = 0;
    lay_palm_circle(f);
    if (!f.playing("snd_sorvel_special_quelt")) {
        f.play("snd_sorvel_special_quelt");
        f.play(voice);
    }
}

// The last frame of specials 3 and 4: the finisher if the strikes staggered the
// opponent, the closing sound, the circle removed and the opponent freed.
void circle_finish(Fighter& f, double xpawer, const char* start, const char* last) {
    finisher(f, 30, xpawer, 10);
    f.play_once("snd_sorvel_special_hits_3");
    clear_palm_circles(f);
    end_special(f, {start, last});
}

// ---------------------------------------------------------------- special 1, the rotation

// The whole spin runs in the start block: the rings and the ground shake around him,
// then three fall hitboxes at frame 39, and phase 1_2 plays the recovery.
void special_1_start(Fighter& f) {
    start_settings(f, 250);
    f.special_true = 1;
    anim_numbs(f, 29, 39, 0.5);
    f.play_once("snd_qorran_special_1_1");
    f.play_once("snd_qorran_special_1_2");
    make_effect_once(f, "qorran_earth_shake", f.x + f.facing(), f.y);
    if (!effect_exists(f, "qorran_dromble")) {
        make_effect(f, "qorran_dromble", f.x + f.facing(), f.y + 10);
        make_effect(f, "qorran_dromble_2", f.x + f.facing(), f.y + 10);
    }
    const Fighter* o = f.opponent();
    if (o && eq(o->hurt, 3)) f.play("snd_qorran_special_1_3");  // a new one on every step
    if (!at_frame(f, 39)) return;
    destroy_effects(f, "qorran_dromble");
    destroy_effects(f, "qorran_dromble_2");
    f.play_once("snd_qorran_special_1_2");
    strike(f, HitKind::fall, 55, 10, 15);
    strike(f, HitKind::fall, 0, 10, 15);
    strike(f, HitKind::fall, -55, 0, 15);
    hand_on(f, "special_1", "special_1_2");
    f.xspeed = 0;
    f.timer[kSpecialPhaseTimer] = 10;  // no phase of the rotation waits on it
}

void special_1_2(Fighter& f) {
    anim_numbs(f, 40, 45, 0.5);
    if (!at_frame(f, 45)) return;
    f.stop_sound("snd_qorran_special_1_2");
    end_special(f, {"special_1_2"});
}

// ---------------------------------------------------------------- special 2, the air palm

// The start flag stays 1 until the end of phase 2_3, so this block runs under the phases
// and re-applies its settings before them; the phases' frames never meet 49 exactly, so
// the hand-on at 49 is taken once.
void special_2_start(Fighter& f) {
    start_settings(f, 1000);
    f.special_true = 1;
    anim_numbs(f, 46, 49, 0.5);
    f.play_once("snd_qorran_special_2_1");
    if (!at_frame(f, 49)) return;
    make_effect_once(f, "qorran_air_dust", f.x - 30 * f.facing(), f.y - 30);
    flag(f, "special_2_1") = 1;
    f.timer[kSpecialPhaseTimer] = 5;
    f.xspeed = 0;
}

void special_2_1(Fighter& f) {
    f.play_once("snd_sorvel_special_1_2");
    anim_numbs(f, 48, 49, 0.3);
    f.special_true = 1;
    flag(f, "special_2_2") = 1;
    f.xspeed = 0;
}

void special_2_2(Fighter& f) {
    flag(f, "special_2_1") = 0;
    anim_numbs(f, 48, 49, 0.3);
    blow_at_opponent(f, HitKind::special);
    f.xspeed = 0;
    f.snd = 0;
}

void special_2_3(Fighter& f) {
    const Fighter* o = f.opponent();
    if (o && eq(o->hurt, 3)) blow_at_opponent(f, HitKind::fall, 25, 10);
    if (!play_in_front(f, 0, 3, 0.3)) return;
    G().special_alpha = 0;
    end_special(f, {"special_2", "special_2_3"});
}

// ---------------------------------------------------------------- special 3, the palm strike

void special_3_start(Fighter& f) { run_in_start(f, 20000, "special_3", "special_3_1"); }

void special_3_1(Fighter& f) { circle_wind_up(f, 51, "special_3_1", "special_3_2"); }

void special_3_2(Fighter& f) { circle_hold(f, 52, "snd_qorran_special_3_1"); }

void special_3_3(Fighter& f) {
    flag(f, "special_3_2") = 0;
    anim_numbs(f, 53, 57, 0.4);
    f.depth -= 15;
    if (at_frame(f, 57)) hand_on(f, "special_3_3", "special_3_4");
}

// One strike at frame 59; the finisher at 60 follows because it staggered the opponent.
void special_3_4(Fighter& f) {
    anim_numbs(f, 58, 60, 0.5);
    if (at_frame(f, 59)) close_strike(f, 35);
    if (at_frame(f, 60)) circle_finish(f, 25, "special_3", "special_3_4");
}

// ---------------------------------------------------------------- special 4, the palm barrage

void special_4_start(Fighter& f) { run_in_start(f, 200, "special_4", "special_4_1"); }

void special_4_1(Fighter& f) { circle_wind_up(f, 61, "special_4_1", "special_4_2"); }

void special_4_2(Fighter& f) { circle_hold(f, 62, "snd_qorran_special_4_1"); }

// About 150 steps of strikes, one special hitbox on every step.
void special_4_3(Fighter& f) {
    flag(f, "special_4_2") = 0;
    anim_numbs(f, 63, 138, 0.5);
    if (!f.playing("snd_qorran_special_4_2") && eq(f.snd, 0) && !f.playing("snd_qorran_special_4_1")) {
        f.play("snd_qorran_special_4_2");
        f.snd = 1;
    }
    for (const char* hits : {"snd_sorvel_special_hits_1", "snd_sorvel_special_hits_2"})
        if (!f.playing(hits)) {
            f.play(hits);
            f.play("snd_tavrin_combo");
        }
    close_strike(f, 35);
    if (at_frame(f, 138)) hand_on(f, "special_4_3", "special_4_4");
}

void special_4_4(Fighter& f) {
    f.depth -= 10;
    anim_numbs(f, 139, 146, 0.5);
    if (at_frame(f, 146)) circle_finish(f, 20, "special_4", "special_4_4");
}

// ---------------------------------------------------------------- the effect objects

// The ground shake: frames 0-5 at 0.5, gone when the counter meets 5 (11 steps).
const EffectSpec& earth_shake_spec() {
    static const EffectSpec spec = [] {
        EffectSpec e;
        e.kind = "qorran_earth_shake";
        e.sheet = "spr_qorran_earth_shake";
        e.last = 5;
        e.speed = 0.5;
        e.mirrored = true;
        return e;
    }();
    return spec;
}

// The spinning rings: frames 0-15 at 0.9 over and over, additive; they never end by
// themselves, the start's frame 39 removes them.
EffectSpec ring_spec(const char* kind, double alpha) {
    EffectSpec e;
    e.kind = kind;
    e.sheet = "spr_qorran_dromble";
    e.last = 15;
    e.speed = 0.9;
    e.loops = true;
    e.mirrored = true;
    e.additive = true;
    e.alpha = alpha;
    return e;
}
const EffectSpec& ring_1_spec() {
    static const EffectSpec spec = ring_spec("qorran_dromble", 1);
    return spec;
}
const EffectSpec& ring_2_spec() {
    static const EffectSpec spec = ring_spec("qorran_dromble_2", 0.5);
    return spec;
}

// The air blast behind him: the caster never reads or removes it, so it ends by itself,
// as sorvel's air dust does: frames at 1.4 per step, gone when the counter meets 7.
const EffectSpec& air_dust_spec() {
    static const EffectSpec spec = [] {
        EffectSpec e;
        e.kind = "qorran_air_dust";
        e.sheet = "spr_qorran_air_dust";
        e.last = 7;
        e.speed = 1.4;
        e.mirrored = true;
        e.additive = true;
        return e;
    }();
    return spec;
}

SpecialMoves qorran_moves() {
    SpecialMoves m;
    m.phases = {
        {.flag = "special_1", .guards = kStartGuards, .body = special_1_start},
        {.flag = "special_1_2", .guards = kOwnUp, .body = special_1_2},
        {.flag = "special_2",
         .guards = kStartGuards,
         .player_extra = kNoSpecial4,
         .ai_extra = kAiStartExtra,
         .body = special_2_start},
        {.flag = "special_2_1", .guards = kOwnUp | kOpponentUp, .ai_extra = kAiPhaseExtra, .body = special_2_1},
        {.flag = "special_2_2", .guards = kOwnUp, .ai_extra = kAiPhaseExtra, .body = special_2_2},
        {.flag = "special_2_3", .guards = kOwnUp, .body = special_2_3},
        {.flag = "special_3", .guards = kStartGuards, .ai_extra = kAiStartExtra, .body = special_3_start},
        {.flag = "special_3_1", .guards = kOwnUp, .ai_extra = kAiPhaseExtra, .body = special_3_1},
        {.flag = "special_3_2", .guards = kOwnUp, .body = special_3_2},
        {.flag = "special_3_3", .guards = kOwnUp, .body = special_3_3},
        {.flag = "special_3_4", .guards = kOwnUp, .body = special_3_4},
        {.flag = "special_4", .guards = kStartGuards, .ai_extra = kAiStartExtra, .body = special_4_start},
        {.flag = "special_4_1",
         .guards = kOwnUp,
         .ai_extra = kAiPhaseExtra | kOpponentUp | kHasHp,
         .body = special_4_1},
        {.flag = "special_4_2", .guards = kOwnUp, .body = special_4_2},
        {.flag = "special_4_3", .guards = kOwnUp, .body = special_4_3},
        {.flag = "special_4_4", .guards = kOwnUp, .body = special_4_4},
    };
    m.phase_handovers = {{.from = "special_2_2", .to = "special_2_3", .clear = {"special_2_1"}},
                {.from = "special_3_2", .to = "special_3_3"},
                {.from = "special_4_2", .to = "special_4_3"}};
    m.fall_only = {1};  // the rotation fells without a special hitbox
    return m;
}

}  // namespace

void install_qorran_specials(eng::World& w) {
    register_specials("qorran", qorran_moves());
    define_special_effect(w, earth_shake_spec());
    define_special_effect(w, ring_1_spec());
    define_special_effect(w, ring_2_spec());
    define_special_effect(w, air_dust_spec());
}

}  // namespace game
