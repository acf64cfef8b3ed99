// Whole fights against the computer: its special 1 brings its clone into play, and a
// fight of tavrin against tavrin_AI runs from the intros to the knock-out and back to
// character select.
#include <gtest/gtest.h>

#include "ai/ai.h"
#include "ai/ai_profile.h"
#include "tests/ai_random_input.h"
#include "tests/ai_support.h"

using ai_test::Duel;
using game::Fighter;

TEST(AiFight, SpecialOneOfTavrinAiBringsTheComputersClone) {
    Duel d;
    ASSERT_TRUE(d.until_control());
    d.stand_at_gap(100);
    Fighter* e = d.e();
    e->timer[10] = e->timer[11] = -1;
    const auto& bag = game::ai_profile("tavrin").movement->bag;
    ASSERT_NE(ai_test::force_draws(d.w(), [&](eng::Random& r) { return bag[r.whole(static_cast<int>(bag.size()) - 1)] == 4; }), 0u);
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
