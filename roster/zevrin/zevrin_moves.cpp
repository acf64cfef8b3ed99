// zevrin's specials: 1 the wood spikes, 2 the spirit-armour rush, 3 the great fire, 4 the
// meteor under a blue tint.
//
// Both sides run the same phases; the computer side adds guards (not charging and hit
// points left for the starts of specials 2 to 4; the ground and not charging for the
// rush's first two phases, the fire's first phase and the meteor's first phase, which
// also needs the player still up and its own hit points). The great fire's blast stands
// at the player's height on the computer side. The effect objects are in
// zevrin_effects.cpp.
#include "core/anim.h"
#include "core/combat/hitbox.h"
#include "core/combat/special_effect.h"
#include "core/combat/specials.h"
#include "core/globals.h"
#include "engine/colors.h"
#include "engine/num.h"
#include "engine/world.h"
#include "roster/zevrin/zevrin.h"

namespace game {

namespace {

using eng::eq;
using eng::gt;



// Keeps one frame on screen while the counter runs on at 0.5 past it (it is moved back
// onto the frame every step), so the next phase's range is entered half a frame later
// than from a still hold.
void keep_frame(Fighter& f, double frame) { anim_numbs(f, frame, frame, 0.5); }

// ---------------------------------------------------------------- special 1, the wood spikes

void special_1_start(Fighter& f) {
    start_settings(f, 500, eng::kBlack);
    f.special_true = 1;
    anim_numbs(f, 34, 37, 0.5);
    f.play_once("snd_zevrin_brivel");
    if (!at_frame(f, 37)) return;
    begin_phase(f, "special_1", "special_1_1", 10);
}

// The spikes and the crack 40 px ahead, once: the spikes outlive the phase and fell the
// opponent on their 15th step.
void special_1_1(Fighter& f) {
    keep_frame(f, 37);
    f.xspeed = 0;
    if (!effect_exists(f, "zevrin_brivel")) {
        make_effect(f, "zevrin_brivel", f.x + 40 * f.facing(), f.y + 2);
        make_effect(f, "zevrin_earth_shake", f.x + 40 * f.facing(), f.y - 6);
    }
    f.play_once("snd_feskar_big_snake_2");
}

void special_1_2(Fighter& f) {
    anim_numbs(f, 37, 39, 0.5);
    if (!at_frame(f, 39)) return;
    end_special(f, {"special_1_2"});
}

// ---------------------------------------------------------------- special 2, the spirit-armour rush

// The idle frames, not yet staged, so the player's own movement still runs before it.
void special_2_start(Fighter& f) {
    start_settings(f, 2000, eng::kBlack);
    anim_numbs(f, 0, 3, 0.3);
    if (!at_frame(f, 3)) return;
    begin_phase(f, "special_2", "special_2_1", 30);
}

void special_2_1(Fighter& f) {
    anim_numbs(f, 0, 3, 0.3);
    f.special_true = 1;
    f.xspeed = 0;
}

// Beyond the reach it runs at kRushSpeed; within it (exactly at it too, so the rush
// cannot stall there) it locks itself 35 px before the opponent and strikes every step,
// with the armour flash once the fighters are close.
void special_2_2(Fighter& f) {
    flag(f, "special_2_1") = 0;
    f.snd = 0;
    const double gap = gap_to_opponent(f);
    if (gt(gap, kRushReach)) {
        anim_numbs(f, 4, 9, 0.3);
        f.xspeed = kRushSpeed * toward_opponent(f);
        return;
    }
    anim_numbs(f, 4, 9, 0.3);
    if (eng::lt(gap, kStrikeGap)) {
        anim_numbs(f, 26, 29, 0.5);
        if (!effect_exists(f, "zevrin_galvorn_1")) {
            make_effect(f, "zevrin_galvorn_1", f.x + 1 * f.facing(), f.y);
            make_effect(f, "zevrin_galvorn_2", f.x + 1 * f.facing(), f.y);
        }
    }
    f.play_once("snd_zevrin_combo_2");
    close_strike(f, 35);
    if (at_frame(f, 29)) hand_on(f, "special_2_2", "special_2_3");
}

// The finisher fells an opponent that the rush struck on the ground.
void special_2_3(Fighter& f) {
    if (!play_in_front(f, 30, 33)) return;
    finisher(f, 30, 20, 10, "snd_feskar_lomast_3");
    end_special(f, {"special_2", "special_2_3"});
}

// ---------------------------------------------------------------- special 3, the great fire

void special_3_start(Fighter& f) {
    start_settings(f, 1000, eng::kBlack);
    f.special_true = 1;
    anim_numbs(f, 40, 45, 0.5);
    f.play_once("snd_zevrin_mulven");
    if (!at_frame(f, 45)) return;
    begin_phase(f, "special_3", "special_3_1", 20);
}

// The blast ahead (on the computer side at the player's height) and the damage source on
// the opponent, once.
void special_3_1(Fighter& f) {
    keep_frame(f, 45);
    f.xspeed = 0;
    if (!effect_exists(f, "zevrin_mulven_fennet_oskren")) {
        const double blast_y = (f.is_player() ? f.y : opp_y(f)) - 23;
        make_effect(f, "zevrin_mulven_fennet_oskren", f.x + 17 * f.facing(), blast_y);
        make_effect(f, "zevrin_mulven_damage", opp_x(f), opp_y(f) - 20);
    }
    f.play_once("snd_fire_2");
}

// Ends in its second step, the first with the counter exactly on 45.
void special_3_2(Fighter& f) {
    hold_frame(f, 45);
    if (!at_frame(f, 45)) return;
    knock_down(f, f.facing(), 20, 10);
    destroy_effects(f, "zevrin_mulven_damage");
    end_special(f, {"special_3_2"});
}

// ---------------------------------------------------------------- special 4, the meteor

void special_4_start(Fighter& f) {
    start_settings(f, 500, eng::kBlack);
    f.special_true = 1;
    f.cam_shake = 1;
    G().special_color = eng::kBlue;
    G().special_alpha = 0.1;
    anim_numbs(f, 46, 49, 0.5);
    f.play_once("snd_zevrin_galvorn_1");
    if (!effect_exists(f, "zevrin_galvorn_3")) {
        make_effect(f, "zevrin_galvorn_3", f.x - 1 * f.facing(), f.y + 38);
        make_effect(f, "zevrin_galvorn_4", f.x - 1 * f.facing(), f.y + 45);
    }
    if (!at_frame(f, 49)) return;
    begin_phase(f, "special_4", "special_4_1", 120);
}

void special_4_1(Fighter& f) {
    anim_numbs(f, 50, 70, 0.5);
    f.xspeed = 0;
    if (at_frame(f, 70)) hand_on(f, "special_4_1", "special_4_2");
}

// The cry on its first step (the counter still on 70), then a meteor and the damage
// source whenever the loop stands on frame 80; it runs until the phase timer hands over.
void special_4_2(Fighter& f) {
    const bool first_step = at_frame(f, 70);
    anim_numbs(f, 71, 90, 0.5);
    f.xspeed = 0;
    if (first_step && !f.playing("snd_zevrin_galvorn_2")) {
        f.play("snd_zevrin_galvorn_2");
        f.play("snd_zevrin_wolbry_dulvane");
    }
    if (at_frame(f, 80)) {
        make_effect_once(f, "zevrin_meteor", opp_x(f) - 1 * f.facing(), opp_y(f) - 845);
        make_effect_once(f, "hadrel_vekt_dmg", opp_x(f), opp_y(f) - 20);
    }
}

void special_4_3(Fighter& f) {
    anim_numbs(f, 91, 96, 0.5);
    f.play_once("snd_yoreth_olvest_vantro_4");
    destroy_effects(f, "zevrin_galvorn_3");
    destroy_effects(f, "zevrin_galvorn_4");
    if (!at_frame(f, 96)) return;
    knock_down(f, f.facing(), 20, 10);
    destroy_effects(f, "hadrel_vekt_dmg");
    G().special_alpha = 0;
    end_special(f, {"special_4_3"});
    f.cam_shake = 0;
}

SpecialMoves zevrin_moves() {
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
        {.flag = "special_4_1", .guards = up, .ai_extra = kAiPhaseExtra | kOpponentUp | kHasHp, .body = special_4_1},
        {.flag = "special_4_2", .guards = up, .body = special_4_2},
        {.flag = "special_4_3", .guards = up, .body = special_4_3},
    };
    m.phase_handovers = {
        {.from = "special_1_1", .to = "special_1_2"},
        {.from = "special_2_1", .to = "special_2_2"},
        {.from = "special_3_1", .to = "special_3_2"},
        {.from = "special_4_2", .to = "special_4_3"},
    };
    // The spikes would still fell the winner after the knock-out.
    m.defeat_removes = {"zevrin_galvorn_3", "zevrin_galvorn_4", "zevrin_brivel"};
    m.fall_only = {1};  // the wood spikes fell without a special hitbox
    return m;
}

}  // namespace

void install_zevrin_specials() { register_specials("zevrin", zevrin_moves()); }

}  // namespace game
