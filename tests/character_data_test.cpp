// Each character's fight data: every character names real sounds, and the characters that
// differ do so where their data says.
#include <gtest/gtest.h>

#include "core/character.h"
#include "roster/roster.h"
#include "tests/support/game_world.h"

namespace {

TEST(CharacterData, EveryCharacterNamesKnownSounds) {
    testing_support::GameWorld gw;
    for (const auto& key : game::roster_keys()) {
        const game::Character* c = game::find_character(key);
        ASSERT_NE(c, nullptr) << key;
        for (const auto& h : c->hits) {
            EXPECT_FALSE(h.sounds.empty()) << key;
            for (const auto& s : h.sounds) EXPECT_NE(gw.w().assets().find_sound(s), eng::kNone) << key << " " << s;
        }
        for (const auto& s : c->hurt_voices) EXPECT_NE(gw.w().assets().find_sound(s), eng::kNone) << s;
        for (const auto& s : c->knockdown_voices) EXPECT_NE(gw.w().assets().find_sound(s), eng::kNone) << s;
        EXPECT_FALSE(c->hurt_voices.empty()) << key;
        EXPECT_FALSE(c->knockdown_voices.empty()) << key;
    }
}

TEST(CharacterData, DifferencesOfSingleCharacters) {
    struct Row {
        const char* key;
        char variant;
        double spark;
        bool stops_charge;
        size_t hurts;
        bool ai_felled_guarding;
        std::array<double, 3> durations;
        bool reseeds;  // the hurt handlers re-seed the generator first
        std::array<double, 3> ai_durations;
    };
    const Row rows[] = {
        {"tavrin", 'A', 10, true, 3, true, {7, 12, 18}, false, {7, 12, 18}},
        {"kelmor", 'B', 10, true, 3, true, {7, 14, 18}, false, {7, 14, 18}},
        {"ombrel", 'B', 10, true, 3, false, {9, 12, 12}, true, {9, 12, 12}},
        {"yoreth", 'A', 10, false, 2, false, {8, 14, 18}, false, {8, 14, 18}},
        {"qorran", 'B', 15, true, 3, false, {7, 12, 14}, false, {7, 12, 14}},
        {"sorvel", 'B', 10, true, 3, false, {7, 12, 18}, false, {7, 12, 18}},
        {"zevrin", 'A', 10, false, 3, false, {7, 12, 16}, false, {7, 12, 16}},
        // The computer sides of wenlo and feskar swing faster than their player sides.
        {"wenlo", 'A', 10, false, 3, false, {8, 12, 18}, false, {7, 12, 14}},
        {"feskar", 'A', 10, false, 3, false, {8, 12, 18}, false, {7, 12, 18}},
    };
    testing_support::GameWorld gw;
    for (const Row& r : rows) {
        const game::Character* c = game::find_character(r.key);
        ASSERT_NE(c, nullptr) << r.key;
        EXPECT_EQ(c->key_variant, r.variant) << r.key;
        EXPECT_EQ(c->block_spark_ahead, r.spark) << r.key;
        EXPECT_EQ(c->hit_stops_charge_voice, r.stops_charge) << r.key;
        EXPECT_EQ(c->hurt_voices.size(), r.hurts) << r.key;
        EXPECT_EQ(c->ai_knockdown_ignores_guard, r.ai_felled_guarding) << r.key;
        for (int k = 0; k < 3; ++k) EXPECT_EQ(c->hits[k].duration, r.durations[k]) << r.key;
        EXPECT_EQ(c->reseed_on_hit, r.reseeds) << r.key;
        EXPECT_EQ(c->ai_hit_durations, r.ai_durations) << r.key;
    }
    EXPECT_EQ(game::find_character("nobody"), nullptr);
}

}  // namespace
