// yoreth's specials: 1 the push wave, 2 the pull, 3 the white-out, 4 the summon chain.
//
// Both sides run the same phases; the computer side adds guards (not charging and hit
// points left for the starts of specials 2 to 4, the ground and not charging for the
// pull and the white-out's middle phase) and drops the player's special_4 test on the
// pull's start. The side's own differences of the wave and the gathering live in the
// effect objects (yoreth_effects.cpp).
#include "core/anim.h"
#include "core/combat/hitbox.h"
#include "core/combat/special_effect.h"
#include "core/combat/specials.h"
#include "core/globals.h"
#include "core/timers.h"
#include "engine/colors.h"
#include "engine/num.h"
#include "engine/world.h"
#include "roster/yoreth/yoreth.h"

namespace game {

namespace {

using eng::eq;

// What every step of a start phase sets: the fighter held and staged, the buffer empty,
// the move's damage and the dimming colour.
void staged(Fighter& f, double special_damage, int dim_colour) {
    start_settings(f, special_damage, dim_colour);
    f.special_true = 1;
}

// ---------------------------------------------------------------- special 1, the push wave

void special_1_start(Fighter& f) {
    staged(f, 500, eng::kBlack);
    f.cam_shake = 1;
    anim_numbs(f, 51, 55, 0.5);
    voices_together(f, {"snd_yoreth_olvest_vantro", "snd_yoreth_olvest_vantro_2"});
    if (at_frame(f, 52) && !effect_exists(f, "yoreth_olvest_vantro")) {
        make_effect(f, "yoreth_olvest_vantro", f.x + f.facing(), f.y);
        make_effect(f, "yoreth_olvest_vantro_2", f.x + f.facing(), f.y);
    }
    if (!at_frame(f, 55)) return;
    hand_on(f, "special_1", "special_1_2");
    f.xspeed = 0;
}

void special_1_2(Fighter& f) {
    anim_numbs(f, 55, 56, 0.5);
    if (!at_frame(f, 56)) return;
    end_special(f, {"special_1_2"});
    f.cam_shake = 0;
}

// ---------------------------------------------------------------- special 2, the pull

// special_2 stays 1 through the whole special: this block keeps the sound going and the
// later phases replace its range in the same pass. The counter reads 58 exactly only
// once, so the pull starts once.
void special_2_start(Fighter& f) {
    staged(f, 1000, eng::kBlack);
    anim_numbs(f, 57, 58, 0.5);
    f.play_once("snd_yoreth_nekkel_sarvo");
    if (!at_frame(f, 58)) return;
    flag(f, "special_2_1") = 1;
    f.timer[kSpecialPhaseTimer] = 10;
    f.xspeed = 0;
}

void special_2_1(Fighter& f) {
    f.play_once("snd_yoreth_nekkel_sarvo_2");
    anim_numbs(f, 58, 58, 0.5);
    f.special_true = 1;
    flag(f, "special_2_2") = 1;
    f.xspeed = 0;
}

// Holds the opponent: a special hitbox on it in every step.
void special_2_2(Fighter& f) {
    flag(f, "special_2_1") = 0;
    anim_numbs(f, 58, 58, 0.5);
    f.hitbox = &make_hitbox(f.side, HitKind::special, opp_x(f), f.y, f.facing());
    f.xspeed = 0;
}

// Throws a held opponent toward the caster and ends the special.
void special_2_3(Fighter& f) {
    if (!play_in_front(f, 59, 62, 0.3)) return;
    const Fighter* o = f.opponent();
    if (o && eq(o->hurt, 3)) knock_down(f, -f.facing(), 25, 10);
    G().special_alpha = 0;
    end_special(f, {"special_2", "special_2_3"});
}

// ---------------------------------------------------------------- special 3, the white-out

void special_3_start(Fighter& f) {
    staged(f, 500, eng::kBlack);
    f.cam_shake = 1;
    G().special_color = eng::kWhite;
    anim_numbs(f, 41, 45, 0.5);
    f.play_once("snd_yoreth_olvest_vantro_3");
    if (!at_frame(f, 45)) return;
    begin_phase(f, "special_3", "special_3_1", 30);
}

// The ring and the damage source come together, once; the white rises to full.
void special_3_1(Fighter& f) {
    anim_numbs(f, 46, 46, 0.5);
    f.xspeed = 0;
    if (!effect_exists(f, "yoreth_morvath_dmg")) {
        make_effect(f, "yoreth_olvest_vantro_2", f.x + f.facing(), f.y);
        make_effect(f, "yoreth_morvath_dmg", opp_x(f), opp_y(f) - 20);
    }
    if (eng::lt(G().special_alpha, 1)) G().special_alpha += 0.1;
    f.play_once("snd_yoreth_olvest_vantro_2");
}

void special_3_2(Fighter& f) {
    anim_numbs(f, 47, 49, 0.5);
    f.play_once("snd_yoreth_olvest_vantro_4");
    if (!at_frame(f, 49)) return;
    knock_down(f, f.facing(), 20, 10);
    destroy_effects(f, "yoreth_morvath_dmg");
    G().special_alpha = 0;
    end_special(f, {"special_3_2"});
    f.cam_shake = 0;
}

// ---------------------------------------------------------------- special 4, the summon chain

// A gathering behind the caster in every step, with no test for an existing one.
void special_4_start(Fighter& f) {
    staged(f, 1000, eng::kGrey);
    anim_numbs(f, 35, 38, 0.5);
    f.play_once("snd_yoreth_morvath_1");
    make_effect(f, "yoreth_morvath", f.x - f.facing(), f.y);
    if (!at_frame(f, 38)) return;
    begin_phase(f, "special_4", "special_4_1", 40);
}

// Removing the gatherings releases their shadow streaks.
void special_4_1(Fighter& f) {
    anim_numbs(f, 38, 40, 0.5);
    f.xspeed = 0;
    destroy_effects(f, "yoreth_morvath");
    if (at_frame(f, 40)) hand_on(f, "special_4_1", "special_4_2");
}

// Phases 4_2 to 4_6 play the idle frames and hand on at frame 6; 4_2 to 4_5 all end on the
// same counter value, so their figures appear in one step.
void special_4_2(Fighter& f) {
    anim_numbs(f, 0, 6, 0.5);
    if (at_frame(f, 6)) hand_on(f, "special_4_2", "special_4_3");
}

void special_4_3(Fighter& f) {
    anim_numbs(f, 0, 6, 0.5);
    make_effect_once(f, "yoreth_lurnel", opp_x(f) + 30 * f.facing(), f.y);
    make_effect_once(f, "yoreth_morvath_dmg", opp_x(f), opp_y(f) - 20);
    if (at_frame(f, 6)) hand_on(f, "special_4_3", "special_4_4");
}

void special_4_4(Fighter& f) {
    anim_numbs(f, 0, 6, 0.5);
    make_effect(f, "yoreth_vexlin", opp_x(f) - 50 * f.facing(), f.y);
    if (at_frame(f, 6)) hand_on(f, "special_4_4", "special_4_5");
}

void special_4_5(Fighter& f) {
    anim_numbs(f, 0, 6, 0.5);
    if (!at_frame(f, 6)) return;
    make_effect(f, "yoreth_fanwel", f.x + 20 * f.facing(), f.y);
    hand_on(f, "special_4_5", "special_4_6");
}

// Runs until the phase timer hands over; every return of the counter to 6 brings another
// brannoch with its glow and another ressak.
void special_4_6(Fighter& f) {
    anim_numbs(f, 0, 6, 0.5);
    if (!at_frame(f, 6)) return;
    make_effect_once(f, "yoreth_durmog", f.x + 10 * f.facing(), f.y);
    make_effect(f, "yoreth_brannoch", opp_x(f) + f.facing(), f.y);
    make_effect(f, "yoreth_brannoch_glow", opp_x(f) + f.facing(), f.y + 30);
    make_effect(f, "yoreth_ressak", opp_x(f) + 25 * f.facing(), f.y);
}

// Clears the held figures and the damage source, fells the opponent and ends the special.
// vexlin, fanwel, durmog and the bird end on their own.
void special_4_7(Fighter& f) {
    anim_numbs(f, 0, 6, 0.5);
    flag(f, "special_4_6") = 0;
    if (!at_frame(f, 6)) return;
    for (const char* kind :
         {"yoreth_morvath_dmg", "yoreth_lurnel", "yoreth_ressak", "yoreth_brannoch", "yoreth_brannoch_glow"})
        destroy_effects(f, kind);
    knock_down(f, f.facing(), 20, 10);
    G().special_alpha = 0;
    end_special(f, {"special_4_7"});
}

SpecialMoves yoreth_moves() {
    SpecialMoves m;
    const unsigned up = kOwnUp;
    m.phases = {
        {.flag = "special_1", .guards = kStartGuards, .body = special_1_start},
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
        {.flag = "special_4_1", .guards = up, .body = special_4_1},
        {.flag = "special_4_2", .guards = up, .body = special_4_2},
        {.flag = "special_4_3", .guards = up, .body = special_4_3},
        {.flag = "special_4_4", .guards = up, .body = special_4_4},
        {.flag = "special_4_5", .guards = up, .body = special_4_5},
        {.flag = "special_4_6", .guards = up, .body = special_4_6},
        {.flag = "special_4_7", .guards = up, .body = special_4_7},
    };
    m.phase_handovers = {
        {.from = "special_2_2", .to = "special_2_3", .clear = {"special_2_1"}},
        {.from = "special_3_1", .to = "special_3_2"},
        {.from = "special_4_6", .to = "special_4_7"},
    };
    // The gatherings and the held figures would stand until the room ends.
    m.defeat_removes = {"yoreth_morvath", "yoreth_lurnel", "yoreth_ressak", "yoreth_brannoch", "yoreth_brannoch_glow"};
    m.fall_only = {1};  // the push wave fells without a special hitbox
    return m;
}

}  // namespace

void install_yoreth_specials() { register_specials("yoreth", yoreth_moves()); }

}  // namespace game
