#pragma once
// Per-character data: everything the shared fighter frame needs to know of a character.
//
// One Character per roster key. The frame (core/frame*.cpp) is written once; a character
// brings its pose ranges and speeds, its sounds and voices, its aura offset, its intro
// form, its victory hold rule, its combo and hurt tables, the names of its specials on the
// move list and the variation points of its computer side. Its special moves are code of
// its own (the combat blocks), registered with register_specials.
//
// register_character() defines both fighter types of a key (`key` under `player_pa`,
// `key_AI` under `enemy_pa`); the parents must be installed first (install_core).
#include <array>
#include <string>
#include <vector>

#include "engine/colors.h"

namespace eng {
class World;
}

namespace game {

// A frame range of the character's sheet played at a speed (frames per step; 0 holds).
struct Range {
    double start = 0;
    double final = 0;
    double speed = 0;
};

// One hit of the three-hit combo.
struct ComboHit {
    Range anim;                         // frames of the hit
    double hit_frame = 14;              // the hitbox is made when the counter meets it
    double ahead = 18;                  // px ahead of the fighter along its facing
    double up = 0;                      // px above the fighter's y
    double lunge = 1;                   // px per step along the facing from the hit frame
    std::vector<std::string> sounds;    // swing sound and voice, played together in order
    std::vector<double> more_hit_frames;  // further frames of the same hit that make a hitbox
};

enum class IntroForm { A, B };

struct Character {
    std::string key;  // roster key: the player type's name, and "spr_" + key is the sheet

    // --- Create values
    std::array<std::string, 3> combo_snd{"snd_hit_blunt", "snd_hit_blunt", "snd_hit_final"};
    int default_special_color = eng::kWhite;  // written to the global special_color by Create
    std::vector<std::string> phase_flags;     // phase flags and latches, declared at 0 in order
    struct Field {
        std::string name;
        double initial = 0;
    };
    std::vector<Field> own_fields;            // further fields of its own (step_stop ...)
    std::string player_clone;                 // `clone` of the player type ("" = none)
    std::string enemy_clone;                  // `clone` of the computer type ("" = none)
    double start_y = 433;                     // y at which the match controller creates it
    double yscale = 1;                        // vertical drawing scale
    std::vector<std::string> gravity_pause_flags;  // gravity is skipped while any of these flags is 1

    // --- poses (frames of the character's sheet)
    Range idle{0, 3, 0.3};
    Range walk{4, 9, 0.4};                    // walk toward the opponent and back-dash
    Range guard{12, 12, 0};
    Range rise{10, 10, 0};
    Range fall{11, 11, 0};
    Range charge{46, 48, 0.5};                // held at its last frame
    bool charge_holds_last = true;            // false: the charge range loops
    IntroForm intro_form = IntroForm::A;
    Range pre_intro{0, 0, 0};                 // form B only: shown from the first step
    bool pre_intro_holds = false;             // form B: the pre-intro pose holds its last frame
    Range intro{70, 78, 0.5};                 // held at its last frame, the intro ends there
    bool intro_holds_last = true;             // form B: false loops the intro, ending at a pass through its last frame
    bool intro_waits_voice = true;            // form B: the intro ends only once its voice has ended
    bool intro_ends_any_frame = false;        // form B: the intro ends in its first step with the voice silent, on any frame
    double ai_intro_speed = -1;               // computer side's intro speed; < 0 = intro.speed
    Range victory{79, 81, 0.4};
    bool victory_hold_needs_loser_out = true; // hold the last frame only while the loser's hp <= 0
    bool victory_hold_clears_special = false; // each held step also sets special_true and cam_shake to 0
    bool ai_victory_hold_clears_special = false;  // as above, on the computer side only
    std::string victory_effect;               // kind made once at the victory hold ("" = none)
    double victory_effect_ahead = 0;          // ... at x + ahead * facing
    double victory_effect_up = 0;             // ... and y - up

    // --- trails of the walk and the back-dash (kinds of the side's effects)
    std::string dash_trail = "dash";          // made while back-dashing, if none exists
    double dash_trail_ahead = 30;             // at x + ahead * facing, y + 20
    std::string walk_trail = "rush";          // made while walking, if none exists
    double walk_trail_ahead = -40;
    std::string step_sound = "snd_step";      // played while walking or back-dashing
    std::string step_latch;                   // own field: "" = the step sound plays whenever it stops;
                                              // else it plays only while the field is 1, which it
                                              // clears, and the guard and idle poses set back to 1
    std::array<double, 3> stagger{35, 36, 37};
    double stagger_speed = 0.5;
    Range down_air{38, 38, 0};                // knocked down, in the air
    Range down_ground{39, 42, 0.5};           // knocked down, on the ground; held at its last frame
    Range ai_down_ground{-1, -1, 0};          // computer side's down_ground; a start < 0 = down_ground
    double fall_sound_frame = 40;             // snd_fall plays at this frame of down_ground
    Range standup{42, 45, 0.3};               // the stand-up ends at its last frame

    // --- sounds
    double aura_offset = -1;                  // charge aura at x + offset * facing
    std::string charge_voice;                 // "" = none
    std::string intro_voice;
    std::string victory_voice;
    std::string standup_voice;                // "" = none; restarted whenever it stops while getting up

    // --- combo (both sides)
    std::array<double, 3> hit_durations{7, 12, 18};     // steps of its three combo hits, player side
    std::array<double, 3> ai_hit_durations{7, 12, 18};  // ... and computer side
    std::array<ComboHit, 3> hits;
    bool ai_own_hits = false;                 // the computer side plays ai_hits' ranges and hit frames
    std::array<ComboHit, 3> ai_hits;

    // --- hurt (both sides)
    std::vector<std::string> hurt_voices;     // normal unguarded hit, one picked at random
    std::vector<std::string> knockdown_voices;// fall hit, one picked at random
    bool hit_stops_charge_voice = false;      // a normal hit stops charge_voice
    double block_spark_ahead = 10;            // px ahead of the guarding fighter
    bool reseed_on_hit = false;               // the fall-hit and normal-hit handlers re-seed the generator first

    // --- special-move key handler (player side)
    // true: special 1's payment also takes the opponent's control, as 2 to 4 always do, so
    // its input is not locked after it; and special 4 is refused only while special_4
    // itself is set (false: also while special_4_1 runs).
    bool specials_take_control = false;

    // --- the pause menu's move list
    std::array<std::string, 4> special_names; // display names of specials 1 to 4 (none may be empty)
    std::array<int, 4> move_list_order{0, 1, 2, 3};  // the specials (0-based) top to bottom

    // --- drawing
    std::string invert_flag;                  // while this flag is 1, Draw inverts every colour drawn before it

    // --- computer side variation points
    bool ai_faces_while_charging = true;      // keeps turning toward the player while charging
    bool ai_input_clear_stops = true;         // the input-clear timer also sets xspeed to 0
    bool ai_knockdown_ignores_guard = false;  // third stagger fells it even while guarding
    bool ai_dash_clear_once = false;          // the dash-clear timer is armed 2 at Create; it fires once,
                                              // stopping a started special 1 or 2
};

// Type names of the registry.
std::string fighter_type_name(const std::string& key);     // "tavrin" -> "tavrin"
std::string ai_fighter_type_name(const std::string& key);  // "tavrin" -> "tavrin_AI"
std::string fighter_sprite_name(const std::string& key);   // "tavrin" -> "spr_tavrin"

// Defines the two fighter types of a character. The Character must outlive the world; it
// must name its four specials, and its move_list_order hold each of 0 to 3 once, or this
// throws naming the key.
// The sounds it names are checked with every other name the game uses when the assets
// load (game::missing_assets), so that a missing one is said at start.
void register_character(eng::World& w, const Character& ch);
// Every sound the character's data names: combo sounds and voices, intro, victory,
// stand-up and charge voices, step sound, hurt and knock-down voices.
std::vector<std::string> character_sounds(const Character& ch);
// The character data of a key registered in the world, nullptr when none.
const Character* find_character(const std::string& key);
// True when both fighter types of the key are defined in the world and its specials are
// registered (register_specials).
bool character_ready(const eng::World& w, const std::string& key);

}  // namespace game
