// The per-character fight table: every row names real sounds, and the characters that
// differ do so where their data says.
#include <gtest/gtest.h>

#include "core/character.h"
#include "core/combat/combat_table.h"
#include "game/game.h"
#include "tests/support/game_world.h"

namespace {

TEST(CombatTable, EveryCharacterRowNamesKnownSounds) {
    testing_support::GameWorld gw;
    for (const auto& key : game::roster_keys()) {
        game::Character c;
        c.key = key;
        game::apply_combat_table(c);
        for (const auto& h : c.hits) {
            EXPECT_FALSE(h.sounds.empty()) << key;
            for (const auto& s : h.sounds) EXPECT_NE(gw.w().assets().find_sound(s), eng::kNone) << key << " " << s;
        }
        for (const auto& s : c.hurt_voices) EXPECT_NE(gw.w().assets().find_sound(s), eng::kNone) << s;
        for (const auto& s : c.knockdown_voices) EXPECT_NE(gw.w().assets().find_sound(s), eng::kNone) << s;
        EXPECT_FALSE(c.hurt_voices.empty()) << key;
        EXPECT_FALSE(c.knockdown_voices.empty()) << key;
    }
}

TEST(CombatTable, DifferencesOfSingleCharacters) {
    struct Row {
        const char* key;
        char variant;
        double spark;
        bool stops_charge;
        size_t hurts;
        bool ai_felled_guarding;
        std::array<double, 3> durations;
        bool reseeds;  // the hurt handlers re-seed the generator first
    };
    const Row rows[] = {
        {"tavrin", 'A', 10, true, 3, true, {7, 12, 18}, false},  {"kelmor", 'B', 10, true, 3, true, {7, 14, 18}, false},
        {"ombrel", 'B', 10, true, 3, false, {9, 12, 12}, true},  {"yoreth", 'A', 10, false, 2, false, {8, 14, 18}, false},
        {"qorran", 'B', 15, true, 3, false, {7, 12, 14}, false}, {"sorvel", 'B', 10, true, 3, false, {7, 12, 18}, false},
        {"zevrin", 'A', 10, false, 3, false, {7, 12, 16}, false},
    };
    for (const Row& r : rows) {
        game::Character c;
        c.key = r.key;
        game::apply_combat_table(c);
        EXPECT_EQ(c.key_variant, r.variant) << r.key;
        EXPECT_EQ(c.block_spark_ahead, r.spark) << r.key;
        EXPECT_EQ(c.hit_stops_charge_voice, r.stops_charge) << r.key;
        EXPECT_EQ(c.hurt_voices.size(), r.hurts) << r.key;
        EXPECT_EQ(c.ai_knockdown_ignores_guard, r.ai_felled_guarding) << r.key;
        for (int k = 0; k < 3; ++k) EXPECT_EQ(c.hits[k].duration, r.durations[k]) << r.key;
        EXPECT_EQ(c.reseed_on_hit, r.reseeds) << r.key;
    }
    EXPECT_TRUE(game::combat_data("ombrel").reseed_on_hit);
    EXPECT_FALSE(game::combat_data("tavrin").reseed_on_hit);
}

}  // namespace
