// jeskel's data: its poses on spr_jeskel, its blunt impacts, voices and variants.
#include "roster/jeskel/jeskel.h"

#include "core/character.h"
#include "core/character_data.h"
#include "engine/colors.h"

namespace game {

namespace {

Character make_jeskel() {
    Character c;
    c.key = "jeskel";
    c.special_names = {"Flying Mark Strike", "Orb Rush", "Aerial Orb", "Sealing"};
    c.combo_snd = {"snd_hit_blunt", "snd_hit_blunt", "snd_hit_final"};
    c.default_special_color = eng::kWhite;
    c.phase_flags = {"special_1_1", "special_1_2", "special_2_1", "special_2_2",   "special_2_3", "special_3_1",
                     "special_3_2", "special_3_3", "special_4_1", "special_4_1_2", "special_4_3"};
    // The aerial orb hangs the fighter at y 375: no gravity while it strikes and lands.
    c.gravity_pause_flags = {"special_3_2", "special_3_3"};

    // Poses. This sheet has its guard before its rise and air fall.
    c.idle = {0, 3, 0.3};
    c.walk = {4, 9, 0.4};
    c.guard = {10, 10, 0};
    c.rise = {11, 11, 0};
    c.fall = {12, 12, 0};
    c.stagger = {95, 96, 97};
    c.stagger_speed = 0.5;
    c.down_air = {98, 98, 0};
    c.down_ground = {99, 102, 0.5};
    c.fall_sound_frame = 100;
    c.standup = {102, 105, 0.3};
    c.charge = {117, 118, 0.5};  // held at 118

    // Intro: the pre-intro pose loops with the voice from the first step; the intro shows
    // the idle frames and ends as soon as the voice has stopped, whatever frame shows.
    c.intro_form = IntroForm::B;
    c.pre_intro = {106, 112, 0.5};
    c.pre_intro_holds = false;
    c.intro = {0, 3, 0.3};
    c.intro_holds_last = false;
    c.intro_ends_any_frame = true;
    c.victory = {106, 116, 0.5};
    c.victory_hold_needs_loser_out = true;  // holds 116 only while the loser's hp <= 0

    // Sounds: the aura 1 px behind the fighter, and no charge voice.
    c.aura_offset = -1;
    c.charge_voice = "";
    c.intro_voice = "snd_jeskel_intro";
    c.victory_voice = "snd_jeskel_victory";

    // The three hits: the hitbox 18 px ahead, lunges 1, 1 and 2.
    const std::string swing = "snd_tavrin_combo";
    c.hits[0] = {.anim = {13, 17, 0.5}, .hit_frame = 14, .ahead = 18, .lunge = 1,
                 .sounds = {swing, numbered_voice(c.key, "combo", 1)}};
    c.hits[1] = {.anim = {18, 22, 0.4}, .hit_frame = 20, .ahead = 18, .lunge = 1,
                 .sounds = {swing, numbered_voice(c.key, "combo", 2)}};
    c.hits[2] = {.anim = {23, 28, 0.4}, .hit_frame = 25, .ahead = 18, .lunge = 2,
                 .sounds = {swing, numbered_voice(c.key, "combo", 3)}};
    set_hit_durations(c, {7, 12, 14});

    // Hurt: three voices for a normal hit, one for a knock-down.
    c.hurt_voices = numbered_voices(c.key, "hurt", 3);
    c.knockdown_voices = numbered_voices(c.key, "special_hurt", 1);

    // The computer side keeps turning toward the player while it charges; a guarding
    // jeskel_AI is not felled by the third stagger; its dash-clear timer fires once.
    c.ai_faces_while_charging = true;
    c.ai_knockdown_ignores_guard = false;
    c.ai_dash_clear_once = true;
    return c;
}

}  // namespace

const Character& jeskel_character() {
    static const Character c = make_jeskel();
    return c;
}

void install_jeskel(eng::World& w) {
    install_jeskel_specials(w);
    register_character(w, jeskel_character());
}

}  // namespace game
