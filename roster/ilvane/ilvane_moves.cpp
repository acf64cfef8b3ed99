// ilvane's specials: 1 the paper spear, 2 the rush, 3 the paper shuriken, 4 the paper
// dance, the same on both sides.
//
// Both sides run the same phases; the computer side only adds guards (not charging,
// hit points left, and the ground for the rush, the throw and the gathering). The rush's
// start flag stays set through the whole move, so its start block runs on every step of
// it. A defeat in the middle of a staged special stops its phases where they are; a last
// block then lifts the staged state, so the fight's end is not dimmed or shaken.
#include "core/anim.h"
#include "core/combat/special_effect.h"
#include "core/combat/specials.h"
#include "core/globals.h"
#include "core/timers.h"
#include "engine/colors.h"
#include "engine/num.h"
#include "engine/world.h"
#include "roster/ilvane/ilvane.h"

namespace game {

namespace {

using eng::eq;
using eng::lt;
using eng::on;

// The closing throw of specials 3 and 4: the impact sound when the opponent stands at its
// third stagger, then a fall hitbox at the opponent's x at the caster's height.
void closing_throw(Fighter& f) {
    const Fighter* o = f.opponent();
    if (o && eq(o->hurt, 3)) f.play_once("snd_ilvane_special_2_1");
    blow_at_opponent(f, HitKind::fall, 20, 15);
}

// ---------------------------------------------------------------- special 1, the paper spear

void special_1_start(Fighter& f) {
    start_settings(f, 1000, eng::kBlack);
    f.cam_shake = 1;
    f.special_true = 1;
    anim_numbs(f, 33, 35, 0.5);
    voices_together(f, {"snd_ombrel_trelvin_2", "snd_ilvane_special_1"});
    if (!at_frame(f, 35)) return;
    begin_phase(f, "special_1", "special_1_1", 1);
}

void special_1_1(Fighter& f) {
    f.xspeed = 0;
    if (const Fighter* o = f.opponent()) make_effect_once(f, "ilvane_spear", o->x, o->y + 10);
}

void special_1_2(Fighter& f) {
    anim_numbs(f, 36, 38, 0.5);
    if (!at_frame(f, 38)) return;
    end_special(f, {"special_1_2"});  // also when the computer's spear never took the player's control
    f.cam_shake = 0;
}

// ---------------------------------------------------------------- special 2, the rush

void special_2_start(Fighter& f) {
    start_settings(f, 1000, eng::kBlack);
    anim_numbs(f, 38, 39, 0.5);
    if (!at_frame(f, 39)) return;
    flag(f, "special_2_1") = 1;
    f.timer[kSpecialPhaseTimer] = 10;
    f.xspeed = 0;
}

void special_2_1(Fighter& f) {
    anim_numbs(f, 39, 39, 0.5);
    voices_together(f, {"snd_ilvane_special_2", "snd_ilvane_step"});
    f.special_true = 1;
    f.xspeed = 0;
    if (at_frame(f, 39)) flag(f, "special_2_2") = 1;
}

// Runs in beyond the reach; within it (exactly at it too) stands 35 px before the
// opponent's x and strikes every step until the phase timer ends the rush.
void special_2_2(Fighter& f) {
    flag(f, "special_2_1") = 0;
    if (!rush_in(f, 41)) return;
    rush_pose(f, 35, 44, 48, 42);
    close_strike(f, 35);
}

void special_2_3(Fighter& f) {
    if (!play_in_front(f, 49, 51)) return;
    finisher(f, 30, 20, 10, "snd_ilvane_special_2_1");
    end_special(f, {"special_2", "special_2_3"});
}

// ---------------------------------------------------------------- special 3, the paper shuriken

void special_3_start(Fighter& f) {
    start_settings(f, 6000, eng::kBlack);
    f.special_true = 1;
    G().special_color = eng::kBlack;  // the tint turns black but is not raised
    anim_numbs(f, 52, 55, 0.5);
    voices_together(f, {"snd_ilvane_leafs", "snd_ilvane_special_3"});
    if (!at_frame(f, 55)) return;
    begin_phase(f, "special_3", "special_3_1", 5);
    flag(f, "special_3_1_w") = 1;
}

void special_3_1(Fighter& f) {
    anim_numbs(f, 56, 60, 0.5);
    f.xspeed = 0;
    if (!on(flag(f, "special_3_1_w")) || effect_exists(f, "ilvane_zorun_shuriken")) return;
    make_effect(f, "ilvane_zorun_shuriken", f.x + 19 * f.facing(), f.y);
    flag(f, "special_3_1_w") = 0;
    f.play_once("snd_ilvane_special_3_1");
}

void special_3_2(Fighter& f) {
    anim_numbs(f, 0, 3, 0.5);
    if (!at_frame(f, 3)) return;
    closing_throw(f);
    G().special_alpha = 0;
    end_special(f, {"special_3_2"});
}

// ---------------------------------------------------------------- special 4, the paper dance

void special_4_start(Fighter& f) {
    start_settings(f, 0, eng::kGrey);
    f.special_true = 1;
    f.cam_shake = 1;
    anim_numbs(f, 61, 65, 0.5);
    f.play_once("snd_ilvane_special_4");
    if (!at_frame(f, 65)) return;
    begin_phase(f, "special_4", "special_4_1", 35);
    f.play_once("snd_ilvane_leafs_2");
}

// Seven heights around the opponent, from its feet up, each a back and a front layer.
void gather_swarm(Fighter& f, const Fighter& o) {
    const double sx = o.x - 5 * f.facing();
    for (double dy : {30.0, 15.0, 0.0, -15.0, -30.0, -45.0, -60.0}) {
        make_effect(f, "ilvane_ambrisk_no_obrin_back", sx, o.y + dy);
        make_effect(f, "ilvane_ambrisk_no_obrin_front", sx, o.y + dy);
    }
}

void special_4_1(Fighter& f) {
    hold_frame(f, 65);
    f.xspeed = 0;
    if (const Fighter* o = f.opponent()) {
        if (!effect_exists(f, "ilvane_ambrisk_no_obrin_front")) gather_swarm(f, *o);
        if (!effect_exists(f, "ilvane_ambrisk_spear") && !effect_exists(f, "ilvane_ambrisk_no_obrin_spear"))
            make_effect(f, "ilvane_ambrisk_spear", f.x, o->y);
    }
    voices_together(f, {"snd_ilvane_leafs", "snd_ilvane_leafs_2"});
}

void special_4_2(Fighter& f) {
    anim_numbs(f, 66, 72, 0.5);
    // The waiting spear leaves the thrown spear, launched in the same step.
    destroy_effects(f, "ilvane_ambrisk_no_obrin_spear");
    voices_together(f, {"snd_ilvane_special_4_1", "snd_ilvane_special_4_2", "snd_ilvane_leafs"});
    launch_thrown_spears(f);
    if (!at_frame(f, 72)) return;
    closing_throw(f);
    destroy_effects(f, "ilvane_ambrisk_no_obrin_back");
    destroy_effects(f, "ilvane_ambrisk_no_obrin_front");
    end_special(f, {"special_4_2"});
    f.cam_shake = 0;
}

SpecialMoves ilvane_moves() {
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
        {.flag = "special_4_1",
         .guards = kOwnUp,
         .ai_extra = kAiPhaseExtra | kOpponentUp | kHasHp,
         .body = special_4_1},
        {.flag = "special_4_2", .guards = kOwnUp, .body = special_4_2},
    };
    m.phase_handovers = {{.from = "special_1_1", .to = "special_1_2"},
                {.from = "special_2_2", .to = "special_2_3", .clear = {"special_2_1"}},
                {.from = "special_3_1", .to = "special_3_2"},
                {.from = "special_4_1", .to = "special_4_2"}};
    m.fall_only = {1, 3, 4};  // the spear, the shuriken and the paper dance end in fall hitboxes alone
    return m;
}

}  // namespace

void install_ilvane_specials() { register_specials("ilvane", ilvane_moves()); }

}  // namespace game
