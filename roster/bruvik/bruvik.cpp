// bruvik's data: its Create values, its poses on the sheet spr_bruvik, its voices and its
// three-hit combo. Everything not set here is the model character's.
#include "roster/bruvik/bruvik.h"

#include "core/character.h"
#include "core/character_data.h"
#include "engine/colors.h"
#include "roster/bruvik/bruvik_effects.h"
#include "roster/bruvik/bruvik_moves.h"

namespace game {

namespace {

Character make_bruvik() {
    Character c;
    c.key = "bruvik";
    c.special_names = {"Dog Ambush", "Lightning Rush", "Lightning Wolf", "Warp Vortex"};
    c.combo_snd = {"snd_hit_blunt", "snd_hit_blunt", "snd_hit_final"};
    c.default_special_color = eng::kWhite;
    // Phase flags of the four specials, then the create-once latches of the wolf and the vortex.
    c.phase_flags = {"special_1_1", "special_1_2", "special_2_1", "special_2_2", "special_2_3", "special_3_1",
                     "special_3_2", "special_4_1", "special_4_2", "special_3_1_w", "special_4_1_k"};

    // Poses.
    c.idle = {0, 3, 0.3};
    c.walk = {4, 9, 0.4};
    c.rise = {10, 10, 0};
    c.fall = {11, 11, 0};
    c.guard = {12, 12, 0};
    c.charge = {58, 59, 0.5};
    c.intro_form = IntroForm::B;
    c.pre_intro = {63, 65, 0.4};
    c.pre_intro_holds = true;
    c.intro = {65, 65, 0};
    c.victory = {66, 70, 0.4};
    c.victory_hold_needs_loser_out = true;
    c.stagger = {71, 72, 73};
    c.stagger_speed = 0.5;
    c.down_air = {74, 74, 0};
    c.down_ground = {75, 78, 0.5};
    c.fall_sound_frame = 76;
    c.standup = {78, 81, 0.3};

    // Voices.
    c.aura_offset = -1;
    c.charge_voice = "snd_bruvik_chakra_charge";
    c.intro_voice = "snd_bruvik_intro";
    c.victory_voice = "snd_bruvik_victory";

    // Combo: every hitbox 28 px ahead; the third hit lunges as little as the first.
    const std::string swing = "snd_tavrin_combo";
    c.hits[0] = {.anim = {13, 16, 0.5}, .hit_frame = 14, .ahead = 28, .lunge = 1,
                 .sounds = {swing, numbered_voice(c.key, "combo", 1)}};
    c.hits[1] = {.anim = {17, 22, 0.4}, .hit_frame = 19, .ahead = 28, .lunge = 2,
                 .sounds = {swing, numbered_voice(c.key, "combo", 2)}};
    c.hits[2] = {.anim = {23, 27, 0.3}, .hit_frame = 26, .ahead = 28, .lunge = 1,
                 .sounds = {swing, numbered_voice(c.key, "combo", 3)}};
    set_hit_durations(c, {7, 12, 14});

    // Hurt: a normal hit cuts the charge voice short.
    c.hurt_voices = numbered_voices(c.key, "hurt", 3);
    c.knockdown_voices = numbered_voices(c.key, "special_hurt", 1);
    c.hit_stops_charge_voice = true;

    // The computer side holds its facing while charging; its input-clear timer only empties the buffer.
    c.ai_faces_while_charging = false;
    c.ai_input_clear_stops = false;
    return c;
}

}  // namespace

const Character& bruvik_character() {
    static const Character c = make_bruvik();
    return c;
}

void install_bruvik(eng::World& w) {
    install_bruvik_effects(w);
    install_bruvik_specials();
    register_character(w, bruvik_character());
}

}  // namespace game
