// tavrin, the model character: Character's defaults are its poses and timings, so the
// other characters start from its values.
#include "core/tavrin/tavrin.h"

#include "core/character.h"
#include "core/character_data.h"
#include "core/tavrin/tavrin_moves.h"

namespace game {

namespace {

Character make_tavrin() {
    Character c;
    c.key = "tavrin";
    c.special_names = {"Smoke Clone", "Orb Rush", "Claw Rush", "Spiral Barrage"};
    c.move_list_order = {0, 2, 1, 3};  // its page lists special 3 above special 2
    c.phase_flags = {"special_2_1", "special_2_2", "special_2_3", "special_3_1",
                     "special_3_2", "special_4_1", "special_4_1_2", "special_4_2"};
    c.player_clone = "tavrin_player_clone";
    c.enemy_clone = "tavrin_enemy_clone";

    // Poses, impacts, aura and the victory hold: the defaults of Character are tavrin's.
    c.charge_voice = "snd_tavrin_chakra_charge";
    c.intro_voice = "snd_tavrin_intro";
    c.victory_voice = "snd_tavrin_victory";

    // The three hits: frames, hit frame, the hitbox 18 px ahead, lunges 1, 2 and 3. The clone
    // swings these same hits (core/clone.cpp).
    const std::string swing = "snd_tavrin_combo";
    c.hits[0] = {.anim = {13, 16, 0.5}, .hit_frame = 14, .ahead = 18, .lunge = 1,
                 .sounds = {swing, numbered_voice(c.key, "combo", 1)}};
    c.hits[1] = {.anim = {17, 23, 0.4}, .hit_frame = 19, .ahead = 18, .lunge = 2,
                 .sounds = {swing, numbered_voice(c.key, "combo", 1)}};
    c.hits[2] = {.anim = {24, 30, 0.3}, .hit_frame = 27, .ahead = 18, .lunge = 3,
                 .sounds = {swing, numbered_voice(c.key, "combo", 2)}};
    set_hit_durations(c, {7, 12, 18});

    // Hurt: a normal hit cuts the charge voice short.
    c.hurt_voices = numbered_voices(c.key, "hurt", 3);
    c.knockdown_voices = numbered_voices(c.key, "special_hurt", 2);
    c.hit_stops_charge_voice = true;

    // The computer side's third stagger fells it even while it guards.
    c.ai_knockdown_ignores_guard = true;
    return c;
}

}  // namespace

const Character& tavrin_character() {
    static const Character c = make_tavrin();
    return c;
}

void install_tavrin(eng::World& w) {
    register_character(w, tavrin_character());
    install_tavrin_specials(w);
}

}  // namespace game
