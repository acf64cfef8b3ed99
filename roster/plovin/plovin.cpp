// plovin's data: poses of spr_plovin (block, rise and fall come in that order on its
// sheet), sounds, combo, hurt voices and the computer side's variation points.
#include "roster/plovin/plovin.h"

#include "core/character.h"
#include "core/character_data.h"
#include "engine/colors.h"

namespace game {

namespace {

Character make_plovin() {
    Character c;
    c.key = "plovin";
    c.special_names = {"Shadow Strike", "Blade Rush", "Shadow Bind", "Shadow Gathering"};
    c.combo_snd = {"snd_hit_blunt", "snd_hit_blunt", "snd_hit_final"};
    c.default_special_color = eng::kWhite;
    // Phase flags of the four specials (special 4 has no second phase: it waits for its
    // full shadow between special_4_1 and special_4_3).
    c.phase_flags = {"special_1_1", "special_1_2", "special_2_1", "special_2_2", "special_2_3",
                     "special_3_1", "special_3_2", "special_4_1", "special_4_3"};
    // Length in px of the shadow line, measured just before a line is made.
    c.own_fields = {{"special_3dtp", 0}};

    // Poses.
    c.idle = {0, 3, 0.3};
    c.walk = {4, 9, 0.4};
    c.guard = {10, 10, 0};
    c.rise = {11, 11, 0};
    c.fall = {12, 12, 0};
    c.charge = {86, 87, 0.5};
    c.charge_holds_last = true;
    c.stagger = {65, 66, 67};
    c.stagger_speed = 0.5;
    c.down_air = {68, 68, 0};
    c.down_ground = {69, 72, 0.5};
    c.ai_down_ground = {67, 72, 0.5};
    c.fall_sound_frame = 70;
    c.standup = {72, 75, 0.3};

    // Intro: the pre-intro pose from creation, with the voice; the intro holds its last
    // frame until the voice has ended.
    c.intro_form = IntroForm::B;
    c.pre_intro = {76, 76, 0};
    c.intro = {76, 79, 0.5};
    c.intro_holds_last = true;
    c.intro_waits_voice = true;
    c.victory = {88, 98, 0.5};
    c.victory_hold_needs_loser_out = true;

    c.aura_offset = -1;
    c.charge_voice = "";  // charging makes only the aura's sound
    c.intro_voice = "snd_plovin_intro";
    c.victory_voice = "snd_plovin_victory";

    // Combo: every hit strikes 30 px ahead; the third is a long ten-frame swing.
    const std::string swing = "snd_tavrin_combo";
    c.hits[0] = {.anim = {13, 18, 0.5}, .hit_frame = 14, .ahead = 30, .lunge = 1,
                 .sounds = {swing, numbered_voice(c.key, "combo", 1)}};
    c.hits[1] = {.anim = {19, 23, 0.4}, .hit_frame = 21, .ahead = 30, .lunge = 1,
                 .sounds = {swing, numbered_voice(c.key, "combo", 1)}};
    c.hits[2] = {.anim = {24, 33, 0.5}, .hit_frame = 30, .ahead = 30, .lunge = 2,
                 .sounds = {swing, numbered_voice(c.key, "combo", 2)}};
    set_hit_durations(c, {7, 12, 16});

    // Hurt: three voices for a normal hit, one for a knock-down.
    c.hurt_voices = numbered_voices(c.key, "hurt", 3);
    c.knockdown_voices = numbered_voices(c.key, "special_hurt", 1);

    // The computer fighter keeps turning to the player while charging; its dash-clear timer fires
    // once, and a guarding plovin_AI is not felled by the third stagger.
    c.ai_faces_while_charging = true;
    c.ai_dash_clear_once = true;
    c.ai_knockdown_ignores_guard = false;
    return c;
}

}  // namespace

const Character& plovin_character() {
    static const Character c = make_plovin();
    return c;
}

void install_plovin(eng::World& w) {
    install_plovin_specials();
    install_plovin_effects(w);
    register_character(w, plovin_character());
}

}  // namespace game
