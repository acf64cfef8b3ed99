// feskar's data: its poses on spr_feskar, the snake impacts of its combo, its voices and
// the computer side's variation points.
#include "roster/feskar/feskar.h"

#include "core/character.h"
#include "core/character_data.h"
#include "engine/colors.h"

namespace game {

namespace {

Character make_feskar() {
    Character c;
    c.key = "feskar";
    c.special_names = {"Hidden Snakes", "Snake Strike", "Extending Sword", "Giant Snake"};
    c.combo_snd = {"snd_hit_snake", "snd_hit_snake", "snd_hit_snake"};
    c.default_special_color = eng::kWhite;
    c.phase_flags = {"special_1_1", "special_1_2", "special_2_1", "special_2_2", "special_2_3",
                     "special_3_1", "special_3_2", "special_4_1", "special_4_2"};
    c.own_fields = {{"special_3dtp", 0}};  // the sword's drawn length, measured by special 3

    // Poses.
    c.idle = {0, 3, 0.3};
    c.walk = {4, 9, 0.4};
    c.rise = {10, 10, 0};
    c.fall = {11, 11, 0};
    c.guard = {12, 12, 0};
    c.charge = {81, 81, 0.5};
    c.stagger = {61, 62, 63};
    c.stagger_speed = 0.5;
    c.down_air = {64, 64, 0};
    c.down_ground = {65, 68, 0.5};
    c.fall_sound_frame = 66;
    c.standup = {68, 73, 0.5};

    // Intro: frame 74 with the voice from the first step; the intro holds 75 until the
    // voice has ended, so the fight starts after the voice.
    c.intro_form = IntroForm::B;
    c.pre_intro = {74, 74, 0};
    c.intro = {74, 75, 0.5};
    c.victory = {76, 80, 0.5};
    c.victory_hold_needs_loser_out = true;
    c.victory_hold_clears_special = true;

    c.aura_offset = -1;
    c.charge_voice = "";  // no charge voice
    c.intro_voice = "snd_feskar_intro";
    c.victory_voice = "snd_feskar_victory";
    c.standup_voice = "snd_feskar_standup";

    // Combo: every hit strikes 30 px ahead with a 1 px lunge and plays the swing, the voice
    // and the snakes' hiss. The computer side's first hit is shorter.
    const std::string swing = "snd_tavrin_combo", hiss = "snd_snakes";
    c.hits[0] = {.anim = {13, 17, 0.5}, .hit_frame = 14, .ahead = 30, .up = 5, .lunge = 1,
                 .sounds = {swing, numbered_voice(c.key, "combo", 1), hiss}};
    c.hits[1] = {.anim = {18, 22, 0.4}, .hit_frame = 20, .ahead = 30, .lunge = 1,
                 .sounds = {swing, numbered_voice(c.key, "combo", 2), hiss}};
    c.hits[2] = {.anim = {23, 29, 0.3}, .hit_frame = 26, .ahead = 30, .lunge = 1,
                 .sounds = {swing, numbered_voice(c.key, "combo", 3), hiss}};
    set_hit_durations(c, {8, 12, 18});
    c.ai_hit_durations = {7, 12, 18};

    c.hurt_voices = numbered_voices(c.key, "hurt", 3);
    c.knockdown_voices = numbered_voices(c.key, "special_hurt", 2);

    // The computer fighter keeps turning toward the player while charging; its dash-clear timer
    // fires once after Create.
    c.ai_faces_while_charging = true;
    c.ai_dash_clear_once = true;
    return c;
}

}  // namespace

const Character& feskar_character() {
    static const Character c = make_feskar();
    return c;
}

void install_feskar(eng::World& w) {
    register_character(w, feskar_character());
    install_feskar_specials(w);
}

}  // namespace game
