// Each character's fight data: every character names real sounds, and the characters that
// differ do so where their data says.
#include <gtest/gtest.h>

#include <exception>
#include <string>

#include "core/character.h"
#include "core/combat/specials.h"
#include "core/tavrin/tavrin.h"
#include "roster/roster.h"
#include "tests/support/duel.h"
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
        bool takes_control;  // specials_take_control
        double spark;
        bool stops_charge;
        size_t hurts;
        bool ai_felled_guarding;
        std::array<double, 3> durations;
        bool reseeds;  // the hurt handlers re-seed the generator first
        std::array<double, 3> ai_durations;
    };
    const Row rows[] = {
        {"tavrin", false, 10, true, 3, true, {7, 12, 18}, false, {7, 12, 18}},
        {"kelmor", true, 10, true, 3, true, {7, 14, 18}, false, {7, 14, 18}},
        {"ombrel", true, 10, true, 3, false, {9, 12, 12}, true, {9, 12, 12}},
        {"yoreth", false, 10, false, 2, false, {8, 14, 18}, false, {8, 14, 18}},
        {"qorran", true, 15, true, 3, false, {7, 12, 14}, false, {7, 12, 14}},
        {"sorvel", true, 10, true, 3, false, {7, 12, 18}, false, {7, 12, 18}},
        {"zevrin", false, 10, false, 3, false, {7, 12, 16}, false, {7, 12, 16}},
        // The computer sides of wenlo and feskar swing faster than their player sides.
        {"wenlo", false, 10, false, 3, false, {8, 12, 18}, false, {7, 12, 14}},
        {"feskar", false, 10, false, 3, false, {8, 12, 18}, false, {7, 12, 18}},
    };
    testing_support::GameWorld gw;
    for (const Row& r : rows) {
        const game::Character* c = game::find_character(r.key);
        ASSERT_NE(c, nullptr) << r.key;
        EXPECT_EQ(c->specials_take_control, r.takes_control) << r.key;
        EXPECT_EQ(c->block_spark_ahead, r.spark) << r.key;
        EXPECT_EQ(c->hit_stops_charge_voice, r.stops_charge) << r.key;
        EXPECT_EQ(c->hurt_voices.size(), r.hurts) << r.key;
        EXPECT_EQ(c->ai_knockdown_ignores_guard, r.ai_felled_guarding) << r.key;
        EXPECT_EQ(c->hit_durations, r.durations) << r.key;
        EXPECT_EQ(c->reseed_on_hit, r.reseeds) << r.key;
        EXPECT_EQ(c->ai_hit_durations, r.ai_durations) << r.key;
    }
    EXPECT_EQ(game::find_character("nobody"), nullptr);
}

// A copy of tavrin under a key of its own, registered in one test's world.
game::Character tavrin_as(const std::string& key) {
    game::Character c = game::tavrin_character();
    c.key = key;
    c.player_clone = c.enemy_clone = "";
    return c;
}

// Messages of what a call throws ("" when it does not).
template <class F>
std::string refusal(F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

// A character whose install forgot its specials is not ready: the stage refuses it, and a
// lookup of its specials names it, rather than its fighters fighting without them.
TEST(CharacterData, ACharacterWithoutItsSpecialsIsRefused) {
    static const game::Character c = tavrin_as("nospecials");
    testing_support::Duel f({.training = 0, .intro_done = false});
    game::register_character(f.w(), c);
    EXPECT_FALSE(game::character_ready(f.w(), "nospecials"));
    EXPECT_TRUE(game::character_ready(f.w(), "tavrin"));
    EXPECT_EQ(refusal([] { game::find_specials("nospecials"); }), "character 'nospecials' has no specials registered");
    f.g().enemy_character = "nospecials";
    f.step(2);
    EXPECT_EQ(f.w().room_name(), "rm_character_select");
    EXPECT_EQ(f.e(), nullptr);
}

// The move list's data of a character is whole, or its registration names it.
TEST(CharacterData, RegistrationRefusesAMoveListWithoutNamesOrOrder) {
    testing_support::GameWorld gw;
    static game::Character unnamed = tavrin_as("unnamed");
    unnamed.special_names[2] = "";
    EXPECT_EQ(refusal([&] { game::register_character(gw.w(), unnamed); }),
              "character 'unnamed' lacks the names of its specials");
    static game::Character twice = tavrin_as("twice");
    twice.move_list_order = {0, 1, 1, 3};
    EXPECT_EQ(refusal([&] { game::register_character(gw.w(), twice); }),
              "character 'twice': move_list_order must hold the specials 0 to 3 once each");
    EXPECT_EQ(game::find_character("unnamed"), nullptr);
    EXPECT_EQ(game::find_character("twice"), nullptr);
}

}  // namespace
