// Whole fights against the computer: its special 1 brings its clone into play, and a
// fight of tavrin against tavrin_AI runs from the intros to the knock-out and back to
// character select.
#include <gtest/gtest.h>

#include "ai/ai.h"
#include "ai/ai_profile.h"
#include "tests/ai_random_input.h"
#include "tests/support/draws.h"
#include "tests/support/duel.h"

using testing_support::Duel;
using game::Fighter;

TEST(AiFight, SpecialOneOfTavrinAiBringsTheComputersClone) {
    Duel d({.training = 0, .intro_done = false});
    d.step();  // the match controller makes both fighters
    ASSERT_TRUE(d.until_both_have_control());
    d.stand_at_gap(100);
    Fighter* e = d.e();
    e->timer[10] = e->timer[11] = -1;
    const auto& bag = game::ai_profile("tavrin").movement->bag;
    ASSERT_NE(testing_support::force_draws(d.w(), [&](eng::Random& r) { return bag[r.whole(static_cast<int>(bag.size()) - 1)] == 4; }), 0u);
    game::ai_movement(*e);
    ASSERT_EQ(e->special_1, 1);
    bool clone = false;
    for (int i = 0; i < 200 && !clone; ++i) {
        d.step();
        clone = d.exists("enemy_clone_pa");
    }
    EXPECT_TRUE(clone);
    EXPECT_EQ(d.p()->control, 1);
}

TEST(AiFight, TavrinAgainstTavrinAiRunsFromTheIntrosToTheKnockOutAndBack) {
    testing_support::GameWorld gw;  // rm_training_field, tavrin against tavrin_AI, a fight
    ai_test::RandomPlayer player(7, false);
    bool intro[2] = {false, false}, control = false, specials = false;
    int knockouts = 0;
    long steps = 0;
    for (; steps < 60000 && gw.w().room_name() == "rm_training_field"; ++steps) {
        player.queue(gw.w().input());
        gw.step();
        auto* p = gw.first_as<Fighter>("player_pa");
        auto* e = gw.first_as<Fighter>("enemy_pa");
        if (!p || !e) continue;
        intro[0] = intro[0] || p->intro == 1;
        intro[1] = intro[1] || e->intro == 1;
        control = control || (p->control == 1 && e->control == 1);
        specials = specials || e->special_true == 1;
        if (p->victory == 1 || e->victory == 1) knockouts = 1;
    }
    EXPECT_TRUE(intro[0] && intro[1]);
    EXPECT_TRUE(control);
    EXPECT_TRUE(specials) << "the computer never staged a special";
    EXPECT_EQ(knockouts, 1);
    EXPECT_EQ(gw.w().room_name(), "rm_character_select") << "after " << steps << " steps";
    std::printf("fight decided after %ld steps\n", steps);
}

TEST(AiFight, EveryComputerFighterKnocksOutAPlayerWhoWaits) {
    // A player who never presses a key; each computer fighter on a few seeds and stages.
    // A fight that stalls runs to the step limit, far beyond the slowest knock-out seen.
    const char* keys[] = {"tavrin", "kelmor", "ombrel", "wenlo",  "bruvik", "drumel", "yoreth", "feskar",
                          "ilvane", "sorvel", "qorran", "jeskel", "hadrel", "plovin", "zevrin"};
    const char* rooms[] = {"rm_training_field", "rm_verdalis", "rm_gorlath", "rm_rocks_night", "rm_kavrel_hideout"};
    constexpr int kLimit = 8000;
    for (const char* key : keys) {
        for (uint64_t seed = 1; seed <= 5; ++seed) {
            testing_support::GameWorld::Setup s;
            s.enemy = key;
            s.seed = seed;
            s.room = rooms[seed - 1];
            testing_support::GameWorld gw(s);
            int knockout = 0, step = 0;
            for (; step < kLimit && gw.w().room_name() == s.room; ++step) {
                gw.step();
                auto* p = gw.first_as<Fighter>("player_pa");
                if (!knockout && p && p->hp <= 0) knockout = step;
            }
            SCOPED_TRACE(testing::Message() << key << " seed " << seed << " in " << s.room);
            EXPECT_GT(knockout, 0) << "the player kept its hit points for " << kLimit << " steps";
            EXPECT_EQ(gw.w().room_name(), "rm_character_select");
        }
    }
}
