// qorran's data: his poses on spr_qorran, his blunt impacts, voices and variants.
#include "roster/qorran/qorran.h"

#include "core/character.h"
#include "core/character_data.h"
#include "engine/colors.h"

namespace game {

namespace {

Character make_qorran() {
    Character c;
    c.key = "qorran";
    c.special_names = {"Rotation", "Air Palm", "Single Strike", "Palm Barrage"};
    c.combo_snd = {"snd_hit_blunt", "snd_hit_blunt", "snd_hit_final"};
    c.default_special_color = eng::kBlue;  // qorran's own moves never raise the tint
    c.phase_flags = {"special_1_2", "special_2_1", "special_2_2", "special_2_3", "special_3_1", "special_3_2",
                     "special_3_3", "special_3_4", "special_4_1", "special_4_2", "special_4_3", "special_4_4"};

    // Poses.
    c.idle = {0, 3, 0.3};
    c.walk = {4, 9, 0.4};
    c.rise = {10, 10, 0};
    c.fall = {11, 11, 0};
    c.guard = {12, 12, 0};
    c.stagger = {147, 148, 149};
    c.stagger_speed = 0.5;
    c.down_air = {150, 150, 0};
    c.down_ground = {151, 154, 0.5};
    c.fall_sound_frame = 152;
    c.standup = {154, 157, 0.5};
    c.charge = {158, 161, 0.5};  // held at 161

    // The pre-pose and its voice from the first step; the intro holds its last frame
    // until that voice has ended.
    c.intro_form = IntroForm::B;
    c.pre_intro = {162, 162, 0.5};
    c.intro = {162, 164, 0.5};
    c.victory = {165, 167, 0.5};
    c.victory_hold_needs_loser_out = true;

    // Sounds and the aura behind the fighter.
    c.aura_offset = -7;
    c.charge_voice = "snd_qorran_chakra_charge";
    c.intro_voice = "snd_qorran_intro";
    c.victory_voice = "snd_qorran_victory";

    // The three hits: a hitbox 30 px ahead at the hit frame and a lunge of 1 px per step.
    const std::string swing = "snd_tavrin_combo";
    c.hits[0] = {.anim = {13, 17, 0.5}, .hit_frame = 14, .ahead = 30, .lunge = 1,
                 .sounds = {swing, numbered_voice(c.key, "combo", 1)}};
    c.hits[1] = {.anim = {18, 22, 0.5}, .hit_frame = 21, .ahead = 30, .lunge = 1,
                 .sounds = {swing, numbered_voice(c.key, "combo", 2)}};
    c.hits[2] = {.anim = {23, 27, 0.3}, .hit_frame = 26, .ahead = 30, .lunge = 1,
                 .sounds = {swing, numbered_voice(c.key, "combo", 3)}};
    set_hit_durations(c, {7, 12, 14});

    // Hurt: a normal hit cuts the charge voice short, and a guarded one sparks 15 px ahead.
    c.hurt_voices = numbered_voices(c.key, "hurt", 3);
    c.knockdown_voices = numbered_voices(c.key, "special_hurt", 2);
    c.hit_stops_charge_voice = true;
    c.block_spark_ahead = 15;

    c.specials_take_control = true;

    // The computer fighter keeps turning to the player while charging, and its dash-clear timer
    // fires once after Create, stopping a started special 1 or 2.
    c.ai_faces_while_charging = true;
    c.ai_dash_clear_once = true;
    return c;
}

}  // namespace

const Character& qorran_character() {
    static const Character c = make_qorran();
    return c;
}

void install_qorran(eng::World& w) {
    install_qorran_specials(w);
    register_character(w, qorran_character());
}

}  // namespace game
