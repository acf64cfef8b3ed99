// wenlo's data: its poses on spr_wenlo, its impacts, voices and the computer side's
// variation points.
#include "roster/wenlo/wenlo.h"

#include "core/character.h"
#include "core/character_data.h"
#include "engine/colors.h"

namespace game {

namespace {

Character make_wenlo() {
    Character c;
    c.key = "wenlo";
    c.special_names = {"Ink Splash", "Ink Lion", "Ink Snake Bind", "Ink Beasts"};
    c.combo_snd = {"snd_hit_blunt", "snd_hit_blade", "snd_hit_blade"};
    c.default_special_color = eng::kWhite;  // wenlo never raises the tint
    c.phase_flags = {"special_1_1", "special_1_2", "special_2_1",   "special_2_2",   "special_3_1",
                     "special_3_2", "special_3_3", "special_4_1",   "special_4_2",   "special_4_3",
                     "special_2_1_w", "special_3_1_w", "special_4_1_w"};

    // Poses.
    c.idle = {0, 3, 0.3};
    c.walk = {4, 9, 0.4};
    c.rise = {10, 10, 0};
    c.fall = {11, 11, 0};
    c.guard = {12, 12, 0};
    c.charge = {39, 39, 0.5};  // one frame: 39 is shown throughout
    c.stagger = {49, 50, 51};
    c.stagger_speed = 0.5;
    c.down_air = {52, 52, 0};
    c.down_ground = {53, 56, 0.5};
    c.fall_sound_frame = 54;
    c.standup = {56, 59, 0.3};

    // Intro: the pre-pose and its voice from the first step; the intro ends on its last
    // frame whether or not the voice still plays.
    c.intro_form = IntroForm::B;
    c.pre_intro = {60, 60, 0.5};
    c.intro = {60, 63, 0.5};
    c.intro_waits_voice = false;
    c.victory = {64, 66, 0.4};
    c.victory_hold_needs_loser_out = true;

    c.aura_offset = -1;
    c.charge_voice = "";  // charging makes only the aura's sound
    c.intro_voice = "snd_wenlo_intro";
    c.victory_voice = "snd_wenlo_victory";

    // Combo: every hit strikes 40 px ahead; the last two swing kelmor's blade. The computer
    // side's hits are shorter.
    c.hits[0] = {.anim = {13, 16, 0.5}, .hit_frame = 14, .ahead = 40, .lunge = 1,
                 .sounds = {"snd_tavrin_combo", numbered_voice(c.key, "combo", 1)}};
    c.hits[1] = {.anim = {20, 24, 0.4}, .hit_frame = 22, .ahead = 40, .lunge = 2,
                 .sounds = {"snd_kelmor_combo", numbered_voice(c.key, "combo", 1)}};
    c.hits[2] = {.anim = {25, 31, 0.3}, .hit_frame = 28, .ahead = 40, .lunge = 1,
                 .sounds = {"snd_kelmor_combo", numbered_voice(c.key, "combo", 2)}};
    set_hit_durations(c, {8, 12, 18});
    c.ai_hit_durations = {7, 12, 14};

    // Hurt: three voices for a normal hit, one for a knock-down.
    c.hurt_voices = numbered_voices(c.key, "hurt", 3);
    c.knockdown_voices = numbered_voices(c.key, "special_hurt", 1);

    // The computer fighter holds its facing while charging, its input-clear timer only empties the
    // buffer, a guarding wenlo_AI is not felled by the third stagger, and its dash-clear timer
    // fires once after Create.
    c.ai_faces_while_charging = false;
    c.ai_input_clear_stops = false;
    c.ai_knockdown_ignores_guard = false;
    c.ai_dash_clear_once = true;
    return c;
}

}  // namespace

const Character& wenlo_character() {
    static const Character c = make_wenlo();
    return c;
}

void install_wenlo(eng::World& w) {
    install_wenlo_specials();
    install_wenlo_effects(w);
    register_character(w, wenlo_character());
}

}  // namespace game
