// The computer fighter's attack pacing: the swing at the player (rule A), the swing at
// the player's clone (rule B), the timers and the sounds.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "ai/ai.h"
#include "ai/ai_profile.h"
#include "core/character.h"
#include "roster/roster.h"
#include "tests/support/draws.h"
#include "tests/support/duel.h"

using testing_support::Duel;
using game::Fighter;

namespace {

// The computer stands `gap` px from the player, ready to swing.
struct Swing : Duel {
    // step() has to come before the placement and the field writes, because e() and p() have no
    // fighter to reach until it has run. A timer[9] of -1 lies below the limits of both rules (20
    // for rule A, 10 for rule B), so the pace timer holds back neither unless a test sets it
    // again.
    explicit Swing(double gap = 10) : Duel({.training = 0, .intro_done = false}) {
        step();  // the match controller makes both fighters
        stand_at_gap(gap);
        e()->can_att = 1;
        e()->timer[9] = -1;
    }
};

}  // namespace

TEST(AiAttack, SwingsAtAPlayerWithinReachAndArmsTheHitsTimers) {
    Swing s;
    Fighter* e = s.e();
    // The guard and the walk are set beforehand so that the zeros expected below show the swing
    // clearing them, not fields that were zero all along.
    e->block = 1;
    e->xspeed = -16;
    const size_t mark = s.sound_mark();
    game::ai_attack(*e);
    EXPECT_DOUBLE_EQ(e->combo, 1);
    EXPECT_DOUBLE_EQ(e->can_att, 0);
    EXPECT_DOUBLE_EQ(e->block, 0);
    EXPECT_DOUBLE_EQ(e->depth, -7);
    EXPECT_DOUBLE_EQ(e->xspeed, 0);
    EXPECT_DOUBLE_EQ(e->timer[0], 7);
    EXPECT_DOUBLE_EQ(e->timer[1], 7 / 1.8);
    // The pace timer is redrawn at random, so only its range can be checked. It was -1 before the
    // call, so a value of 0 or more shows that the swing armed it.
    EXPECT_GE(e->timer[9], 0);
    EXPECT_LE(e->timer[9], 60);
    EXPECT_EQ(s.started_since(mark, "snd_tavrin_combo"), 1);
    EXPECT_EQ(s.started_since(mark, "snd_tavrin_combo_1"), 1);
    EXPECT_EQ(s.started_since(mark), 2);
}

TEST(AiAttack, NextHitsTakeTheirOwnDurationsAndVoices) {
    // combo counts the hits already made, so a value of 1 before the call leads to the second hit
    // and 2 to the third. For the second, timer[0] becomes 12 and timer[1] becomes 12 / 1.8, about
    // 6.67. The second hit shares its voice with the first, and the third has its own.
    struct Case {
        double combo_before, duration;
        const char* voice;
    } cases[] = {{1, 12, "snd_tavrin_combo_1"}, {2, 18, "snd_tavrin_combo_2"}};
    for (const Case& c : cases) {
        Swing s;
        Fighter* e = s.e();
        e->combo = c.combo_before;
        const size_t mark = s.sound_mark();
        game::ai_attack(*e);
        EXPECT_DOUBLE_EQ(e->combo, c.combo_before + 1);
        EXPECT_DOUBLE_EQ(e->timer[0], c.duration);
        EXPECT_DOUBLE_EQ(e->timer[1], c.duration / 1.8);
        EXPECT_EQ(s.started_since(mark, c.voice), 1);
    }
}

// Each row spoils one condition of a swing that the fixture otherwise allows, so a row that swings
// points at the one condition that is no longer checked.
TEST(AiAttack, NoSwingUnlessEveryConditionHolds) {
    struct Case {
        const char* what;
        void (*set)(Swing&);
    } cases[] = {
        {"player 15 px away", [](Swing& s) { s.stand_at_gap(15); }},
        {"player knocked down", [](Swing& s) { s.p()->fall = 1; }},
        {"player in a special", [](Swing& s) { s.p()->special_true = 1; }},
        {"pace timer at 20", [](Swing& s) { s.e()->timer[9] = 20; }},
        {"combo at 3", [](Swing& s) { s.e()->combo = 3; }},
        {"staggered", [](Swing& s) { s.e()->hurt = 1; }},
        {"not ready", [](Swing& s) { s.e()->can_att = 0; }},
        {"no control", [](Swing& s) { s.e()->control = 0; }},
        {"airborne", [](Swing& s) { s.e()->ground = 0; }},
        {"knocked down", [](Swing& s) { s.e()->fall = 1; }},
        {"no hit points", [](Swing& s) { s.e()->hp = 0; }},
    };
    for (const Case& c : cases) {
        Swing s;
        s.e()->can_att = 1;
        c.set(s);
        // Read after the row's change, since the row with combo at 3 writes this field itself. The
        // check is that the count stays put, not that it is zero.
        const double combo = s.e()->combo;
        game::ai_attack(*s.e());
        EXPECT_DOUBLE_EQ(s.e()->combo, combo) << c.what;
    }
    // The counterpart of the row with 20: at 19 the same setup does swing, so the limit is
    // strictly below 20. It also shows that the refusals above come from the rows and not from the
    // fixture.
    Swing s;
    s.e()->timer[9] = 19;
    game::ai_attack(*s.e());
    EXPECT_DOUBLE_EQ(s.e()->combo, 1) << "pace timer at 19";
}

TEST(AiAttack, DuringItsOwnSpecialOnlyTheFirstHitSounds) {
    // With special_1 set the hit still counts, but its usual swing sound and voice are replaced:
    // one snd_special from combo 0, silence from combo 1. The unnamed count below catches any
    // other sound that slips through.
    for (double combo_before : {0.0, 1.0}) {
        Swing s;
        s.e()->special_1 = 1;
        s.e()->combo = combo_before;
        const size_t mark = s.sound_mark();
        game::ai_attack(*s.e());
        EXPECT_DOUBLE_EQ(s.e()->combo, combo_before + 1);
        EXPECT_EQ(s.started_since(mark, "snd_special"), combo_before == 0 ? 1 : 0);
        EXPECT_EQ(s.started_since(mark), combo_before == 0 ? 1 : 0);
    }
}

TEST(AiAttack, SwingsAtThePlayersCloneWhateverItsOwnState) {
    // At 200 px the player is far out of rule A's reach, so a change of combo can only come from
    // rule B.
    Swing s(200);
    Fighter* e = s.e();
    // A clone of the player's side touching the computer fighter.
    eng::Instance* clone = s.w().create("tavrin_player_clone", e->x - 20, e->y);
    ASSERT_TRUE(s.w().is_a(clone->type, s.w().type("player_clone_pa")));
    ASSERT_LT(s.w().distance(*e, s.w().type("player_clone_pa")), 10);
    e->ground = 0;  // airborne, staggered, without control and not ready: rule B still swings
    e->hurt = 1;
    e->control = 0;
    e->can_att = 0;
    // The highest whole value that still lets rule B swing; the second half of the test tries 10.
    // Rule B then redraws the timer from a wider range than rule A, up to 160 instead of 60.
    e->timer[9] = 9;
    game::ai_attack(*e);
    EXPECT_DOUBLE_EQ(e->combo, 1);
    EXPECT_GE(e->timer[9], 0);
    EXPECT_LE(e->timer[9], 160);
    EXPECT_DOUBLE_EQ(e->timer[0], 7);

    // The first swing left combo at 1 and a random pace timer, so both are set again before the
    // second call. The clone still touches the fighter, which leaves the timer as the reason for
    // not swinging.
    e->combo = 0;
    e->timer[9] = 10;  // rule B waits for the pace timer below 10
    game::ai_attack(*e);
    EXPECT_DOUBLE_EQ(e->combo, 0);
}

TEST(AiAttack, PlayerAndCloneInReachInOneStepCanSwingTwice) {
    Swing s(5);
    Fighter* e = s.e();
    s.w().create("tavrin_player_clone", e->x - 20, e->y);
    // Force rule A's draw of timer 9 below 10, so that rule B swings in the same call.
    ASSERT_NE(testing_support::force_draws(s.w(), [](eng::Random& r) { return r.whole(60) < 10; }), 0u);
    // Rule A goes first, takes combo from 0 to 1 and draws a pace timer below 10. Rule B then
    // finds its limit met and takes combo to 2, although rule A has just cleared can_att, which
    // rule B does not look at.
    game::ai_attack(*e);
    EXPECT_DOUBLE_EQ(e->combo, 2);
    EXPECT_DOUBLE_EQ(e->timer[0], 12);  // the later hit's duration
}

TEST(AiAttack, WithoutAPlayerCloneRuleBNeverSwings) {
    // The pace timer is open for both rules and the player is out of reach, so a combo of 0 shows
    // that rule B needs a clone and does not fall back on the player.
    Swing s(200);
    s.e()->timer[9] = -1;
    game::ai_attack(*s.e());
    EXPECT_DOUBLE_EQ(s.e()->combo, 0);
}

// The computer swings with its character's hit sounds; the table of what each hit plays.
TEST(AiAttack, EachBuiltCharacterSwingsWithTheSoundsOfItsHits) {
    using S = std::vector<std::string>;
    const char* t = "snd_tavrin_combo";
    const char* k = "snd_kelmor_combo";
    // Each row holds the sounds of hits 1 to 3, and the vectors are compared whole, so order and
    // number count as well as names. The rows are not uniform: kelmor's second hit has no voice,
    // and feskar's hits carry a third sound.
    const std::map<std::string, std::array<S, 3>> table = {
        {"tavrin", {S{t, "snd_tavrin_combo_1"}, S{t, "snd_tavrin_combo_1"}, S{t, "snd_tavrin_combo_2"}}},
        {"kelmor", {S{k, "snd_kelmor_combo_1"}, S{k}, S{k, "snd_kelmor_combo_2"}}},
        {"ombrel", {S{t, "snd_ombrel_combo_1"}, S{t, "snd_ombrel_combo_1"}, S{t, "snd_ombrel_combo_2"}}},
        {"drumel", {S{k, "snd_drumel_combo_1"}, S{t, "snd_drumel_combo_1"}, S{t, "snd_drumel_combo_2"}}},
        {"yoreth", {S{t, "snd_yoreth_combo_1"}, S{k, "snd_yoreth_combo_1"}, S{t, "snd_yoreth_combo_2"}}},
        {"bruvik", {S{t, "snd_bruvik_combo_1"}, S{t, "snd_bruvik_combo_2"}, S{t, "snd_bruvik_combo_3"}}},
        {"wenlo", {S{t, "snd_wenlo_combo_1"}, S{k, "snd_wenlo_combo_1"}, S{k, "snd_wenlo_combo_2"}}},
        {"feskar", {S{t, "snd_feskar_combo_1", "snd_snakes"}, S{t, "snd_feskar_combo_2", "snd_snakes"},
                    S{t, "snd_feskar_combo_3", "snd_snakes"}}},
        {"ilvane", {S{t, "snd_ilvane_combo_1"}, S{t, "snd_ilvane_combo_2"}, S{t, "snd_ilvane_combo_3"}}},
        {"sorvel", {S{t, "snd_sorvel_combo_1"}, S{t, "snd_sorvel_combo_2"}, S{t, "snd_sorvel_combo_3"}}},
        {"qorran", {S{t, "snd_qorran_combo_1"}, S{t, "snd_qorran_combo_2"}, S{t, "snd_qorran_combo_3"}}},
        {"jeskel", {S{t, "snd_jeskel_combo_1"}, S{t, "snd_jeskel_combo_2"}, S{t, "snd_jeskel_combo_3"}}},
        {"hadrel", {S{t, "snd_hadrel_combo_1"}, S{t, "snd_hadrel_combo_2"}, S{t, "snd_hadrel_combo_3"}}},
        {"plovin", {S{t, "snd_plovin_combo_1"}, S{t, "snd_plovin_combo_1"}, S{t, "snd_plovin_combo_2"}}},
        {"zevrin", {S{t, "snd_zevrin_combo_2"}, S{t, "snd_zevrin_combo_2"}, S{t, "snd_zevrin_combo_1"}}},
    };
    testing_support::GameWorld gw;
    // The roster drives the loop, so a new character also needs a row here: table.at throws for a
    // key without one. A row whose key is not in the roster is never looked at.
    for (const std::string& key : game::roster_keys()) {
        (void)game::ai_profile(key);  // every roster key has its row
        const game::Character* ch = game::find_character(key);
        ASSERT_NE(ch, nullptr) << key;
        ASSERT_TRUE(game::character_ready(gw.w(), key)) << key << "'s fighter types are not installed";
        for (size_t hit = 0; hit < 3; ++hit) EXPECT_EQ(ch->hits[hit].sounds, table.at(key)[hit]) << key << " hit " << hit + 1;
    }
}

TEST(AiAttack, AKeyOutsideTheRosterHasNoProfile) {
    EXPECT_THROW(game::ai_profile("nobody"), std::runtime_error);
}
