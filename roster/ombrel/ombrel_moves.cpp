// ombrel's specials: 1 the ground strike, 2 the rush, 3 the quake under the opponent,
// 4 the self-heal, and the three ground-quake effects they make.
//
// Both sides run the same phases. The computer side adds its own guards (hit points for
// the start phases of specials 2 to 4, the ground for phases 2_1, 2_2 and 3_1) and runs
// at the player in its rush where the player side is put next to its opponent.
#include "core/anim.h"
#include "core/combat/special_effect.h"
#include "core/combat/specials.h"
#include "core/fighter.h"
#include "core/globals.h"
#include "core/timers.h"
#include "engine/num.h"
#include "engine/world.h"
#include "roster/ombrel/ombrel.h"

namespace game {

namespace {

using eng::eq;

constexpr int kMagenta = 16711935;
constexpr double kRushGap = 35;       // px on her own side of the opponent during the rush
constexpr double kRushSteps = 8;      // steps the rush lasts from its hand-on to the finisher

// The pair of voices of the ground strike and the quake, restarted whenever they end.
void trelvin_voices(Fighter& f) {
    voices_together(f, {"snd_ombrel_trelvin", "snd_ombrel_trelvin_2"});
}

// A voice played once per phase, latched by snd.
void voice_once(Fighter& f, const std::string& sound) {
    if (!eq(f.snd, 0)) return;
    f.play(sound);
    f.snd = 1;
}

// ---------------------------------------------------------------- special 1, the ground strike

void special_1_start(Fighter& f) {
    start_settings(f, 1000);
    f.cam_shake = 1;
    f.special_true = 1;
    anim_numbs(f, 59, 64, 0.5);
    trelvin_voices(f);
    if (at_frame(f, 60)) make_effect_once(f, "ombrel_earth_shake", f.x + f.facing(), f.y);
    if (!at_frame(f, 64)) return;
    hand_on(f, "special_1", "special_1_2");
    f.xspeed = 0;
    f.timer[kSpecialPhaseTimer] = 10;  // advances whatever timer-5 phase is up; special 1 has none
}

void special_1_2(Fighter& f) {
    anim_numbs(f, 65, 66, 0.5);
    if (!at_frame(f, 66)) return;
    f.stop_sound("snd_ombrel_trelvin_2");
    end_special(f, {"special_1_2"});
    f.cam_shake = 0;
}

// ---------------------------------------------------------------- special 2, the rush

// special_2 stays 1 for the whole move, so this runs before every later phase.
void special_2_start(Fighter& f) {
    start_settings(f, 2000);
    anim_numbs(f, 43, 46, 0.3);
    if (!at_frame(f, 46)) return;
    flag(f, "special_2_1") = 1;
    f.timer[kSpecialPhaseTimer] = 10;
    f.xspeed = 0;
    f.play_once("snd_ombrel_roskel_trelvin_2");
}

void special_2_1(Fighter& f) {
    f.special_true = 1;
    f.xspeed = 0;
    anim_numbs(f, 51, 52, 0.5);
    if (!at_frame(f, 52)) return;
    flag(f, "special_2_2") = 1;
    // Only the phase timer ends the rush. Held off the ground past the timer's end, this phase
    // would hand on to a rush that never ends; arm the timer anew for the rush's length.
    if (f.timer[kSpecialPhaseTimer] <= 0) f.timer[kSpecialPhaseTimer] = kRushSteps;
}

void special_2_2(Fighter& f) {
    flag(f, "special_2_1") = 0;
    if (eng::gt(gap_to_opponent(f), kRushReach)) {
        anim_numbs(f, 4, 9, 0.5);
        if (f.is_player()) {
            snap_to_opponent(f, kRushGap);
        } else {
            f.xspeed = kRushReach * toward_opponent(f);  // the computer side runs at the player
        }
    }
    // Measured again; a gap of exactly the reach strikes, so the rush cannot stall.
    const double gap = gap_to_opponent(f);
    if (eng::gt(gap, kRushReach)) return;
    if (eng::lt(gap, kRushGap)) {
        anim_numbs(f, 47, 52, 0.5);
    } else {
        anim_numbs(f, 4, 9, 0.5);
    }
    const Fighter* o = f.opponent();
    if (o && eq(o->hurt, 3) && eq(f.snd, 0) && !f.playing("snd_combo_1")) {
        f.play("snd_combo_1");
        f.snd = 1;
    }
    close_strike(f, kRushGap);
}

void special_2_3(Fighter& f) {
    if (!play_in_front(f, 53, 57)) return;
    const Fighter* o = f.opponent();
    if (o && eq(o->hurt, 3)) f.play("snd_combo_2");
    finisher(f, 30, 20, 10);
    end_special(f, {"special_2", "special_2_3"});
}

// ---------------------------------------------------------------- special 3, the ground quake

void special_3_start(Fighter& f) {
    start_settings(f, 4000);
    f.cam_shake = 1;
    f.special_true = 1;
    anim_numbs(f, 58, 64, 0.5);
    trelvin_voices(f);
    if (at_frame(f, 60)) make_effect_once(f, "ombrel_earth_shake_1", f.x + f.facing(), f.y);
    if (!at_frame(f, 64)) return;
    begin_phase(f, "special_3", "special_3_1", 1);
}

void special_3_1(Fighter& f) {
    f.xspeed = 0;
    if (const Fighter* o = f.opponent()) make_effect_once(f, "ombrel_earth_shake_2", o->x, o->y);
}

void special_3_2(Fighter& f) {
    anim_numbs(f, 65, 66, 0.5);
    voice_once(f, "snd_ombrel_trelvin_3");
    if (!at_frame(f, 66)) return;
    end_special(f, {"special_3_2"});
    f.cam_shake = 0;
}

// ---------------------------------------------------------------- special 4, the self-heal

void special_4_start(Fighter& f) {
    start_settings(f, 500);
    f.special_true = 1;
    G().special_color = kMagenta;
    anim_numbs(f, 67, 72, 0.5);
    voices_together(f, {"snd_ombrel_fendry_no_wexa", "snd_ombrel_fendry_no_wexa_2"});
    if (!at_frame(f, 72)) return;
    begin_phase(f, "special_4", "special_4_1", 20);
    raise_tint(kMagenta, 0.1, 0.3);
}

// Her hit points and the delayed value both rise; the Begin Step clamp cuts only the first.
void special_4_1(Fighter& f) {
    anim_numbs(f, 73, 73, 0.5);
    f.xspeed = 0;
    f.hp += 2000;
    f.hp_damage += 2000;
}

void special_4_2(Fighter& f) {
    anim_numbs(f, 74, 78, 0.5);
    voice_once(f, "snd_ombrel_fendry_no_wexa_3");
    if (!at_frame(f, 78)) return;
    G().special_alpha = 0;
    end_special(f, {"special_4_2"});
}

// ---------------------------------------------------------------- the ground quakes

// The strike of special 1: frames 0-5, then three knock-down blows 60 px apart as it ends.
// The quake at the caster's feet in special 3 lives alike but strikes nothing.
// The quake under the opponent strikes at its frame 2, 10 px apart, and ends at frame 5.
EffectSpec quake(const std::string& kind, double blow_frame, double spacing) {
    EffectSpec e;
    e.kind = kind;
    e.sheet = "spr_" + kind;
    e.last = 5;
    e.speed = 0.5;
    if (spacing > 0)
        e.blows = {{.frame = blow_frame, .kind = HitKind::fall, .ahead = {spacing, 0, -spacing}, .ypawer = 15}};
    return e;
}

const EffectSpec& earth_shake_spec() {
    static const EffectSpec spec = quake("ombrel_earth_shake", 5, 60);
    return spec;
}
const EffectSpec& earth_shake_1_spec() {
    static const EffectSpec spec = quake("ombrel_earth_shake_1", 0, 0);
    return spec;
}
const EffectSpec& earth_shake_2_spec() {
    static const EffectSpec spec = quake("ombrel_earth_shake_2", 2, 10);
    return spec;
}

SpecialMoves ombrel_moves() {
    SpecialMoves m;
    m.phases = {
        {.flag = "special_1", .guards = kStartGuards, .body = special_1_start},
        {.flag = "special_1_2", .guards = kOwnUp, .body = special_1_2},
        {.flag = "special_2", .guards = kStartGuards | kNoSpecial4, .ai_extra = kHasHp, .body = special_2_start},
        {.flag = "special_2_1", .guards = kOwnUp | kOpponentUp, .ai_extra = kOnGround, .body = special_2_1},
        {.flag = "special_2_2", .guards = kOwnUp, .ai_extra = kOnGround, .body = special_2_2},
        {.flag = "special_2_3", .guards = kOwnUp, .body = special_2_3},
        {.flag = "special_3", .guards = kStartGuards, .ai_extra = kHasHp, .body = special_3_start},
        {.flag = "special_3_1", .guards = kOwnUp, .ai_extra = kOnGround, .body = special_3_1},
        {.flag = "special_3_2", .guards = kOwnUp, .body = special_3_2},
        {.flag = "special_4", .guards = kStartGuards, .ai_extra = kHasHp, .body = special_4_start},
        {.flag = "special_4_1", .guards = kOwnUp, .body = special_4_1},
        {.flag = "special_4_2", .guards = kOwnUp, .body = special_4_2},
    };
    m.phase_handovers = {
        {.from = "special_2_2", .to = "special_2_3", .clear = {"special_2_1"}},
        {.from = "special_3_1", .to = "special_3_2"},
        {.from = "special_4_1", .to = "special_4_2"},
    };
    m.fall_only = {1, 3};  // the ground strike and the ground quake fell without a special hitbox
    return m;
}

}  // namespace

void install_ombrel_specials(eng::World& w) {
    register_specials("ombrel", ombrel_moves());
    define_special_effect(w, earth_shake_spec());
    define_special_effect(w, earth_shake_1_spec());
    define_special_effect(w, earth_shake_2_spec());
}

}  // namespace game
