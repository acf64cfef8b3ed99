// The shared fighter frame in a whole stage: intros, movement, poses, charging, facing,
// the leash, refills, delayed bars, the clamp, the room restart and the computer's Step
// left unset.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "ai/ai.h"
#include "core/anim.h"
#include "core/frame.h"
#include "core/globals.h"
#include "engine/keys.h"
#include "tests/support/duel.h"

namespace {

using testing_support::Duel;
using eng::kKeyDown;
using eng::kKeyLeft;
using eng::kKeyR;
using eng::kKeyRight;
using eng::kKeyUp;
using eng::kKeyX;

TEST(CoreFrame, FightersIntrosAndControlHandshake) {
    Duel f({.intro_done = false});  // training: the computer takes no decisions that could take control back
    f.step();
    ASSERT_NE(f.p(), nullptr);
    ASSERT_NE(f.e(), nullptr);
    EXPECT_EQ(f.p()->type_name(), "tavrin");
    EXPECT_EQ(f.e()->type_name(), "tavrin_AI");
    EXPECT_DOUBLE_EQ(f.p()->x, 260);
    EXPECT_DOUBLE_EQ(f.e()->x, 460);
    EXPECT_DOUBLE_EQ(f.p()->y, 433);
    EXPECT_EQ(f.g().start, 1);

    // Made in the controller's Step, they first step in step 2: facing, floor, idle.
    f.step();
    EXPECT_EQ(f.p()->facing(), 1);
    EXPECT_EQ(f.e()->facing(), -1);
    f.step(12);
    EXPECT_EQ(f.p()->ground, 1);
    EXPECT_EQ(f.p()->intro, 0);
    EXPECT_DOUBLE_EQ(f.p()->animation_start, 0);
    f.step();  // step 15: the intros start
    EXPECT_EQ(f.p()->intro, 1);
    EXPECT_EQ(f.e()->intro, 1);
    // One voice: the second fighter finds it already sounding.
    EXPECT_EQ(f.started("snd_tavrin_intro"), 1);

    // 70.5 in step 16 ... 78 in step 31: the intro ends there; control in the next step.
    f.step(15);
    EXPECT_EQ(f.p()->intro, 1);
    f.step();
    EXPECT_EQ(f.p()->intro, 0);
    EXPECT_EQ(f.p()->start, 1);
    EXPECT_EQ(f.p()->control, 0);
    f.step();
    EXPECT_EQ(f.p()->control, 1);
    EXPECT_EQ(f.e()->control, 1);
    EXPECT_EQ(f.p()->start, 0);
    EXPECT_EQ(f.e()->start, 0);
    EXPECT_EQ(f.g().start, 1);
    // The intro pose holds its last frame until idle takes over.
    EXPECT_EQ(game::drawn_frame(f.p()->animation_current), 78);
}

TEST(CoreFrame, WalkTowardAndBackDashAway) {
    Duel f({.training = 0, .intro_done = false});
    f.until_control();
    const double x0 = f.p()->x;
    f.key_down(kKeyRight);
    f.step();
    EXPECT_DOUBLE_EQ(f.p()->x, x0 + 24);
    EXPECT_EQ(f.p()->dash, 0);
    EXPECT_TRUE(f.exists("player_rush"));
    EXPECT_DOUBLE_EQ(f.p()->animation_start, 4);
    f.step();
    EXPECT_DOUBLE_EQ(f.p()->x, x0 + 48);
    // The fighters meet: the pass stops at the touching pixel with a gap of 0.
    f.step(10);
    EXPECT_DOUBLE_EQ(f.gap(), 0);
    EXPECT_LT(f.p()->x, f.e()->x);
    f.key_up(kKeyRight);
    f.step();

    const double x1 = f.p()->x;
    f.key_down(kKeyLeft);
    f.step();
    EXPECT_DOUBLE_EQ(f.p()->x, x1 - 30);
    EXPECT_EQ(f.p()->dash, 1);
    EXPECT_TRUE(f.exists("player_dash"));
    // Drawn facing away while back-dashing; the facing block turns it back next step.
    EXPECT_EQ(f.p()->facing(), -1);
    f.key_up(kKeyLeft);
    f.step();
    EXPECT_EQ(f.p()->facing(), 1);
    EXPECT_EQ(f.p()->dash, 0);
}

TEST(CoreFrame, EqualXFacesRightAndRightIsTheBackDash) {
    Duel f({.training = 0, .intro_done = false});
    f.until_control();
    // Lift the player over the opponent's x: at equal x it faces right, and movement
    // counts the opponent as standing to the left.
    f.p()->x = f.e()->x;
    f.step();
    EXPECT_EQ(f.p()->facing(), 1);
    f.key_down(kKeyRight);
    f.step();
    EXPECT_EQ(f.p()->dash, 1);
    EXPECT_DOUBLE_EQ(f.p()->xspeed, 30);
}

TEST(CoreFrame, JumpRises169In13StepsAndLandsWithOneSound) {
    Duel f({.training = 0, .intro_done = false});
    f.until_control();
    const double y0 = f.p()->y;
    f.key_down(kKeyUp);
    f.step();
    f.key_up(kKeyUp);
    double top = y0;
    int rising_steps = 1, landings = 0, takeoffs = f.started("snd_jump");
    for (int i = 0; i < 40; ++i) {
        const double before = f.p()->y;
        f.step();
        if (f.p()->y < before) ++rising_steps;
        top = std::min(top, f.p()->y);
        landings += f.started("snd_jump_2");
        takeoffs += f.started("snd_jump");
    }
    EXPECT_DOUBLE_EQ(y0 - top, 169);
    EXPECT_EQ(rising_steps, 13);
    EXPECT_DOUBLE_EQ(f.p()->y, y0);
    EXPECT_EQ(f.p()->ground, 1);
    EXPECT_DOUBLE_EQ(f.p()->yspeed, 0);
    EXPECT_EQ(landings, 1);
    EXPECT_EQ(takeoffs, 1);
}

TEST(CoreFrame, GuardStopsAndCancelsCharging) {
    Duel f({.training = 0, .intro_done = false});
    f.until_control();
    f.key_down(kKeyX);
    f.step();
    EXPECT_EQ(f.p()->chakra_charge, 1);
    f.key_down(kKeyDown);
    f.key_down(kKeyRight);
    f.step();
    EXPECT_EQ(f.p()->block, 1);
    EXPECT_EQ(f.p()->chakra_charge, 0) << "guarding cancels charging at once";
    EXPECT_DOUBLE_EQ(f.p()->xspeed, 0);
    EXPECT_DOUBLE_EQ(f.p()->animation_start, 12);
    f.step();
    EXPECT_DOUBLE_EQ(f.p()->animation_current, 12);
    EXPECT_EQ(f.p()->chakra_charge, 0);
    f.key_up(kKeyDown);
    f.step();
    EXPECT_EQ(f.p()->block, 0);
}

TEST(CoreFrame, ChargingAddsChakraWithAuraUntilReleased) {
    Duel f({.training = 0, .intro_done = false});
    f.until_control();
    f.p()->cha = f.p()->cha_damage = 9750;
    f.key_down(kKeyX);
    f.step();
    EXPECT_DOUBLE_EQ(f.p()->cha, 9850);
    EXPECT_DOUBLE_EQ(f.p()->cha_damage, 9850);
    EXPECT_EQ(f.p()->chakra_charge, 1);
    EXPECT_EQ(f.started("snd_tavrin_chakra_charge"), 1);
    EXPECT_TRUE(f.exists("player_chakra_charge_back"));
    EXPECT_TRUE(f.exists("player_chakra_charge_front"));
    EXPECT_DOUBLE_EQ(f.first("player_chakra_charge_back")->x, f.p()->x - 1);
    EXPECT_DOUBLE_EQ(f.first("player_chakra_charge_back")->y, f.p()->y - 15);
    f.step(2);
    // 9950, then 10050 (the test is "below the maximum"); the clamp cuts it next step.
    EXPECT_DOUBLE_EQ(f.p()->cha, 10050);
    f.step();
    EXPECT_DOUBLE_EQ(f.p()->cha, 10000);
    EXPECT_EQ(f.started("snd_tavrin_chakra_charge"), 0);  // one voice per charge
    // The pose holds at 48.
    f.step(10);
    EXPECT_DOUBLE_EQ(f.p()->animation_speed, 0);
    EXPECT_TRUE(game::at_frame(*f.p(), 48));

    f.key_up(kKeyX);
    f.step();
    EXPECT_EQ(f.p()->chakra_charge, 0);
    EXPECT_EQ(f.p()->snd, 0);
    f.step();
    EXPECT_FALSE(f.exists("player_chakra_charge_back"));
    EXPECT_FALSE(f.exists("player_chakra_charge_front"));
}

TEST(CoreFrame, FacingHeldWhileKnockedDownOrCharging) {
    Duel f({.training = 0, .intro_done = false});
    f.until_control();
    f.key_down(kKeyX);
    f.step();
    f.e()->x = f.p()->x - 100;  // the opponent passes behind the charging fighter
    f.step();
    EXPECT_EQ(f.p()->facing(), 1);
    // The computer's tavrin keeps turning toward the player while it charges.
    EXPECT_EQ(f.e()->facing(), 1);
    f.key_up(kKeyX);
    f.step(2);
    EXPECT_EQ(f.p()->facing(), -1);

    f.p()->fall = 1;
    f.e()->x = f.p()->x + 100;
    f.step();
    EXPECT_EQ(f.p()->facing(), -1);
    EXPECT_EQ(f.p()->can_hurt, 0);
    EXPECT_DOUBLE_EQ(f.p()->animation_start, 39);
}

TEST(CoreFrame, LeashUndoesAWholeMove) {
    Duel f({.training = 0, .intro_done = false});
    f.until_control();
    // 410 px gap between the boxes (each 24 px wide): a 30 px back-dash is undone whole.
    f.p()->x = f.e()->x - 24 - 410;
    f.step();
    ASSERT_DOUBLE_EQ(f.gap(), 410);
    const double x0 = f.p()->x;
    f.key_down(kKeyLeft);
    f.step();
    EXPECT_DOUBLE_EQ(f.p()->x, x0);
    EXPECT_EQ(f.p()->dash, 0);
    EXPECT_DOUBLE_EQ(f.p()->xspeed, 0);

}

TEST(CoreFrame, ComputerLeashKeepsItsSpeed) {
    Duel f({.intro_done = false});  // training: no decisions overwrite the speed set here
    f.until_control();
    // 460 px away, walking toward the player: each move is undone while it ends beyond 430.
    f.e()->x = f.p()->x + 24 + 460;
    f.e()->xspeed = -24;
    const double ex = f.e()->x;
    f.step(2);
    EXPECT_DOUBLE_EQ(f.e()->x, ex);
    EXPECT_DOUBLE_EQ(f.e()->xspeed, -24);
    // The player comes 20 px closer: the same speed now ends within reach and moves it.
    f.p()->x += 20;
    f.step();
    EXPECT_DOUBLE_EQ(f.e()->x, ex - 24);
}

// A world installed without the ai layer has no computer's Step: its computer fighter
// stops the step with an error instead of standing still for good.
TEST(CoreFrame, ComputerStepUnsetIsAnError) {
    Duel f;
    struct Restore {
        ~Restore() { game::install_ai(); }
    } restore;
    game::set_computer_step(nullptr);
    try {
        f.step();
        FAIL() << "the step ran without a computer's Step";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("install_ai()"), std::string::npos) << e.what();
    }
}

TEST(CoreFrame, TrainingRefills) {
    Duel f({.intro_done = false});
    f.until_control();
    f.p()->cha = 0;
    f.p()->cha_damage = 3000;
    f.step();
    EXPECT_DOUBLE_EQ(f.p()->cha, 10000);
    EXPECT_DOUBLE_EQ(f.p()->cha_damage, 10000);
    // The computer fighter refills its hit points instead, and is never knocked out.
    f.e()->hp = -500;
    f.e()->hp_damage = 20000;
    f.step();
    EXPECT_DOUBLE_EQ(f.e()->hp, 100000);
    EXPECT_DOUBLE_EQ(f.e()->hp_damage, 100000);
    EXPECT_EQ(f.p()->victory, 0);
    EXPECT_EQ(f.g().start, 1);
}

TEST(CoreFrame, DelayedBarsFallPerSide) {
    struct Case {
        bool player;
        double per_step;
    };
    for (const Case c : {Case{true, 1000}, Case{false, 100}}) {
        Duel f({.training = 0, .intro_done = false});
        f.until_control();
        game::Fighter* me = c.player ? f.p() : f.e();
        game::Fighter* opp = c.player ? f.e() : f.p();
        me->hp = 97500;
        me->cha = 9000;
        f.step();
        EXPECT_DOUBLE_EQ(me->hp_damage, 100000) << "waits for dropHealth";
        me->dropHealth = me->dropChakra = 1;
        f.step();
        EXPECT_DOUBLE_EQ(me->hp_damage, 100000 - opp->damage);
        EXPECT_DOUBLE_EQ(me->cha_damage, 10000 - c.per_step);
        f.step(2);
        EXPECT_DOUBLE_EQ(me->hp_damage, 97000) << "falls past the real value, then waits";
        f.step(20);
        EXPECT_DOUBLE_EQ(me->hp_damage, 97000);
        EXPECT_DOUBLE_EQ(me->cha_damage, 9000);
    }
}

TEST(CoreFrame, HudDropTimersArmTheDelayedBars) {
    Duel f({.training = 0, .intro_done = false});
    f.until_control();
    f.first("enemy_health_and_chakra")->timer[0] = 15;
    f.first("enemy_health_and_chakra")->timer[1] = 15;
    f.step(14);
    EXPECT_EQ(f.e()->dropHealth, 0);
    f.step();
    EXPECT_EQ(f.e()->dropHealth, 1);
    EXPECT_EQ(f.e()->dropChakra, 1);
    EXPECT_EQ(f.p()->dropHealth, 0);
}

TEST(CoreFrame, BeginStepClamp) {
    Duel f({.training = 0, .intro_done = false});
    f.until_control();
    f.p()->hp = 250000;
    f.p()->hp_damage = 250000;
    f.p()->cha = -40;
    f.e()->hp = -1;
    f.e()->cha = 99999;
    f.step();
    EXPECT_DOUBLE_EQ(f.p()->hp, 100000);
    EXPECT_DOUBLE_EQ(f.p()->hp_damage, 250000) << "the delayed value is not cut";
    EXPECT_DOUBLE_EQ(f.p()->cha, 0);
    EXPECT_DOUBLE_EQ(f.e()->hp, 0);
    EXPECT_DOUBLE_EQ(f.e()->cha, 10000);
}

TEST(CoreFrame, KeyRRebuildsTheRoomWithFreshFighters) {
    Duel f({.training = 0, .intro_done = false});
    f.until_control();
    f.key_down(kKeyRight);
    f.step(3);
    f.key_up(kKeyRight);
    f.p()->hp = 500;
    const int old_id = f.p()->id;
    f.key_down(kKeyR);
    f.step();
    f.key_up(kKeyR);
    EXPECT_EQ(f.p(), nullptr) << "the room starts again before the fighters are made";
    f.step();
    ASSERT_NE(f.p(), nullptr);
    EXPECT_NE(f.p()->id, old_id);
    EXPECT_DOUBLE_EQ(f.p()->x, 260);
    EXPECT_DOUBLE_EQ(f.p()->hp, 100000);
    EXPECT_EQ(f.p()->control, 0);
    EXPECT_EQ(f.w().room_name(), "rm_training_field");
    // The computer side has no restart key.
    f.until_control();
    const int enemy_id = f.e()->id;
    f.e()->on_key_press(kKeyR);
    f.step();
    EXPECT_EQ(f.e()->id, enemy_id);
}

TEST(CoreFrame, TraceWritesTheRecord) {
    Duel f({.training = 0, .intro_done = false});
    f.step();
    eng::JsonWriter j;
    j.begin_object();
    f.p()->write_fields(j);
    j.end_object();
    for (const char* key : {"\"hp\":", "\"cha_damage\":10000", "\"special_2_1\":0", "\"special_4_1_2\":0",
                            "\"clone\":\"tavrin_player_clone\"", "\"can_att\":1", "\"combo_snd_3\":\"snd_hit_final\"",
                            "\"animation_current\":0"})
        EXPECT_NE(j.str().find(key), std::string::npos) << key;
}

}  // namespace
