#pragma once
// The per-character parameters of the computer opponent.
//
// Every computer fighter runs the same movement decisions; a character only brings one of
// the nine movement parameter sets below (its bag of picks, the extra conditions of its
// specials 1 and 4, and its rule while the player lies down).
#include <string>
#include <vector>

namespace game {

// What a character does while the player fighter lies knocked down.
enum class DownRule {
    standard,           // picks 1, 2: charge; pick 3: stand still
    special_1_for_1000, // pick 1 starts special 1 for kAiDownSpecialCost; pick 2 charges; pick 3 stands
};

// One of the movement parameter sets.
struct AiMovement {
    const char* name;           // the character whose set it is
    std::vector<int> bag;       // uniform pick each step; repeated entries weigh more
    // Special 1 (pick 4): extra conditions besides chakra, cool-down, ground and not charging.
    bool sp1_needs_player_up;   // the player on the ground and not knocked down
    double sp1_reach;           // at most this gap to the player (px); kNoReach = no limit
    // Special 4 (pick 9): only while the fighter has lost hit points.
    bool sp4_needs_damage;
    DownRule down_rule;
};

inline constexpr double kNoReach = 1.0e12;

struct AiProfile {
    std::string key;            // roster key
    const AiMovement* movement; // one of the nine sets
};

// The profile of a roster key; throws std::runtime_error naming an unknown key.
const AiProfile& ai_profile(const std::string& key);
// The nine movement sets by name ("kelmor", "tavrin", ...), nullptr for another name.
const AiMovement* ai_movement_set(const std::string& name);

// Chakra cost of special 1 under DownRule::special_1_for_1000; a decision pays the
// special's usual cost.
inline constexpr double kAiDownSpecialCost = 1000;

// Distances of the decisions, in px of bounding-box gap.
inline constexpr double kDecisionGap = 30;   // decisions only beyond this gap
inline constexpr double kCloseGap = 40;      // guard and jump within (below) this gap

}  // namespace game
