// kelmor's data: its poses on spr_kelmor, its blade impacts, voices and variants.
#include "roster/kelmor/kelmor.h"

#include "core/character.h"
#include "core/combat/combat_table.h"

namespace game {

namespace {

constexpr int kBlue = 16711680;

Character make_kelmor() {
    Character c;
    c.key = "kelmor";
    c.combo_snd = {"snd_hit_blade", "snd_hit_blade", "snd_hit_blade"};
    c.default_special_color = kBlue;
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

    // The three hits: frames, hitbox frame, one lunge of 1 px per step on each.
    const Range anims[3] = {{13, 17, 0.5}, {17, 23, 0.5}, {24, 29, 0.3}};
    const double hit_frames[3] = {15, 20, 27};
    for (int k = 0; k < 3; ++k) {
        c.hits[k].anim = anims[k];
        c.hits[k].hit_frame = hit_frames[k];
        c.hits[k].ahead = 18;
        c.hits[k].up = 0;
        c.hits[k].lunge = 1;
    }
    // Durations 7/14/18, swing sounds and voices, hurt and knock-down voices, the charge
    // voice a hit stops, key-handler variant B and the computer side's hurt and timer-3
    // variants come from the fight table.
    apply_combat_table(c);

    // The computer side holds its facing while charging, as the player does.
    c.ai_faces_while_charging = false;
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
