// yoreth's data: poses of spr_yoreth, sounds, combo, hurt voices and the computer side's
// variation points.
#include "roster/yoreth/yoreth.h"

#include "core/character.h"
#include "core/character_data.h"
#include "engine/colors.h"

namespace game {

namespace {

Character make_yoreth() {
    Character c;
    c.key = "yoreth";
    c.special_names = {"Push Wave", "Pull and Throw", "White-out Blow", "Shadow Summons"};
    c.combo_snd = {"snd_hit_blunt", "snd_hit_blade", "snd_hit_final"};
    c.default_special_color = eng::kWhite;
    c.phase_flags = {"special_1_2", "special_2_1", "special_2_2", "special_2_3", "special_3_1",
                     "special_3_2", "special_4_1", "special_4_2", "special_4_3", "special_4_4",
                     "special_4_5", "special_4_6", "special_4_7"};

    // Poses.
    c.idle = {0, 7, 0.3};
    c.walk = {8, 13, 0.4};
    c.rise = {14, 14, 0};
    c.fall = {15, 15, 0};
    c.guard = {16, 16, 0};
    c.charge = {34, 34, 0.5};  // one frame: 34 is shown throughout
    c.stagger = {63, 64, 65};
    c.stagger_speed = 0.5;
    c.down_air = {66, 66, 0};
    c.down_ground = {67, 70, 0.5};
    c.fall_sound_frame = 68;
    c.standup = {70, 73, 0.3};

    // Intro: the pre-intro pose from the first step, with the voice; the intro holds its
    // last frame until the voice has ended.
    c.intro_form = IntroForm::B;
    c.pre_intro = {38, 38, 0};
    c.intro = {38, 40, 0.5};
    c.victory = {74, 76, 0.5};
    c.victory_hold_needs_loser_out = true;
    c.victory_hold_clears_special = true;

    c.aura_offset = 5;
    c.charge_voice = "";  // charging makes only the aura's sound
    c.intro_voice = "snd_yoreth_intro";
    c.victory_voice = "snd_yoreth_victory";

    // Combo: every hit strikes 50 px ahead; the second swings kelmor's blade.
    c.hits[0] = {.anim = {17, 21, 0.5}, .hit_frame = 18, .ahead = 50, .up = 5, .lunge = 1,
                 .sounds = {"snd_tavrin_combo", numbered_voice(c.key, "combo", 1)}};
    c.hits[1] = {.anim = {22, 26, 0.4}, .hit_frame = 24, .ahead = 50, .lunge = 1,
                 .sounds = {"snd_kelmor_combo", numbered_voice(c.key, "combo", 1)}};
    c.hits[2] = {.anim = {27, 33, 0.3}, .hit_frame = 30, .ahead = 50, .lunge = 2,
                 .sounds = {"snd_tavrin_combo", numbered_voice(c.key, "combo", 2)}};
    set_hit_durations(c, {8, 14, 18});

    // Hurt: two voices for a normal hit, one for a knock-down.
    c.hurt_voices = numbered_voices(c.key, "hurt", 2);
    c.knockdown_voices = numbered_voices(c.key, "special_hurt", 1);

    // The computer fighter holds its facing while charging; its input-clear timer only empties the
    // buffer, and a guarding yoreth_AI is not felled by the third stagger.
    c.ai_faces_while_charging = false;
    c.ai_input_clear_stops = false;
    c.ai_knockdown_ignores_guard = false;
    return c;
}

}  // namespace

const Character& yoreth_character() {
    static const Character c = make_yoreth();
    return c;
}

void install_yoreth(eng::World& w) {
    install_yoreth_specials();
    install_yoreth_effects(w);
    register_character(w, yoreth_character());
}

}  // namespace game
