// ilvane's data: its poses on spr_ilvane, its leaf trails and once-per-run step sound,
// its voices and the computer side's variation points.
#include "roster/ilvane/ilvane.h"

#include "core/character.h"
#include "core/character_data.h"
#include "engine/colors.h"

namespace game {

namespace {

Character make_ilvane() {
    Character c;
    c.key = "ilvane";
    c.special_names = {"Paper Spear", "Paper Rush", "Paper Shuriken", "Paper Dance"};
    c.combo_snd = {"snd_hit_blunt", "snd_hit_blunt", "snd_hit_final"};
    c.default_special_color = eng::kWhite;  // off until a special raises it
    c.phase_flags = {"special_1_1", "special_1_2", "special_2_1",   "special_2_2", "special_2_3",
                     "special_3_1", "special_3_2", "special_3_1_w", "special_4_1", "special_4_2"};
    c.own_fields = {{"step_stop", 1}};  // 1 = the next run may play the step sound

    // Poses.
    c.idle = {0, 4, 0.3};
    c.walk = {5, 8, 0.4};
    c.rise = {9, 9, 0};
    c.fall = {10, 10, 0};
    c.guard = {11, 11, 0};
    c.charge = {0, 4, 0.3};  // the idle frames, looping
    c.charge_holds_last = false;
    c.stagger = {73, 74, 75};
    c.stagger_speed = 0.5;
    c.down_air = {76, 76, 0};
    c.down_ground = {77, 80, 0.5};
    c.fall_sound_frame = 78;
    c.standup = {80, 83, 0.3};

    // Intro: the idle frames played faster, the voice from the first step; the intro
    // holds frame 4 until the voice has ended.
    c.intro_form = IntroForm::B;
    c.pre_intro = {0, 4, 0.5};
    c.intro = {0, 4, 0.5};
    c.intro_holds_last = true;
    c.intro_waits_voice = true;
    c.intro_voice = "snd_ilvane_intro";

    // Victory: no voice; the hold at 87 releases one paper bird. The computer side's
    // hold also lifts what a special left staged.
    c.victory = {84, 87, 0.5};
    c.victory_hold_needs_loser_out = true;
    c.ai_victory_hold_clears_special = true;
    c.victory_effect = "ilvane_bird";
    c.victory_effect_ahead = 15;
    c.victory_effect_up = 15;

    // Trails: a leaf rising where the fighter walks or runs back, and one step sound a run.
    c.dash_trail = "ilvane_leafs_3";
    c.dash_trail_ahead = 30;
    c.walk_trail = "ilvane_leafs_1";
    c.walk_trail_ahead = 30;
    c.step_sound = "snd_ilvane_step";
    c.step_latch = "step_stop";

    c.aura_offset = 5;
    c.charge_voice = "";  // charging makes only the aura's sound

    // Combo: every hit strikes 30 px ahead with a 1 px lunge. The computer side plays the
    // same frames at its own pace, with hit frames of its own.
    const std::string swing = "snd_tavrin_combo";
    c.hits[0] = {.anim = {12, 15, 0.5}, .hit_frame = 14, .ahead = 30, .lunge = 1,
                 .sounds = {swing, numbered_voice(c.key, "combo", 1)}};
    c.hits[1] = {.anim = {16, 23, 0.5}, .hit_frame = 20, .ahead = 30, .lunge = 1,
                 .sounds = {swing, numbered_voice(c.key, "combo", 2)}};
    c.hits[2] = {.anim = {24, 32, 0.4}, .hit_frame = 28, .ahead = 30, .lunge = 1,
                 .sounds = {swing, numbered_voice(c.key, "combo", 3)}};
    set_hit_durations(c, {7, 12, 18});
    c.ai_own_hits = true;
    c.ai_hits = c.hits;
    c.ai_hits[0].anim = {12, 15, 0.5};
    c.ai_hits[0].hit_frame = 13;
    c.ai_hits[1].anim = {16, 23, 0.4};
    c.ai_hits[1].hit_frame = 18;
    c.ai_hits[2].anim = {24, 32, 0.3};
    c.ai_hits[2].hit_frame = 27;

    c.hurt_voices = numbered_voices(c.key, "hurt", 3);
    c.knockdown_voices = numbered_voices(c.key, "special_hurt", 2);

    // The computer fighter keeps turning toward the player while charging, and its dash-clear timer
    // fires once after Create.
    c.ai_faces_while_charging = true;
    c.ai_dash_clear_once = true;
    return c;
}

}  // namespace

const Character& ilvane_character() {
    static const Character c = make_ilvane();
    return c;
}

void install_ilvane(eng::World& w) {
    install_ilvane_effects(w);
    install_ilvane_specials();
    register_character(w, ilvane_character());
}

}  // namespace game
