// kelmor's data: its poses on spr_kelmor, its blade impacts, voices and variants.
#include "roster/kelmor/kelmor.h"

#include "core/character.h"
#include "core/character_data.h"
#include "engine/colors.h"

namespace game {

namespace {

Character make_kelmor() {
    Character c;
    c.key = "kelmor";
    c.special_names = {"Fire Breath", "Lightning Rush", "Black Flames", "Lightning Beast"};
    c.combo_snd = {"snd_hit_blade", "snd_hit_blade", "snd_hit_blade"};
    c.default_special_color = eng::kBlue;
    c.phase_flags = {"special_1_1", "special_1_2", "special_2_1", "special_2_2", "special_2_3",
                     "special_3_1", "special_3_2", "special_4_1", "special_4_2"};

    // Poses.
    c.idle = {0, 3, 0.3};
    c.walk = {4, 9, 0.4};
    c.rise = {10, 10, 0};
    c.fall = {11, 11, 0};
    c.guard = {12, 12, 0};
    c.stagger = {30, 31, 32};
    c.stagger_speed = 0.5;
    c.down_air = {33, 33, 0};
    c.down_ground = {34, 37, 0.5};
    c.fall_sound_frame = 35;
    c.standup = {37, 42, 0.5};
    c.charge = {43, 44, 0.5};
    c.intro_form = IntroForm::B;
    c.pre_intro = {103, 103, 0.5};
    c.intro = {103, 107, 0.5};
    c.victory = {108, 112, 0.4};
    c.victory_hold_needs_loser_out = false;  // holds at 112 whatever the loser's hit points

    // Sounds and the aura ahead of the fighter.
    c.aura_offset = 5;
    c.charge_voice = "snd_kelmor_chakra_charge";
    c.intro_voice = "snd_kelmor_intro";
    c.victory_voice = "snd_kelmor_victory";

    // The three hits: one lunge of 1 px per step on each; the second hit has no voice.
    const std::string swing = "snd_kelmor_combo";
    c.hits[0] = {.anim = {13, 17, 0.5}, .hit_frame = 15, .ahead = 18, .lunge = 1,
                 .sounds = {swing, numbered_voice(c.key, "combo", 1)}};
    c.hits[1] = {.anim = {17, 23, 0.5}, .hit_frame = 20, .ahead = 18, .lunge = 1, .sounds = {swing}};
    c.hits[2] = {.anim = {24, 29, 0.3}, .hit_frame = 27, .ahead = 18, .lunge = 1,
                 .sounds = {swing, numbered_voice(c.key, "combo", 2)}};
    set_hit_durations(c, {7, 14, 18});

    // Hurt: a normal hit cuts the charge voice short.
    c.hurt_voices = numbered_voices(c.key, "hurt", 3);
    c.knockdown_voices = numbered_voices(c.key, "special_hurt", 2);
    c.hit_stops_charge_voice = true;

    c.specials_take_control = true;

    // The computer side holds its facing while charging, as the player does; its input-clear timer
    // only empties the buffer, and its third stagger fells it even while it guards.
    c.ai_faces_while_charging = false;
    c.ai_input_clear_stops = false;
    c.ai_knockdown_ignores_guard = true;
    return c;
}

}  // namespace

const Character& kelmor_character() {
    static const Character c = make_kelmor();
    return c;
}

void install_kelmor(eng::World& w) {
    register_character(w, kelmor_character());
    install_kelmor_specials(w);
}

}  // namespace game
