// bruvik's data: its Create values, its poses on the sheet spr_bruvik, its voices and its
// three-hit combo. Everything not set here is the model character's.
#include "roster/bruvik/bruvik.h"

#include "core/character.h"
#include "core/combat/combat_table.h"
#include "roster/bruvik/bruvik_effects.h"
#include "roster/bruvik/bruvik_moves.h"

namespace game {

namespace {

Character make_bruvik() {
    Character c;
    c.key = "bruvik";
    c.combo_snd = {"snd_hit_blunt", "snd_hit_blunt", "snd_hit_final"};
    c.default_special_color = 16777215;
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
    c.hits[0] = {7, {13, 16, 0.5}, 14, 28, 0, 1, {swing, "snd_bruvik_combo_1"}};
    c.hits[1] = {12, {17, 22, 0.4}, 19, 28, 0, 2, {swing, "snd_bruvik_combo_2"}};
    c.hits[2] = {14, {23, 27, 0.3}, 26, 28, 0, 1, {swing, "snd_bruvik_combo_3"}};
    // Durations, hit sounds, hurt and knock-down voices and the variants from the fight table.
    apply_combat_table(c);

    c.ai_faces_while_charging = false;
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
