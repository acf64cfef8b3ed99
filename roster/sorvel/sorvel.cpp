// sorvel's data: its poses on spr_sorvel, its blunt impacts, voices and variants.
#include "roster/sorvel/sorvel.h"

#include "core/character.h"
#include "core/character_data.h"
#include "engine/colors.h"

namespace game {

namespace {

Character make_sorvel() {
    Character c;
    c.key = "sorvel";
    c.special_names = {"Air Palm", "Twin Lion Fists", "Palm Flurry", "Palm Dome"};
    c.combo_snd = {"snd_hit_blunt", "snd_hit_blunt", "snd_hit_final"};
    c.default_special_color = eng::kBlue;  // sorvel's own moves never raise the tint
    c.phase_flags = {"special_1_1", "special_1_2", "special_1_3", "special_2_1", "special_2_2",
                     "special_2_3", "special_3_1", "special_3_2", "special_3_3", "special_3_4",
                     "special_4_1", "special_4_2", "special_4_3", "special_4_4"};

    // Poses.
    c.idle = {0, 3, 0.3};
    c.walk = {4, 9, 0.4};
    c.rise = {10, 10, 0};
    c.fall = {11, 11, 0};
    c.guard = {12, 12, 0};
    c.charge = {139, 142, 0.5};
    c.stagger = {167, 168, 169};
    c.stagger_speed = 0.5;
    c.down_air = {170, 170, 0};
    c.down_ground = {171, 174, 0.5};
    c.fall_sound_frame = 172;
    c.standup = {174, 177, 0.5};

    // The pre-pose and its voice from the first step; the intro holds its last frame
    // until that voice has ended.
    c.intro_form = IntroForm::B;
    c.pre_intro = {178, 178, 0.5};
    c.intro = {179, 181, 0.5};
    c.victory = {182, 186, 0.5};
    c.victory_hold_needs_loser_out = true;

    // Sounds and the aura ahead of the fighter.
    c.aura_offset = 5;
    c.charge_voice = "snd_sorvel_chakra_charge";
    c.intro_voice = "snd_sorvel_intro";
    c.victory_voice = "snd_sorvel_victory";

    // The three hits: a hitbox 30 px ahead at the hit frame and a lunge of 1 px per step.
    const std::string swing = "snd_tavrin_combo";
    c.hits[0] = {.anim = {13, 16, 0.5}, .hit_frame = 14, .ahead = 30, .lunge = 1,
                 .sounds = {swing, numbered_voice(c.key, "combo", 1)}};
    c.hits[1] = {.anim = {17, 23, 0.5}, .hit_frame = 21, .ahead = 30, .lunge = 1,
                 .sounds = {swing, numbered_voice(c.key, "combo", 2)}};
    c.hits[2] = {.anim = {24, 29, 0.3}, .hit_frame = 27, .ahead = 30, .lunge = 1,
                 .sounds = {swing, numbered_voice(c.key, "combo", 3)}};
    set_hit_durations(c, {7, 12, 18});

    // Hurt: a normal hit cuts the charge voice short.
    c.hurt_voices = numbered_voices(c.key, "hurt", 3);
    c.knockdown_voices = numbered_voices(c.key, "special_hurt", 2);
    c.hit_stops_charge_voice = true;

    c.specials_take_control = true;

    // The computer fighter keeps turning to the player while charging, and its dash-clear timer
    // fires once after Create, stopping a started special 1 or 2.
    c.ai_faces_while_charging = true;
    c.ai_dash_clear_once = true;
    return c;
}

}  // namespace

const Character& sorvel_character() {
    static const Character c = make_sorvel();
    return c;
}

void install_sorvel(eng::World& w) {
    install_sorvel_specials(w);
    register_character(w, sorvel_character());
}

}  // namespace game
