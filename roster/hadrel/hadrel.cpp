// hadrel's data: poses of spr_hadrel, sounds, combo, hurt voices and the computer side's
// variation points.
#include "roster/hadrel/hadrel.h"

#include "core/character.h"
#include "core/character_data.h"
#include "engine/colors.h"

namespace game {

namespace {

Character make_hadrel() {
    Character c;
    c.key = "hadrel";
    c.special_names = {"Clay Explosion", "Homing Clay Figure", "Clay Bird", "Self-Detonation"};
    c.combo_snd = {"snd_hit_blunt", "snd_hit_blunt", "snd_hit_final"};
    c.default_special_color = eng::kWhite;
    c.phase_flags = {"special_1_1", "special_1_2", "special_2_1", "special_2_2", "special_3_1",
                     "special_3_2", "special_4_1", "special_4_2", "special_4_3", "special_2_1_w",
                     "special_3_1_w"};

    // Poses.
    c.idle = {0, 3, 0.3};
    c.walk = {4, 9, 0.4};
    c.rise = {10, 10, 0};
    c.fall = {11, 11, 0};
    c.guard = {12, 12, 0};
    c.charge = {40, 40, 0.5};  // one frame: 40 is shown throughout
    c.stagger = {91, 92, 93};
    c.stagger_speed = 0.5;
    c.down_air = {94, 94, 0};
    c.down_ground = {95, 98, 0.5};
    c.fall_sound_frame = 96;
    c.standup = {98, 101, 0.3};

    // Intro: the pre-intro pose with its voice from the first step; the intro holds its
    // last frame until the voice has ended.
    c.intro_form = IntroForm::B;
    c.pre_intro = {102, 102, 0};
    c.intro = {102, 107, 0.5};
    c.victory = {108, 110, 0.4};
    c.victory_hold_needs_loser_out = true;
    c.victory_hold_clears_special = true;

    // The aura 4 px behind the fighter; charging makes only the aura's sound.
    c.aura_offset = -4;
    c.charge_voice = "";
    c.intro_voice = "snd_hadrel_intro";
    c.victory_voice = "snd_hadrel_victory";

    // Combo: every hit strikes 30 px ahead.
    const std::string swing = "snd_tavrin_combo";
    c.hits[0] = {.anim = {13, 17, 0.5}, .hit_frame = 14, .ahead = 30, .lunge = 1,
                 .sounds = {swing, numbered_voice(c.key, "combo", 1)}};
    c.hits[1] = {.anim = {18, 22, 0.4}, .hit_frame = 20, .ahead = 30, .lunge = 1,
                 .sounds = {swing, numbered_voice(c.key, "combo", 2)}};
    c.hits[2] = {.anim = {23, 28, 0.4}, .hit_frame = 25, .ahead = 30, .lunge = 2,
                 .sounds = {swing, numbered_voice(c.key, "combo", 3)}};
    set_hit_durations(c, {7, 12, 14});

    // Hurt: three voices for a normal hit, one for a knock-down.
    c.hurt_voices = numbered_voices(c.key, "hurt", 3);
    c.knockdown_voices = numbered_voices(c.key, "special_hurt", 1);

    // The computer fighter keeps turning to the player while charging; its dash-clear timer fires
    // once; a guarding hadrel_AI is not felled by the third stagger.
    c.ai_faces_while_charging = true;
    c.ai_dash_clear_once = true;
    c.ai_knockdown_ignores_guard = false;
    return c;
}

}  // namespace

const Character& hadrel_character() {
    static const Character c = make_hadrel();
    return c;
}

void install_hadrel(eng::World& w) {
    install_hadrel_specials();
    install_hadrel_effects(w);
    register_character(w, hadrel_character());
}

}  // namespace game
