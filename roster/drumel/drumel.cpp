// drumel's data: poses of spr_drumel, sounds, combo, hurt voices and the computer side's
// variation points.
#include "roster/drumel/drumel.h"

#include "core/character.h"
#include "core/character_data.h"
#include "engine/colors.h"

namespace game {

namespace {

Character make_drumel() {
    Character c;
    c.key = "drumel";
    c.special_names = {"Fire Breath", "Side Strike Rush", "Black Flames", "Inverting Illusion"};
    c.combo_snd = {"snd_hit_blade", "snd_hit_blunt", "snd_hit_final"};
    c.default_special_color = eng::kWhite;
    c.phase_flags = {"special_1_1", "special_1_2", "special_2_1", "special_2_2", "special_2_3",
                     "special_3_1", "special_3_2", "special_4_1", "special_4_2"};
    c.own_fields = {{"drumel_halvorn", 0}};  // 1 while the illusion inverts the screen
    c.invert_flag = "drumel_halvorn";

    // Poses.
    c.idle = {0, 6, 0.3};
    c.walk = {7, 12, 0.4};
    c.rise = {13, 13, 0};
    c.fall = {14, 14, 0};
    c.guard = {15, 15, 0};
    c.charge = {45, 46, 0.5};
    c.stagger = {58, 59, 60};
    c.stagger_speed = 0.5;
    c.down_air = {61, 61, 0};
    c.down_ground = {62, 65, 0.5};
    c.fall_sound_frame = 63;
    c.standup = {65, 68, 0.3};

    // Intro: the pre-intro loops until the match starts the intro, which loops the idle
    // frames and ends at the first pass through frame 6 after the intro voice.
    c.intro_form = IntroForm::B;
    c.pre_intro = {69, 72, 0.3};
    c.intro = {0, 6, 0.3};
    c.intro_holds_last = false;
    c.ai_intro_speed = 0.5;
    c.victory = {75, 82, 0.5};
    c.victory_hold_needs_loser_out = true;

    c.aura_offset = 5;
    c.charge_voice = "snd_drumel_chakra_charge";
    c.intro_voice = "snd_drumel_intro";
    c.victory_voice = "snd_drumel_ebbrin_cordla_no_wexa";

    // Combo: the first hit swings kelmor's blade, the others tavrin's.
    c.hits[0] = {.anim = {16, 20, 0.5}, .hit_frame = 17, .ahead = 25, .up = 5, .lunge = 1,
                 .sounds = {"snd_kelmor_combo", numbered_voice(c.key, "combo", 1)}};
    c.hits[1] = {.anim = {21, 25, 0.4}, .hit_frame = 23, .ahead = 18, .lunge = 1,
                 .sounds = {"snd_tavrin_combo", numbered_voice(c.key, "combo", 1)}};
    c.hits[2] = {.anim = {26, 32, 0.3}, .hit_frame = 29, .ahead = 18, .lunge = 2,
                 .sounds = {"snd_tavrin_combo", numbered_voice(c.key, "combo", 2)}};
    set_hit_durations(c, {7, 12, 18});

    // Hurt: a normal hit cuts the charge voice short.
    c.hurt_voices = numbered_voices(c.key, "hurt", 3);
    c.knockdown_voices = numbered_voices(c.key, "special_hurt", 2);
    c.hit_stops_charge_voice = true;

    // The computer side holds its facing while charging; its input-clear timer only empties the buffer.
    c.ai_faces_while_charging = false;
    c.ai_input_clear_stops = false;
    return c;
}

}  // namespace

const Character& drumel_character() {
    static const Character c = make_drumel();
    return c;
}

void install_drumel(eng::World& w) {
    install_drumel_specials(w);
    register_character(w, drumel_character());
}

}  // namespace game
