// hadrel's specials: 1 the clay explosion, 2 the homing clay figure, 3 the homing clay
// bird, 4 the self-detonation with its white-out.
//
// Both sides run the same phases; the computer side adds guards (not charging and hit
// points left for the starts of specials 2 to 4; the ground and not charging for the
// figure's and the bird's phases and the first phase of special 4, which with the
// figure's also needs the player still up). The effect objects are in hadrel_effects.cpp.
#include "core/anim.h"
#include "core/combat/hitbox.h"
#include "core/combat/special_effect.h"
#include "core/combat/specials.h"
#include "core/globals.h"
#include "engine/colors.h"
#include "engine/num.h"
#include "engine/world.h"
#include "roster/hadrel/hadrel.h"

namespace game {

namespace {

using eng::eq;
using eng::on;

// What every step of a start phase sets: the fighter held and staged, the buffer empty,
// the move's damage and the black dimming.
void staged(Fighter& f, double special_damage) {
    start_settings(f, special_damage, eng::kBlack);
    f.special_true = 1;
}

// ---------------------------------------------------------------- special 1, the clay explosion

void special_1_start(Fighter& f) {
    staged(f, 500);
    anim_numbs(f, 29, 32, 0.5);
    f.play_once("snd_hadrel_plinder_1");
    if (!at_frame(f, 32)) return;
    make_effect_once(f, "hadrel_explosion", f.x + 35 * f.facing(), f.y - 10);
    begin_phase(f, "special_1", "special_1_1", 1);
}

void special_1_1(Fighter& f) {
    hold_frame(f, 32);
    f.xspeed = 0;
}

void special_1_2(Fighter& f) {
    anim_numbs(f, 0, 3, 0.3);
    if (!at_frame(f, 3)) return;
    end_special(f, {"special_1_2"});
}

// ---------------------------------------------------------------- special 2, the homing figure

void special_2_start(Fighter& f) {
    staged(f, 1000);
    G().special_color = eng::kBlack;
    anim_numbs(f, 33, 35, 0.5);
    f.play_once("snd_hadrel_tolm");
    if (!at_frame(f, 35)) return;
    begin_phase(f, "special_2", "special_2_1", 5);
    flag(f, "special_2_1_w") = 1;
}

void special_2_1(Fighter& f) {
    hold_frame(f, 35);
    f.xspeed = 0;
    if (effect_exists(f, "hadrel_tolm") || !on(flag(f, "special_2_1_w"))) return;
    make_effect(f, "hadrel_tolm", f.x + 19 * f.facing(), f.y);
    flag(f, "special_2_1_w") = 0;
    f.play_once("snd_hadrel_special_2");
}

// The closing blow lands on the opponent's x wherever the figure is.
void special_2_2(Fighter& f) {
    flag(f, "special_2_1") = 0;
    anim_numbs(f, 0, 3, 0.5);
    if (!at_frame(f, 3)) return;
    const Fighter* o = f.opponent();
    if (o && eq(o->hurt, 3)) f.play_once("snd_ilvane_special_2_1");
    knock_down(f, f.facing(), 20, 15);
    f.stop_sound("snd_hadrel_tolm");
    G().special_alpha = 0;
    end_special(f, {"special_2_2"});
}

// ---------------------------------------------------------------- special 3, the homing bird

void special_3_start(Fighter& f) {
    staged(f, 4000);
    G().special_color = eng::kBlack;
    anim_numbs(f, 36, 38, 0.5);
    f.play_once("snd_hadrel_tolm");
    if (!at_frame(f, 38)) return;
    begin_phase(f, "special_3", "special_3_1", 5);
    flag(f, "special_3_1_w") = 1;
}

// The bird leaves from behind the fighter in a puff of smoke.
void special_3_1(Fighter& f) {
    hold_frame(f, 38);
    f.xspeed = 0;
    if (effect_exists(f, "hadrel_tolm_eagle") || !on(flag(f, "special_3_1_w"))) return;
    const double x = f.x - 20 * f.facing(), y = f.y - 20;
    make_effect(f, "big_smoke", x, y);
    make_effect(f, "hadrel_tolm_eagle", x, y);
    flag(f, "special_3_1_w") = 0;
}

void special_3_2(Fighter& f) {
    flag(f, "special_3_1") = 0;
    anim_numbs(f, 40, 43, 0.5);
    if (!at_frame(f, 43)) return;
    f.play_once("snd_hadrel_plinder_1");
    knock_down(f, f.facing(), 20, 15);
    f.stop_sound("snd_hadrel_tolm");
    G().special_alpha = 0;
    end_special(f, {"special_3_2"});
}

// ---------------------------------------------------------------- special 4, the self-detonation

void special_4_start(Fighter& f) {
    f.cam_shake = 1;
    staged(f, 500);
    G().special_color = eng::kWhite;
    anim_numbs(f, 44, 46, 0.5);
    f.play_once("snd_hadrel_special_4_2");
    if (!at_frame(f, 46)) return;
    begin_phase(f, "special_4", "special_4_1", 120);
}

void special_4_1(Fighter& f) {
    anim_numbs(f, 47, 70, 0.5);
    f.xspeed = 0;
    if (at_frame(f, 70)) hand_on(f, "special_4_1", "special_4_2");
}

// The blast on its first step (the counter still at 70), then the white rising by 0.05
// per step, and the damage source on the opponent when the loop passes frame 80 (once:
// it lives until the last phase). Runs until the phase timer hands over.
void special_4_2(Fighter& f) {
    const bool first_step = at_frame(f, 70);
    anim_numbs(f, 71, 90, 0.5);
    f.xspeed = 0;
    if (first_step) {
        make_effect_once(f, "hadrel_vekt", f.x - 4 * f.facing(), f.y - 4);
        voices_together(f, {"snd_hadrel_plinder_2", "snd_hadrel_special_4_3"});
    }
    if (eng::gt(f.animation_current, 70) && eng::lt(G().special_alpha, 1)) G().special_alpha += 0.05;
    if (at_frame(f, 80)) make_effect_once(f, "hadrel_vekt_dmg", opp_x(f), opp_y(f) - 20);
}

void special_4_3(Fighter& f) {
    anim_numbs(f, 0, 3, 0.3);
    f.play_once("snd_yoreth_olvest_vantro_4");
    if (!at_frame(f, 3)) return;
    knock_down(f, f.facing(), 20, 10);
    destroy_effects(f, "hadrel_vekt_dmg");
    G().special_alpha = 0;
    f.cam_shake = 0;
    end_special(f, {"special_4_3"});
}

SpecialMoves hadrel_moves() {
    SpecialMoves m;
    const unsigned up = kOwnUp;
    m.phases = {
        {.flag = "special_1", .guards = kStartGuards, .body = special_1_start},
        {.flag = "special_1_1", .guards = up, .body = special_1_1},
        {.flag = "special_1_2", .guards = up, .body = special_1_2},
        {.flag = "special_2", .guards = kStartGuards, .ai_extra = kAiStartExtra, .body = special_2_start},
        {.flag = "special_2_1", .guards = up, .ai_extra = kAiPhaseExtra | kOpponentUp, .body = special_2_1},
        {.flag = "special_2_2", .guards = up, .ai_extra = kAiPhaseExtra, .body = special_2_2},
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
    // The clay explosion would still fell the winner after the knock-out.
    m.defeat_removes = {"hadrel_explosion"};
    m.fall_only = {1, 2, 3};  // the explosion, the figure and the bird end in fall hitboxes alone
    return m;
}

}  // namespace

void install_hadrel_specials() { register_specials("hadrel", hadrel_moves()); }

}  // namespace game
