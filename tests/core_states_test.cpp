// Knock-down and stand-up, the timer handlers of both sides, intro form B, and a stage
// entered with a key that has no fighter types.
#include <gtest/gtest.h>

#include "core/anim.h"
#include "core/character.h"
#include "core/combat/specials.h"
#include "core/frame.h"
#include "core/tavrin/tavrin.h"
#include "engine/world.h"
#include "tests/support/duel.h"

namespace {

using testing_support::Duel;

TEST(CoreStates, KnockedDownLiesThenStandsUp) {
    Duel f({.training = 0, .intro_done = false});
    f.until_control();
    f.p()->fall = 1;
    f.p()->timer[8] = 40;
    int fall_sounds = 0;
    for (int i = 0; i < 39; ++i) {
        f.step();
        fall_sounds += f.started("snd_fall");
        ASSERT_EQ(f.p()->fall, 1);
        ASSERT_EQ(f.p()->can_hurt, 0);
    }
    EXPECT_EQ(fall_sounds, 1);
    EXPECT_TRUE(game::at_frame(*f.p(), 42)) << "lies held at the last frame";
    f.step();
    EXPECT_EQ(f.p()->standup, 1);
    // 42-45 at 0.3: ten steps later the fighter is up again.
    f.step(9);
    EXPECT_EQ(f.p()->fall, 1);
    f.step();
    EXPECT_EQ(f.p()->fall, 0);
    EXPECT_EQ(f.p()->standup, 0);
    EXPECT_EQ(f.p()->can_att, 1);
    EXPECT_EQ(f.p()->can_hurt, 1);
}

TEST(CoreStates, TimerHandlersOfBothSides) {
    Duel f({.training = 0, .intro_done = false});
    f.until_control();
    for (game::Fighter* x : {f.p(), f.e()}) {
        x->combo = 2, x->depth = -7, x->xspeed = 3;
        game::fighter_timer(*x, 0);
        EXPECT_EQ(x->combo, 0);
        EXPECT_EQ(x->depth, -5);
        EXPECT_EQ(x->xspeed, 0);
        x->can_att = 0, x->hurt = 3, x->can_hurt = 0, x->standup = 0;
        game::fighter_timer(*x, 1);
        game::fighter_timer(*x, 6);
        game::fighter_timer(*x, 7);
        game::fighter_timer(*x, 8);
        EXPECT_EQ(x->can_att, 1);
        EXPECT_EQ(x->hurt, 0);
        EXPECT_EQ(x->can_hurt, 1);
        EXPECT_EQ(x->standup, 1);
    }
    // The player's back-dash clearing loop re-arms itself.
    f.p()->dash = 1;
    game::fighter_timer(*f.p(), 2);
    EXPECT_EQ(f.p()->dash, 0);
    EXPECT_EQ(f.p()->timer[2], 2);
    // Computer side: timers 9 and 10 stop it only while a special's start flag is set.
    for (int t : {9, 10}) {
        f.e()->xspeed = 24;
        f.e()->special_1 = f.e()->special_2 = f.e()->special_3 = f.e()->special_4 = 0;
        game::fighter_timer(*f.e(), t);
        EXPECT_EQ(f.e()->xspeed, 24) << t;
        f.e()->special_3 = 1;
        game::fighter_timer(*f.e(), t);
        EXPECT_EQ(f.e()->xspeed, 0) << t;
    }
    f.e()->special_3 = 0;
    f.e()->xspeed = 24;
    game::fighter_timer(*f.e(), 3);
    EXPECT_EQ(f.e()->xspeed, 0) << "tavrin_AI's timer 3 also stops it";
}

// A character with intro form B, registered only in this test's world.
game::Character form_b_character() {
    game::Character c = game::tavrin_character();
    c.key = "formb";
    c.intro_form = game::IntroForm::B;
    c.pre_intro = {0, 3, 0.3};
    c.intro = {70, 72, 0.5};
    c.intro_voice = "snd_drumel_intro";
    c.player_clone = c.enemy_clone = "";
    return c;
}

TEST(CoreStates, IntroFormBWaitsForItsVoice) {
    static const game::Character formb = form_b_character();
    Duel f({.intro_done = false});
    eng::Sprite sheet = f.w().assets().sprite_at(f.w().assets().sprite("spr_tavrin"));
    sheet.name = "spr_formb";
    f.w().assets().add_sprite(sheet);
    game::register_character(f.w(), formb);
    game::register_specials("formb", {});  // it has none
    f.g().player_character = "formb";

    f.step(2);  // made in step 1, its first Step in step 2 starts the voice
    ASSERT_EQ(f.p()->type_name(), "formb");
    EXPECT_EQ(f.started("snd_drumel_intro"), 1);
    EXPECT_EQ(f.p()->intro_begin, 1);
    f.step(13);  // step 15: the intro starts
    EXPECT_EQ(f.p()->intro, 1);
    EXPECT_EQ(f.p()->intro_begin, 0);
    // The animation reaches 72 in step 19, but the voice (30 steps from step 2) sounds
    // through step 31: the last frame holds until then.
    f.step(16);
    EXPECT_TRUE(game::at_frame(*f.p(), 72));
    EXPECT_EQ(f.p()->intro, 1);
    EXPECT_EQ(f.e()->start, 1);
    f.step();
    EXPECT_EQ(f.p()->intro, 0);
    EXPECT_EQ(f.p()->start, 1);
    f.step();
    EXPECT_EQ(f.p()->control, 1) << "control only once the slower intro has ended";
}

TEST(CoreStates, StageWithoutFighterTypesReturnsToCharacterSelect) {
    Duel f({.training = 0, .intro_done = false});
    f.g().enemy_character = "nobody";
    f.step(2);
    EXPECT_EQ(f.w().room_name(), "rm_character_select");
    EXPECT_EQ(f.p(), nullptr);
}

}  // namespace
