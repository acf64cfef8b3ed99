// bruvik's specials: 1 the dog ambush, 2 the lightning rush, 3 the lightning wolf,
// 4 the warp vortex. Both sides run these phases; the computer side adds its guards,
// runs at the opponent in the strike of special 2 instead of standing at it at once,
// and its wolf is set on its target from farther away (bruvik_effects.cpp).
#include "roster/bruvik/bruvik_moves.h"

#include "core/anim.h"
#include "core/combat/hitbox.h"
#include "core/combat/special_effect.h"
#include "core/combat/specials.h"
#include "core/globals.h"
#include "core/timers.h"
#include "engine/colors.h"
#include "engine/num.h"
#include "engine/world.h"
#include "roster/bruvik/bruvik_effects.h"

namespace game {

namespace {

using eng::eq;

// ---------------------------------------------------------------- special 1, the dog ambush

// Unlike the other starts it leaves the dimming colour as it is.
void special_1_start(Fighter& f) {
    f.xspeed = 0;
    f.special_true = 1;
    f.can_att = 0;
    f.snd = 0;
    f.special.clear();
    f.special_damage = 200;
    anim_numbs(f, 46, 49, 0.5);
    if (!f.playing("snd_ombrel_trelvin_2")) {
        f.play("snd_bruvik_blennik_no_wexa_4");
        f.play("snd_ombrel_trelvin_2");
        f.play("snd_bruvik_blennik_no_wexa_1");
        f.play("snd_bruvik_blennik_no_wexa_2");
        f.play("snd_bruvik_blennik_no_wexa_3");
    }
    if (!at_frame(f, 49)) return;
    begin_phase(f, "special_1", "special_1_1", 25);
}

void special_1_1(Fighter& f) {
    anim_numbs(f, 49, 49, 0.5);
    f.xspeed = 0;
    const Fighter* o = f.opponent();
    if (o && !effect_exists(f, kBruvikDogs)) make_effect(f, kBruvikDogs, o->x - 5 * f.facing(), f.y + 45);
    voices_together(f, {"snd_bruvik_blennik_no_wexa_1", "snd_bruvik_blennik_no_wexa_2"});
}

void special_1_2(Fighter& f) {
    anim_numbs(f, 50, 51, 0.5);
    if (!at_frame(f, 51)) return;
    blow_at_opponent(f, HitKind::fall, 0, 15);
    f.stop_sound("snd_bruvik_blennik_no_wexa_3");
    end_special(f, {"special_1_2"});
}

// ---------------------------------------------------------------- special 2, the lightning rush

// The start flag stays set through the whole special, so this block runs in every step
// of it; the later phases replace its frame range.
void special_2_start(Fighter& f) {
    start_settings(f, 2000, eng::kBlack);
    anim_numbs(f, 28, 33, 0.5);
    if (!at_frame(f, 33)) return;
    flag(f, "special_2_1") = 1;
    f.timer[kSpecialPhaseTimer] = 10;
    f.xspeed = 0;
}

void special_2_1(Fighter& f) {
    if (!f.playing("snd_bruvik_gormish_2")) {
        f.play("snd_bruvik_gormish_1");
        f.play("snd_bruvik_gormish_2");
    }
    anim_numbs(f, 34, 35, 0.5);
    f.special_true = 1;
    f.xspeed = 0;
    if (at_frame(f, 35)) flag(f, "special_2_2") = 1;
}

// The strike: no frame ends it, the phase timer does. Beyond the reach the player side stands at
// the opponent at once and strikes in the same step; the computer side runs at it.
void special_2_2(Fighter& f) {
    flag(f, "special_2_1") = 0;
    if (eng::gt(gap_to_opponent(f), kRushReach)) {
        if (!f.is_player()) {
            rush_in(f, 36);
            return;
        }
        hold_frame(f, 36);
        snap_to_opponent(f, 35);
    }
    if (eng::gt(gap_to_opponent(f), kRushReach)) return;
    rush_pose(f, 35, 38, 40, 37);
    latched_voice(f, "snd_bruvik_gormish_3");
    close_strike(f, 50);
}

void special_2_3(Fighter& f) {
    if (!play_in_front(f, 41, 45)) return;
    finisher(f, 30, 20, 10);
    f.stop_sound("snd_bruvik_gormish_2");
    end_special(f, {"special_2", "special_2_3"});
}

// ---------------------------------------------------------------- special 3, the lightning wolf

void special_3_start(Fighter& f) {
    start_settings(f, 2000, eng::kBlack);
    f.special_true = 1;
    G().special_color = eng::kBlack;
    anim_numbs(f, 29, 35, 0.5);
    if (!f.playing("snd_bruvik_gormish_2")) {
        f.play("snd_bruvik_wolf_1");
        f.play("snd_bruvik_gormish_2");
    }
    if (!at_frame(f, 35)) return;
    begin_phase(f, "special_3", "special_3_1", 10);
    flag(f, "special_3_1_w") = 1;
}

void special_3_1(Fighter& f) {
    anim_numbs(f, 52, 57, 0.5);
    f.xspeed = 0;
    if (!effect_exists(f, kBruvikWolf) && eq(flag(f, "special_3_1_w"), 1)) {
        make_effect(f, kBruvikWolf, f.x + 19 * f.facing(), f.y - 5);
        flag(f, "special_3_1_w") = 0;
    }
    latched_voice(f, "snd_bruvik_gormish_3");
}

void special_3_2(Fighter& f) {
    anim_numbs(f, 0, 3, 0.5);
    if (!at_frame(f, 3)) return;
    blow_at_opponent(f, HitKind::fall, 20, 15);
    G().special_alpha = 0;
    end_special(f, {"special_3_2"});
}

// ---------------------------------------------------------------- special 4, the warp vortex

void special_4_start(Fighter& f) {
    start_settings(f, 2000, eng::kBlack);
    f.special_true = 1;
    G().special_color = eng::kRed;
    anim_numbs(f, 60, 62, 0.5);
    f.play_once("snd_bruvik_yelvor_1");
    if (!at_frame(f, 62)) return;
    hand_on(f, "special_4", "special_4_1");
    flag(f, "special_4_1_k") = 1;
    f.xspeed = 0;
    f.timer[kSpecialPhaseTimer] = 15;
    raise_tint(eng::kRed, 0.1, 0.3);
}

void special_4_1(Fighter& f) {
    anim_numbs(f, 62, 62, 0.5);
    f.xspeed = 0;
    if (const Fighter* o = f.opponent()) {
        make_effect_once(f, kBruvikDamage, o->x, o->y - 20);
        if (!effect_exists(f, kBruvikYelvor) && eq(flag(f, "special_4_1_k"), 1)) {
            make_effect(f, kBruvikYelvor, o->x, o->y);
            flag(f, "special_4_1_k") = 0;
        }
    }
    f.play_once("snd_drumel_halvorn_2");
}

void special_4_2(Fighter& f) {
    anim_numbs(f, 62, 62, 0);
    if (!at_frame(f, 62)) return;
    blow_at_opponent(f, HitKind::fall, 20, 10);
    destroy_effects(f, kBruvikDamage);
    destroy_effects(f, kBruvikYelvor);
    G().special_alpha = 0;
    end_special(f, {"special_4_2"});
}

SpecialMoves bruvik_moves() {
    SpecialMoves m;
    m.phases = {
        {.flag = "special_1", .guards = kStartGuards, .body = special_1_start},
        {.flag = "special_1_1", .guards = kOwnUp, .body = special_1_1},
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
        {.flag = "special_4", .guards = kStartGuards, .ai_extra = kAiStartExtra, .body = special_4_start},
        {.flag = "special_4_1", .guards = kOwnUp, .body = special_4_1},
        {.flag = "special_4_2", .guards = kOwnUp, .body = special_4_2},
    };
    m.phase_handovers = {
        {.from = "special_1_1", .to = "special_1_2"},
        {.from = "special_2_2", .to = "special_2_3", .clear = {"special_2_1"}},
        // A charge held back until the phase timer ran out (the computer side off the ground)
        // would reach the strike with nothing left to end it: it goes to the finish.
        {.from = "special_2_1", .to = "special_2_3"},
        {.from = "special_3_1", .to = "special_3_2"},
        {.from = "special_4_1", .to = "special_4_2"},
    };
    m.fall_only = {1, 3};  // the dog ambush and the wolf end in a fall hitbox alone
    return m;
}

}  // namespace

void install_bruvik_specials() { register_specials("bruvik", bruvik_moves()); }

}  // namespace game
