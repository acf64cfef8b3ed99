// tavrin, the model character: the template values of every pose, sound and table.
#include "core/character.h"

namespace game {

namespace {

// Starts from a default Character and overwrites only what is set here, so a field left out, the
// pose frames among them, keeps the default from Character.
Character make_tavrin() {
    Character c;
    c.key = "tavrin";
    c.combo_snd = {"snd_hit_blunt", "snd_hit_blunt", "snd_hit_final"};
    c.default_special_color = 16777215;
    // Plain strings: a misspelt flag still compiles. The list holds phases such as special_2_1,
    // not the bare special_2.
    c.phase_flags = {"special_2_1", "special_2_2", "special_2_3", "special_3_1",
                     "special_3_2", "special_4_1", "special_4_1_2", "special_4_2"};
    c.player_clone = "tavrin_player_clone";
    c.enemy_clone = "tavrin_enemy_clone";

    // Poses: the defaults of Character are tavrin's frames.
    c.intro_form = IntroForm::A;
    c.aura_offset = -1;
    c.charge_voice = "snd_tavrin_chakra_charge";
    c.intro_voice = "snd_tavrin_intro";
    c.victory_voice = "snd_tavrin_victory";
    c.victory_hold_needs_loser_out = true;

    // Values go by position, so two swapped numbers can still compile. The hit frame lies inside
    // the animation's range: 14 within 13 to 16.
    c.hits[0] = {7, {13, 16, 0.5}, 14, 18, 0, 1, {"snd_tavrin_combo", "snd_tavrin_combo_1"}};
    c.hits[1] = {12, {17, 23, 0.4}, 19, 18, 0, 2, {"snd_tavrin_combo", "snd_tavrin_combo_1"}};
    c.hits[2] = {18, {24, 30, 0.3}, 27, 18, 0, 3, {"snd_tavrin_combo", "snd_tavrin_combo_2"}};

    c.hurt_voices = {"snd_tavrin_hurt_1", "snd_tavrin_hurt_2", "snd_tavrin_hurt_3"};
    c.knockdown_voices = {"snd_tavrin_special_hurt_1", "snd_tavrin_special_hurt_2"};
    c.hit_stops_charge_voice = true;
    c.block_spark_ahead = 10;

    c.key_variant = 'A';
    c.ai_faces_while_charging = true;
    c.ai_timer3_stops = true;
    c.ai_knockdown_ignores_guard = true;
    return c;
}

}  // namespace

// Builds the data on the first call; later calls return the same const object, so references stay
// valid until program exit.
const Character& tavrin_character() {
    static const Character c = make_tavrin();
    return c;
}

}  // namespace game
