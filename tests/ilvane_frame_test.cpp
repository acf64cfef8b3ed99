// ilvane's own frame: the leaf trails and the once-per-run step sound, the leaves and the
// bird, the charge on the idle frames, the intro waiting for its voice, the victory hold
// with its bird, and the computer side's own combo frames.
#include <gtest/gtest.h>

#include <cmath>

#include "core/combat/hitbox.h"
#include "core/effects.h"
#include "core/globals.h"
#include "engine/keys.h"
#include "tests/ilvane_support.h"

namespace {

using game::Side;
using ilvane_test::Duel;

// The sound hangs on the step_stop flag: it reads 0 once a walk has sounded and 1 when a guard has
// armed it again. The leaf hangs on the previous one being gone, so the test clears each condition
// separately.
TEST(IlvaneFrame, AWalkPlaysOneStepSoundAndLeavesOneLeafAtATime) {
    Duel d;
    d.p()->x = d.p()->xprevious = 200;
    d.step();
    int sounds = 0;
    d.key_down(eng::kKeyRight);
    for (int i = 0; i < 40; ++i) {
        // The opponent is moved along before the step, so the gap starts at 200 px each time and
        // the walker cannot run into it during the 40 steps.
        d.e()->x = d.e()->xprevious = d.p()->x + 200;
        d.step();
        sounds += d.started_sound("snd_ilvane_step");
        ASSERT_LE(d.count("player_ilvane_leafs_1"), 1);
        if (i == 0) {
            eng::Instance* leaf = d.first("player_ilvane_leafs_1");
            ASSERT_NE(leaf, nullptr);
        }
    }
    EXPECT_EQ(sounds, 1) << "one step sound for the whole walk, though it lasts 15 steps";
    EXPECT_EQ(d.p()->flags.at("step_stop"), 0);
    // With the trail leaf gone the next walking step makes a new one.
    d.w().destroy_all(d.w().type("player_ilvane_leafs_1"));
    // This single step separates the two conditions: the walk is still the same one, yet the
    // missing leaf is replaced at once.
    d.e()->x = d.e()->xprevious = d.p()->x + 200;
    d.step();
    EXPECT_EQ(d.count("player_ilvane_leafs_1"), 1);
    d.key_up(eng::kKeyRight);
    // A step of guarding re-arms the latch: the next walk sounds again.
    d.key_down(eng::kKeyDown);
    d.step(2);
    d.key_up(eng::kKeyDown);
    d.step();
    EXPECT_EQ(d.p()->flags.at("step_stop"), 1);
    // The count starts again from zero, so the 1 expected below belongs to the second walk alone.
    sounds = 0;
    d.key_down(eng::kKeyRight);
    for (int i = 0; i < 3; ++i) {
        d.e()->x = d.e()->xprevious = d.p()->x + 200;
        d.step();
        sounds += d.started_sound("snd_ilvane_step");
    }
    EXPECT_EQ(sounds, 1);
}

TEST(IlvaneFrame, RunBackLeavesItsLeafOnTheOpponentsSideAndFacesAway) {
    Duel d;
    d.place_enemy_ahead(100);
    d.key_down(eng::kKeyLeft);
    d.step();
    d.step();
    eng::Instance* leaf = d.first("player_ilvane_leafs_3");
    ASSERT_NE(leaf, nullptr);
    EXPECT_EQ(d.count("player_ilvane_leafs_3"), 1);
    EXPECT_EQ(d.count("player_dash"), 0) << "leaves take the place of the dust";
    EXPECT_EQ(d.p()->facing(), -1) << "drawn running away";
    // The player stands left of the opponent here, so a larger x means the opponent's side.
    EXPECT_GT(leaf->x, d.p()->x) << "placed toward the opponent, behind the runner";
}

// The leaves are created directly, without a fighter's move, and the random values are checked as
// ranges. Direction includes both ends and is a whole number of degrees, while speed, scale and
// frame speed stay below their upper bound.
TEST(IlvaneFrame, LeavesRiseInTheirRangeAndEndInTheir50thStep) {
    struct Case {
        const char* type;
        int lowest, highest;
    };
    const Case cases[] = {{"player_ilvane_leafs_1", 45, 180},
                          {"player_ilvane_leafs_2", 45, 135},
                          {"enemy_ilvane_leafs_3", 0, 135}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // A new duel for each case keeps leaves of an earlier case out of the lookup by type.
        Duel d;
        d.w().create(c.type, 300, 300);
        for (int step = 1; step <= 50; ++step) {
            d.step();
            eng::Instance* leaf = d.first(c.type);
            // Alpha falls by 0.02 a step: 0.02 is left after step 49 and 1 - 0.02 * 50 = 0 at step
            // 50, when the leaf goes. The break matters because the checks below would read
            // through a null pointer.
            if (step == 50) {
                EXPECT_EQ(leaf, nullptr) << "removed in its 50th step";
                break;
            }
            ASSERT_NE(leaf, nullptr) << "step " << step;
            EXPECT_GE(leaf->direction, c.lowest);
            EXPECT_LE(leaf->direction, c.highest);
            EXPECT_EQ(leaf->direction, std::floor(leaf->direction));
            EXPECT_GE(leaf->speed, 4);
            EXPECT_LT(leaf->speed, 12);
            EXPECT_GE(leaf->xscale, 1);
            EXPECT_LT(leaf->xscale, 1.75);
            EXPECT_EQ(leaf->xscale, leaf->yscale);
            EXPECT_NEAR(leaf->alpha, 1 - 0.02 * step, 1e-9);
            EXPECT_GE(leaf->frame_speed, 0.2);
            EXPECT_LT(leaf->frame_speed, 0.4);
        }
    }
}

TEST(IlvaneFrame, ChargeLoopsTheIdleFramesWithItsAuraAhead) {
    Duel d;
    d.place_enemy_ahead(100);
    d.key_down(eng::kKeyX);
    // The highest counter proves that the animation really moves. At 0.3 a step, 40 steps are
    // worth 12 frames, more than one pass over frames 0 to 4; a counter stuck at 0 would satisfy
    // the checks inside the loop.
    double highest = 0;
    for (int i = 0; i < 40; ++i) {
        d.step();
        EXPECT_EQ(d.p()->animation_start, 0);
        EXPECT_EQ(d.p()->animation_final, 4);
        EXPECT_DOUBLE_EQ(d.p()->animation_speed, 0.3) << "never holds";
        highest = std::max(highest, d.p()->animation_current);
    }
    EXPECT_GE(highest, 4);
    eng::Instance* aura = d.first("player_chakra_charge_back");
    ASSERT_NE(aura, nullptr);
    EXPECT_DOUBLE_EQ(aura->x, d.p()->x + 5 * d.p()->facing());
    EXPECT_FALSE(d.started_sound("snd_ilvane_intro"));
}

TEST(IlvaneFrame, BothIntrosWaitForTheOneVoiceAndEndOnFrame4) {
    testing_support::GameWorld::Setup s;
    s.player = s.enemy = "ilvane";
    testing_support::GameWorld g(s);
    int voices = 0, step = 0;
    game::Fighter* p = nullptr;
    game::Fighter* e = nullptr;
    bool ended = false;
    for (; step < 200 && !ended; ++step) {
        g.step();
        // Adds the intro voices started in this step. Other sounds may start too, so the ids are
        // compared one by one.
        voices += g.w().sound().started().empty() ? 0 : [&] {
            int n = 0;
            for (eng::SoundId id : g.w().sound().started()) n += id == g.w().assets().sound("snd_ilvane_intro");
            return n;
        }();
        p = g.first_as<game::Fighter>("player_pa");
        e = g.first_as<game::Fighter>("enemy_pa");
        // Both fighters must exist and have intro and intro_begin at 0. The pointers are fetched
        // again after each step and may be null early on, so they are tested first.
        if (p && e && p->intro == 0 && e->intro == 0 && p->intro_begin == 0 && e->intro_begin == 0) ended = true;
    }
    // Must stop the test on failure, since p and e are dereferenced below and could still be null.
    ASSERT_TRUE(ended);
    EXPECT_EQ(voices, 1) << "the second pre-pose finds the voice playing";
    EXPECT_FALSE(g.w().sound().is_playing(g.w().assets().sound("snd_ilvane_intro")));
    // The loop adds one more to step after ended is set, so step equals the number of steps run:
    // an intro ending in the 30th pass leaves 30 here.
    EXPECT_GE(step, 30) << "the 30-step voice outlasts the intro's frames";
    EXPECT_EQ(std::floor(p->animation_current), 4);
    EXPECT_EQ(std::floor(e->animation_current), 4);
}

TEST(IlvaneFrame, VictoryHoldReleasesOneBirdThatFliesOnUntilTheRoomEnds) {
    for (Side s : {Side::player, Side::enemy}) {
        SCOPED_TRACE(int(s));
        Duel d("ilvane", "ilvane", 0);
        d.place_enemy_ahead(100);
        game::Fighter& winner = d.side(s);
        game::Fighter& loser = d.side(game::other(s));
        // Raised by hand beforehand, so that the hold's effect on it shows: the player's stays 1,
        // the computer's drops to 0.
        winner.cam_shake = 1;
        loser.hp = 0;
        loser.fall = 1;
        int steps = 0;
        while (!d.exists(winner.own_type("ilvane_bird")) && steps < 60) d.step(), ++steps;
        // Reaching 60 steps means the bird did not appear in time, and the lookup that follows
        // would have nothing to return.
        ASSERT_LT(steps, 60);
        eng::Instance* bird = d.first(winner.own_type("ilvane_bird"));
        EXPECT_DOUBLE_EQ(bird->x, winner.x + 15 * winner.facing());
        EXPECT_DOUBLE_EQ(bird->y, winner.y - 15);
        EXPECT_EQ(winner.animation_current, 87);
        EXPECT_EQ(winner.animation_speed, 0);
        EXPECT_EQ(winner.cam_shake, s == Side::enemy ? 0 : 1) << "the computer's hold lifts the shake";
        for (int i = 0; i < 70; ++i) {
            d.step();
            // Checked before the saved pointer is read, so the test ends here if the bird is gone.
            ASSERT_EQ(d.count(winner.own_type("ilvane_bird")), 1);
            EXPECT_LT(bird->speed, 6);
            EXPECT_GE(bird->speed, 2);
            // Written 4.0 because 4 / 3 in integers is 1, which would make the bound too tight.
            EXPECT_LT(bird->xscale, 4.0 / 3);
            EXPECT_GE(bird->direction, 0);
            EXPECT_LE(bird->direction, 135);
        }
    }
}

TEST(IlvaneFrame, ComputerSideSwingsOnItsOwnHitFrames) {
    struct Case {
        Side side;
        int hit;
        double frame;  // the counter at which the hit's hitbox is made
    };
    const Case cases[] = {{Side::player, 1, 14}, {Side::player, 2, 20}, {Side::player, 3, 28},
                          {Side::enemy, 1, 13},  {Side::enemy, 2, 18},  {Side::enemy, 3, 27}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.side) << " hit " << c.hit);
        Duel d;
        d.place_enemy_ahead(100);
        game::Fighter& f = d.side(c.side);
        // Setting combo and the timer directly enters the chosen hit without playing the ones
        // before it, so hit 3 needs no hits 1 and 2.
        f.combo = c.hit;
        f.timer[0] = 40;
        const std::string box = game::hitbox_type_name(c.side, game::HitKind::normal);
        // Stays -1 if no hitbox appears within 40 steps, and the final comparison then fails
        // because no case expects -1. The loop ends at the first hitbox, so the counter is read in
        // the step that made it.
        double at = -1;
        for (int i = 0; i < 40 && at < 0; ++i) {
            d.step();
            if (eng::Instance* h = d.first(box)) {
                at = f.animation_current;
                EXPECT_DOUBLE_EQ(h->x, f.x + 30 * f.facing());
            }
        }
        EXPECT_DOUBLE_EQ(at, c.frame);
    }
}

}  // namespace
