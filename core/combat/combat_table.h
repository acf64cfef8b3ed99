#pragma once
// Per-character fight data: what the attack functions, the combo block and the hurt
// handlers need to know about each of the 15 characters.
//
// One algorithm serves every character; this table is where they differ in the attack
// functions' durations and sounds and in the hurt handlers' voices and variants. The
// fighter frame reads these values from the Character; apply_combat_table() copies a
// key's row into its Character, so each character's data module fills them from here.
#include <array>
#include <string>
#include <vector>

namespace game {

struct Character;

struct CombatData {
    std::string key;
    // Attack functions: hit durations in steps (player side; computer side).
    std::array<double, 3> durations{7, 12, 18};
    std::array<double, 3> ai_durations{7, 12, 18};
    // Swing sound, voice and extras of each hit, played together in this order.
    std::array<std::vector<std::string>, 3> hit_sounds;
    // Hurt handlers.
    std::vector<std::string> hurt_voices;   // unguarded normal hit, one at random
    std::vector<std::string> fall_voices;   // fall hit, one at random
    std::string charge_voice;               // stopped by a normal hit; "" = none
    double block_spark_ahead = 10;          // px ahead of the guarding victim
    bool reseed_on_hit = false;             // re-seed the generator before the voice picks
    bool ai_knockdown_ignores_guard = false;  // computer side: felled at stagger 3 even while guarding
    // Attack-key handler: variant B takes the opponent's control for every special.
    bool variant_b = false;
    // Computer side: timer 3 also stops the fighter.
    bool ai_input_timer_stops = false;
};

// The data of a character key; an unknown key gets the model character's data.
const CombatData& combat_data(const std::string& key);
// Copies the row of ch.key into the Character: hit durations and sounds, hurt and
// knock-down voices, the charge voice a hit stops, the block-spark offset, the re-seed of
// the hurt handlers, the key-handler variant and the computer side's hurt and timer-3
// variation points. The hurt handlers and the frame read them from the Character only.
void apply_combat_table(Character& ch);

}  // namespace game
