// ombrel's data: her poses on spr_ombrel, her swings, voices and variants.
#include "roster/ombrel/ombrel.h"

#include "core/character.h"
#include "core/character_data.h"
#include "engine/colors.h"

namespace game {

namespace {

Character make_ombrel() {
    Character c;
    c.key = "ombrel";
    c.special_names = {"Ground Strike", "Rush", "Ground Quake", "Self Heal"};
    c.combo_snd = {"snd_hit_blunt", "snd_hit_blunt", "snd_hit_final"};
    c.default_special_color = eng::kBlue;
    c.phase_flags = {"special_1_2", "special_2_1", "special_2_2", "special_2_3",
                     "special_3_1", "special_3_2", "special_4_1", "special_4_2"};

    // Poses of spr_ombrel.
    c.idle = {0, 3, 0.3};
    c.walk = {4, 9, 0.4};
    c.rise = {10, 10, 0};
    c.fall = {11, 11, 0};
    c.guard = {12, 12, 0};
    c.stagger = {31, 32, 33};
    c.stagger_speed = 0.5;
    c.down_air = {34, 34, 0};
    c.down_ground = {35, 38, 0.5};
    c.fall_sound_frame = 36;
    c.standup = {38, 42, 0.5};
    c.intro_form = IntroForm::B;
    c.pre_intro = {0, 3, 0.5};
    c.intro = {43, 46, 0.2};
    c.charge = {84, 84, 0.5};  // one frame shown throughout the charge
    c.victory = {85, 87, 0.4};
    c.victory_hold_needs_loser_out = false;

    // Voices.
    c.aura_offset = -1;
    c.charge_voice = "snd_ombrel_chakra_charge";
    c.intro_voice = "snd_ombrel_intro";
    c.victory_voice = "snd_ombrel_victory";

    // Combo: hit 1 strikes twice, at frames 14 and 15.
    const std::string swing = "snd_tavrin_combo";
    c.hits[0] = {.anim = {13, 17, 0.5}, .hit_frame = 14, .ahead = 23, .lunge = 1,
                 .sounds = {swing, numbered_voice(c.key, "combo", 1)}, .more_hit_frames = {15}};
    c.hits[1] = {.anim = {18, 24, 0.5}, .hit_frame = 21, .ahead = 23, .lunge = 1,
                 .sounds = {swing, numbered_voice(c.key, "combo", 1)}};
    c.hits[2] = {.anim = {25, 30, 0.5}, .hit_frame = 28, .ahead = 18, .lunge = 1,
                 .sounds = {swing, numbered_voice(c.key, "combo", 2)}};
    set_hit_durations(c, {9, 12, 12});

    // Hurt: a normal hit cuts the charge voice short, and both hurt handlers re-seed the
    // generator before they pick a voice.
    c.hurt_voices = numbered_voices(c.key, "hurt", 3);
    c.knockdown_voices = numbered_voices(c.key, "special_hurt", 2);
    c.hit_stops_charge_voice = true;
    c.reseed_on_hit = true;

    c.specials_take_control = true;

    // The computer side holds its facing while charging; its input-clear timer only empties the buffer.
    c.ai_faces_while_charging = false;
    c.ai_input_clear_stops = false;
    return c;
}

}  // namespace

const Character& ombrel_character() {
    static const Character c = make_ombrel();
    return c;
}

void install_ombrel(eng::World& w) {
    install_ombrel_specials(w);
    register_character(w, ombrel_character());
}

}  // namespace game
