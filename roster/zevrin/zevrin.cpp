// zevrin's data: poses of spr_zevrin, sounds, combo, hurt voices and the computer side's
// variation points.
#include "roster/zevrin/zevrin.h"

#include "core/character.h"
#include "core/character_data.h"
#include "engine/colors.h"

namespace game {

namespace {

Character make_zevrin() {
    Character c;
    c.key = "zevrin";
    c.special_names = {"Wood Spikes", "Spirit Armour Rush", "Great Fire", "Meteor"};
    c.combo_snd = {"snd_hit_blunt", "snd_hit_blunt", "snd_hit_final"};
    c.default_special_color = eng::kWhite;
    c.phase_flags = {"special_1_1", "special_1_2", "special_2_1", "special_2_2", "special_2_3",
                     "special_3_1", "special_3_2", "special_4_1", "special_4_2", "special_4_3"};

    // Drawn at 0.9 of the sheet's height, standing 3 px below the other fighters.
    c.start_y = 436;
    c.yscale = 0.9;

    // Poses. This sheet has the guard before the rise and the air fall.
    c.idle = {0, 3, 0.3};
    c.walk = {4, 9, 0.4};
    c.guard = {10, 10, 0};
    c.rise = {11, 11, 0};
    c.fall = {12, 12, 0};
    c.charge = {119, 121, 0.5};  // held at 121
    c.charge_holds_last = true;
    c.stagger = {97, 98, 99};
    c.stagger_speed = 0.5;
    c.down_air = {100, 100, 0};
    c.down_ground = {101, 104, 0.5};
    c.fall_sound_frame = 102;
    c.standup = {104, 107, 0.3};

    // Intro: the pre-intro pose loops 108-109 with the voice from the first step; the
    // intro holds 118 until the voice has ended, so the fight starts after the voice.
    c.intro_form = IntroForm::B;
    c.pre_intro = {108, 109, 0.5};
    c.pre_intro_holds = false;
    c.intro = {108, 118, 0.5};
    c.intro_holds_last = true;
    c.intro_waits_voice = true;
    c.victory = {122, 125, 0.5};
    c.victory_hold_needs_loser_out = true;

    // The aura 1 px behind the fighter; charging makes only the aura's sound.
    c.aura_offset = -1;
    c.charge_voice = "";
    c.intro_voice = "snd_zevrin_intro";
    c.victory_voice = "snd_zevrin_victory";

    // Combo: every hit strikes 30 px ahead; the first two hits take voice 2, the last voice 1.
    const std::string swing = "snd_tavrin_combo";
    c.hits[0] = {.anim = {13, 18, 0.5}, .hit_frame = 14, .ahead = 30, .lunge = 1,
                 .sounds = {swing, numbered_voice(c.key, "combo", 2)}};
    c.hits[1] = {.anim = {19, 23, 0.4}, .hit_frame = 21, .ahead = 30, .lunge = 1,
                 .sounds = {swing, numbered_voice(c.key, "combo", 2)}};
    c.hits[2] = {.anim = {24, 33, 0.5}, .hit_frame = 30, .ahead = 30, .lunge = 2,
                 .sounds = {swing, numbered_voice(c.key, "combo", 1)}};
    set_hit_durations(c, {7, 12, 16});

    // Hurt: three voices for a normal hit, one for a knock-down.
    c.hurt_voices = numbered_voices(c.key, "hurt", 3);
    c.knockdown_voices = numbered_voices(c.key, "special_hurt", 1);

    // The computer fighter keeps turning to the player while charging; its dash-clear timer fires
    // once; a guarding zevrin_AI is not felled by the third stagger.
    c.ai_faces_while_charging = true;
    c.ai_dash_clear_once = true;
    c.ai_knockdown_ignores_guard = false;
    return c;
}

}  // namespace

const Character& zevrin_character() {
    static const Character c = make_zevrin();
    return c;
}

void install_zevrin(eng::World& w) {
    install_zevrin_specials();
    install_zevrin_effects(w);
    register_character(w, zevrin_character());
}

}  // namespace game
