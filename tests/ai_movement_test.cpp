// The computer fighter's movement decisions, called directly on fighters placed at a
// chosen gap, with the generator's next draws forced by its seed.
#include <gtest/gtest.h>

#include <string>

#include "ai/ai.h"
#include "ai/ai_profile.h"
#include "core/character.h"
#include "core/combat/specials.h"
#include "engine/num.h"
#include "tests/support/draws.h"
#include "tests/support/duel.h"

using testing_support::Duel;
using testing_support::force_draws;
using game::Fighter;

namespace {

// A duel against `key` with the next bag pick forced to `pick`.
struct Decision : Duel {
    // The readiness check is an EXPECT because GoogleTest's fatal assertions cannot be used in a
    // constructor. A failure is recorded and construction goes on.
    explicit Decision(const std::string& key = "tavrin")
        : Duel({.enemy = key, .training = 0, .intro_done = false}) {
        EXPECT_TRUE(game::character_ready(w(), key)) << key << "'s fighter types are not installed";
        step();  // the match controller makes both fighters
    }
    // Forces the next bag pick of the computer's set (and, when given, the next draw of
    // the player-down pick from 1, 2, 3).
    void force_pick(int pick, int fall_pick = 0) {
        const auto& bag = game::ai_profile(e()->ch.key).movement->bag;
        // Repeats the condition under which ai_movement decides, because a decision adds a draw
        // for timer[10] between the bag pick and the player-down pick. Place the fighters and set
        // timer[10] before calling force_pick; otherwise the forced sequence has one draw too many
        // or too few.
        const bool decides = eng::gt(gap(), game::kDecisionGap) && eng::lt(e()->timer[10], 10);
        // A failed ASSERT returns from this function only, so the calling test carries on with
        // draws that were not forced.
        ASSERT_NE(force_draws(w(),
                              [&](eng::Random& r) {
                                  // The predicate must make its draws in the same order as
                                  // ai_movement: bag index, then the pace timer if a decision is
                                  // due, then the player-down pick. For force_pick(0, 2) with
                                  // timer[10] at 50, the first draw may be anything and the second
                                  // must be 1, as 1 + 1 is the wanted pick.
                                  if (pick && bag[static_cast<size_t>(testing_support::pick_index(r, static_cast<int>(bag.size())))] != pick)
                                      return false;
                                  // A pick of 0 leaves the bag open, but its draw must still be
                                  // used up, or the player-down pick would be matched against the
                                  // wrong number.
                                  if (!pick) (void)r.whole(static_cast<int>(bag.size()) - 1);
                                  if (decides) (void)r.whole(60);
                                  return fall_pick == 0 || r.whole(2) + 1 == fall_pick;
                              }),
                  0u);
    }
};

}  // namespace

TEST(AiMovement, TakesNoDecisionWithinThirtyPixels) {
    struct Case {
        double gap;
        bool decides;
    } cases[] = {{0, false}, {20, false}, {30, false}, {30.5, true}, {100, true}};
    for (const Case& c : cases) {
        Decision d;
        d.stand_at_gap(c.gap);
        Fighter* e = d.e();
        // A speed of -5 differs both from a stop (0) and from a fresh walk (-16), so the result
        // tells which of the three happened. Being nonzero, it also keeps out the rule that sets a
        // stopped fighter walking between 15 and 30 px.
        e->xspeed = -5;           // a walk of an earlier decision
        e->timer[11] = 100;       // no guard
        d.force_pick(1);          // walk in
        game::ai_movement(*e);
        // ai_movement only sets the speed. The position changes when the world steps, so the gap
        // is the same after the call.
        EXPECT_NEAR(d.gap(), c.gap, 1e-9);
        if (c.decides) {
            EXPECT_GE(e->timer[10], 0) << c.gap;
            EXPECT_LE(e->timer[10], 60) << c.gap;
            EXPECT_DOUBLE_EQ(e->xspeed, -16) << c.gap;
        } else {
            EXPECT_DOUBLE_EQ(e->timer[10], -1) << c.gap;
            EXPECT_DOUBLE_EQ(e->xspeed, -5) << c.gap;  // keeps the speed it had
        }
    }
}

TEST(AiMovement, DecisionWaitsForItsPaceTimerAndNoneWithoutControl) {
    Decision d;
    d.stand_at_gap(100);
    Fighter* e = d.e();
    // The pace timer has to be below 10: at 10 nothing happens and the timer is not redrawn, and
    // at 9 the same pick starts the walk.
    e->timer[10] = 10;
    d.force_pick(1);
    game::ai_movement(*e);
    EXPECT_DOUBLE_EQ(e->xspeed, 0);
    EXPECT_DOUBLE_EQ(e->timer[10], 10);

    e->timer[10] = 9;
    d.force_pick(1);
    game::ai_movement(*e);
    EXPECT_DOUBLE_EQ(e->xspeed, -16);

    // The walk of the previous call is still on at -16, so the 0 below shows that losing control
    // stops the fighter. The timer staying at -1 shows that no decision was taken, although one
    // was due.
    e->control = 0;
    e->timer[10] = -1;
    d.force_pick(1);
    game::ai_movement(*e);
    EXPECT_DOUBLE_EQ(e->xspeed, 0);
    EXPECT_DOUBLE_EQ(e->timer[10], -1);
}

TEST(AiMovement, GuardsWithinFortyPixelsWhenTheCooldownAllows) {
    // The rows pin each limit from both sides: a gap of 39 guards and 40 does not, a timer[11] of
    // 2 guards and 3 does not, and a fighter off the ground does not guard at all.
    struct Case {
        double gap, cooldown, ground;
        bool guards;
    } cases[] = {{39, -1, 1, true}, {39, 0, 1, true}, {39, 2, 1, true},  {10, 2, 1, true},
                 {39, 3, 1, false}, {40, -1, 1, false}, {39, -1, 0, false}};
    for (const Case& c : cases) {
        Decision d;
        d.stand_at_gap(c.gap);
        Fighter* e = d.e();
        e->timer[10] = 50;  // no decision
        e->timer[11] = c.cooldown;
        e->ground = c.ground;
        e->xspeed = -16;
        // Every row starts out charging, so a refused guard still ends with the walk stopped, and
        // only the guard turns the charge off.
        e->chakra_charge = 1;
        e->cha = 5000;
        game::ai_movement(*e);
        SCOPED_TRACE(testing::Message() << "gap " << c.gap << " timer 11 " << c.cooldown << " ground " << c.ground);
        EXPECT_EQ(e->block, c.guards ? 1 : 0);
        if (c.guards) {
            EXPECT_GE(e->timer[11], 0);
            EXPECT_LE(e->timer[11], 160);
            EXPECT_DOUBLE_EQ(e->chakra_charge, 0);
            EXPECT_DOUBLE_EQ(e->cha, 5100);  // the charge of this step came first
        } else {
            EXPECT_DOUBLE_EQ(e->timer[11], c.cooldown);
        }
        EXPECT_DOUBLE_EQ(e->xspeed, 0);  // charging or guarding: no walk
    }
}

TEST(AiMovement, JumpsAfterAnAirbornePlayerOnlyWhenClose) {
    // The jump needs a gap strictly below 40 and a player who is in the air without being knocked
    // down. The walk ends in every row, jump or not.
    struct Case {
        double gap, player_fall;
        bool jumps;
    } cases[] = {{35, 0, true}, {0, 0, true}, {39.9, 0, true}, {40, 0, false}, {45, 0, false}, {35, 1, false}};
    for (const Case& c : cases) {
        Decision d;
        d.stand_at_gap(c.gap);
        Fighter* e = d.e();
        d.p()->ground = 0;
        d.p()->fall = c.player_fall;
        // Neither a decision nor a guard can interfere: timer[10] is not below 10 and timer[11] is
        // not below 3. Without the second, the rows nearer than 40 px would meet the conditions
        // for a guard as well.
        e->timer[10] = 50;
        e->timer[11] = 100;
        e->xspeed = -16;  // walking in from an earlier decision
        game::ai_movement(*e);
        SCOPED_TRACE(testing::Message() << "gap " << c.gap << " player fall " << c.player_fall);
        EXPECT_DOUBLE_EQ(e->xspeed, 0);
        EXPECT_EQ(e->ground, c.jumps ? 0 : 1);
        EXPECT_DOUBLE_EQ(e->yspeed, c.jumps ? -25 : 0);
    }
}

// A paid special whose start phase waits for the ground and whose payment took the
// player's control keeps the computer on it: it does not jump after the player, so the
// start phase runs and the player gets its control back (every start phase of tavrin_AI
// needs the ground). Its special 1 took nothing from the player, and leaves the jump free.
TEST(AiMovement, JumpsAfterThePlayerWithAPaidSpecialOnlyWhenThePaymentLeftThePlayerItsControl) {
    for (int n = 1; n <= 4; ++n) {
        Decision d;
        d.stand_at_gap(35);
        Fighter* e = d.e();
        d.p()->ground = 0;
        e->timer[10] = 50;
        e->timer[11] = 100;
        // The flag is written directly, with no pick or payment before it, so the outcome depends
        // on which special is flagged and not on chakra or cooldown.
        game::flag(*e, "special_" + std::to_string(n)) = 1;
        game::ai_movement(*e);
        SCOPED_TRACE(testing::Message() << "special " << n);
        const bool jumps = n == 1;
        EXPECT_EQ(e->ground, jumps ? 0 : 1);
        EXPECT_EQ(e->yspeed < 0, jumps);
        EXPECT_DOUBLE_EQ(e->xspeed, 0);
    }
}

TEST(AiMovement, WalksInOnAChargingPlayerFromAnyDistanceUnlessBusy) {
    // A charging player draws the computer in from 300 px although no decision is due. Its own
    // special or its own charge keeps it standing, but the guard is dropped in all three rows.
    struct Case {
        const char* what;
        double start_flag, charging;
        double xspeed;
    } cases[] = {{"free", 0, 0, -16}, {"own special flagged", 1, 0, 0}, {"charging itself", 0, 1, 0}};
    for (const Case& c : cases) {
        Decision d;
        d.stand_at_gap(300);
        Fighter* e = d.e();
        d.p()->chakra_charge = 1;
        e->timer[10] = 50;
        e->block = 1;
        e->special_2 = c.start_flag;
        e->chakra_charge = c.charging;
        e->cha = 5000;
        game::ai_movement(*e);
        EXPECT_DOUBLE_EQ(e->xspeed, c.xspeed) << c.what;
        EXPECT_DOUBLE_EQ(e->block, 0) << c.what;
    }
}

TEST(AiMovement, WalksAcrossTheStageAtAPlayerWhoHoldsTheChargeKey) {
    Decision d;
    ASSERT_TRUE(d.until_both_have_control());
    d.stand_at_gap(200);
    d.e()->timer[10] = 1000;  // no decisions: only the answer to the charge moves it
    d.p()->cha = 5000;
    d.key_down(88);
    d.step(8);
    EXPECT_EQ(d.p()->chakra_charge, 1);
    // Six walks of 16 px would leave exactly 104, which still fails, so the computer must cover
    // more than 96 px in the eight steps. That leaves it hardly any time to react to the charge.
    EXPECT_LT(d.gap(), 200 - 6 * 16);
    d.key_up(88);
}

TEST(AiMovement, StartsSpecialsWithTheirPaymentAndTakesControlForTwoToFour) {
    // The pick codes are not the special numbers: 4 starts special 1, 3 starts special 2, 8 starts
    // special 3 and 9 starts special 4. The costs are taken from a full 10000, so special 4 leaves
    // 1000.
    struct Case {
        int pick, n;
        double cost;
        bool takes_control;
    } cases[] = {{4, 1, 3000, false}, {3, 2, 3000, true}, {8, 3, 4000, true}, {9, 4, 9000, true}};
    for (const Case& c : cases) {
        Decision d;
        // 45 px is more than 30, so a decision is due, and not below 40, so no guard can redraw
        // timer[11] and blur the check of its range.
        d.stand_at_gap(45);
        Fighter* e = d.e();
        eng::Instance* hud = d.first("enemy_health_and_chakra");
        ASSERT_NE(hud, nullptr);
        // The drop flag and the walk are switched on first so that the start can be seen to clear
        // them.
        e->dropChakra = 1;
        e->xspeed = -16;
        d.force_pick(c.pick);
        const size_t mark = d.sound_mark();
        game::ai_movement(*e);
        SCOPED_TRACE(testing::Message() << "special " << c.n);
        const double flags[5] = {0, e->special_1, e->special_2, e->special_3, e->special_4};
        for (int n = 1; n <= 4; ++n) EXPECT_EQ(flags[n], n == c.n ? 1 : 0);
        EXPECT_DOUBLE_EQ(e->cha, 10000 - c.cost);
        EXPECT_DOUBLE_EQ(e->dropChakra, 0);
        EXPECT_DOUBLE_EQ(hud->timer[1], 15);
        EXPECT_DOUBLE_EQ(e->timer[3], 30);
        EXPECT_GE(e->timer[11], 0);
        EXPECT_LE(e->timer[11], 360);
        EXPECT_DOUBLE_EQ(e->xspeed, 0);
        EXPECT_DOUBLE_EQ(e->chakra_charge, 0);
        EXPECT_EQ(d.p()->control, c.takes_control ? 0 : 1);
        EXPECT_EQ(d.started_since(mark, "snd_special"), 1);
    }
}

TEST(AiMovement, ASpecialThatCannotBePaidOrIsCoolingDownChangesNothing) {
    // Each row blocks special 2 in one way only. 2999 is one short of its price of 3000, and a
    // timer[11] of 10 is the first whole value that still counts as cooling down.
    struct Case {
        const char* what;
        double cha, cooldown, charging, player_ground;
    } cases[] = {{"short of chakra", 2999, -1, 0, 1},
                 {"cooling down", 10000, 10, 0, 1},
                 {"charging", 10000, -1, 1, 1},
                 {"player in the air", 10000, -1, 0, 0}};
    for (const Case& c : cases) {
        Decision d;
        d.stand_at_gap(45);
        Fighter* e = d.e();
        e->cha = c.cha;
        e->timer[11] = c.cooldown;
        e->chakra_charge = c.charging;
        d.p()->ground = c.player_ground;
        d.force_pick(3);  // special 2
        game::ai_movement(*e);
        SCOPED_TRACE(c.what);
        EXPECT_DOUBLE_EQ(e->special_2, 0);
        EXPECT_EQ(d.p()->control, 1);
        EXPECT_GE(e->timer[10], 0);  // the decision was still taken
        // An unchanged cooldown shows that nothing was started, since a start would have redrawn
        // it from 0 to 360.
        EXPECT_DOUBLE_EQ(e->timer[11], c.cooldown);
    }
}

TEST(AiMovement, ChargePickChargesBelowFullChakraOnly) {
    for (double cha : {9900.0, 10000.0}) {
        Decision d;
        d.stand_at_gap(100);
        Fighter* e = d.e();
        e->cha = e->cha_damage = cha;
        // The charge is already on in both runs, so at full chakra the pick must switch it off and
        // not merely fail to start it.
        e->chakra_charge = 1;
        d.force_pick(7);
        game::ai_movement(*e);
        if (cha < 10000) {
            EXPECT_DOUBLE_EQ(e->chakra_charge, 1);
            EXPECT_DOUBLE_EQ(e->cha, 10000);  // + 100 in the same step
            EXPECT_DOUBLE_EQ(e->cha_damage, 10000);
        } else {
            EXPECT_DOUBLE_EQ(e->chakra_charge, 0);
            EXPECT_DOUBLE_EQ(e->snd, 0);
        }
    }
}

TEST(AiMovement, TavrinStartsSpecialOneForAThousandWhileThePlayerLiesDown) {
    // With the player down, special 1 costs 1000 instead of 3000. The second row sits on both
    // limits: 1000 chakra pays and leaves 0, and a timer[11] of 9 is just low enough. The last two
    // rows miss one limit each, by 999 and by 10.
    struct Case {
        int fall_pick;
        double cha, cooldown;
        bool starts;
    } cases[] = {{1, 10000, -1, true}, {1, 1000, 9, true}, {1, 999, -1, false}, {1, 10000, 10, false}};
    for (const Case& c : cases) {
        Decision d;
        d.stand_at_gap(100);
        Fighter* e = d.e();
        d.p()->fall = 1;
        e->timer[10] = 50;  // no decision: the player-down pick is the second draw
        e->timer[11] = c.cooldown;
        e->cha = c.cha;
        // This has to follow the write to timer[10], which force_pick reads to learn that no pace
        // draw comes between the two picks.
        d.force_pick(0, c.fall_pick);
        game::ai_movement(*e);
        SCOPED_TRACE(testing::Message() << "chakra " << c.cha << " timer 11 " << c.cooldown);
        EXPECT_DOUBLE_EQ(e->movement_fall, 1);
        EXPECT_EQ(e->special_1, c.starts ? 1 : 0);
        EXPECT_DOUBLE_EQ(e->cha, c.starts ? c.cha - 1000 : c.cha);
        EXPECT_EQ(d.p()->control, 1);  // special 1 leaves the player's control alone
    }
}

TEST(AiMovement, PlayerDownPicksChargeOrStop) {
    // Pick 2 charges, which adds 100 in the same call (5000 to 5100); pick 3 only stops the walk
    // and leaves the chakra alone.
    for (int pick : {2, 3}) {
        Decision d;
        d.stand_at_gap(100);
        Fighter* e = d.e();
        d.p()->fall = 1;
        e->timer[10] = 50;
        e->xspeed = -16;
        e->cha = 5000;
        d.force_pick(0, pick);
        game::ai_movement(*e);
        EXPECT_DOUBLE_EQ(e->special_1, 0);
        EXPECT_DOUBLE_EQ(e->chakra_charge, pick == 2 ? 1 : 0) << pick;
        EXPECT_DOUBLE_EQ(e->cha, pick == 2 ? 5100 : 5000) << pick;
        EXPECT_DOUBLE_EQ(e->xspeed, 0) << pick;  // charging holds it in place too
    }
}

TEST(AiMovement, SpecialOneAndFourFollowEachCharactersSet) {
    // The rows show where the characters differ. For special 1, kelmor reaches 50 px but not 51
    // and needs the player on the ground, bruvik starts from 300 px but also needs the ground, and
    // tavrin needs neither. For special 4, ombrel refuses at 100000 hit points and starts at
    // 99000, while kelmor starts at 100000.
    struct Case {
        const char* key;
        int pick;
        double gap, player_ground, hp;
        bool starts;
    } cases[] = {
        {"kelmor", 4, 50, 1, 100000, true},   {"kelmor", 4, 51, 1, 100000, false},
        {"kelmor", 4, 45, 0, 100000, false},  {"tavrin", 4, 300, 0, 100000, true},
        {"bruvik", 4, 300, 1, 100000, true},  {"bruvik", 4, 300, 0, 100000, false},
        {"wenlo", 4, 31, 1, 100000, false},   {"feskar", 4, 31, 1, 100000, false},
        {"ombrel", 9, 100, 1, 100000, false}, {"ombrel", 9, 100, 1, 99000, true},
        {"kelmor", 9, 100, 1, 100000, true},  {"ilvane", 9, 100, 1, 100000, false},
        {"zevrin", 4, 51, 1, 100000, false},  {"zevrin", 4, 40, 1, 100000, true},
    };
    for (const Case& c : cases) {
        Decision d(c.key);
        d.stand_at_gap(c.gap);
        Fighter* e = d.e();
        // Stops the test if the duel was made with another character, as the row would then be
        // checked against the wrong set.
        ASSERT_EQ(e->ch.key, c.key);
        d.p()->ground = c.player_ground;
        e->hp = c.hp;
        e->timer[11] = 100;  // no guard; the start itself needs it below 10
        d.force_pick(c.pick);
        e->timer[11] = -1;
        game::ai_movement(*e);
        const double flag = c.pick == 4 ? e->special_1 : e->special_4;
        EXPECT_EQ(flag, c.starts ? 1 : 0) << c.key << " pick " << c.pick << " gap " << c.gap;
    }
}

TEST(AiMovement, WalksInWhenStoppedBetweenSwingReachAndDecisionGap) {
    // The fighter guards with no walk; block is the witness of a walk (a walk clears it).
    struct Case {
        const char* what;
        double gap, xspeed, ground, charging, start_flag, cooldown;
        double want_xspeed, want_block;
    } cases[] = {
        {"still at 20 px", 20, 0, 1, 0, 0, 100, -16, 0},
        {"still at 15 px", 15, 0, 1, 0, 0, 100, -16, 0},
        {"still at 30 px", 30, 0, 1, 0, 0, 100, -16, 0},
        {"within swing reach", 14.5, 0, 1, 0, 0, 100, 0, 1},
        {"beyond the decision gap, no decision due", 30.5, 0, 1, 0, 0, 100, 0, 1},
        {"already walking", 20, -5, 1, 0, 0, 100, -5, 1},
        {"in the air", 20, 0, 0, 0, 0, 100, 0, 1},
        {"charging", 20, 0, 1, 1, 0, 100, 0, 1},
        {"start flag set", 20, 0, 1, 0, 1, 100, 0, 1},
        {"guard in the same step", 20, 0, 1, 0, 0, 2, 0, 1},
    };
    for (const Case& c : cases) {
        Decision d;
        d.stand_at_gap(c.gap);
        Fighter* e = d.e();
        e->timer[10] = 50;
        e->timer[11] = c.cooldown;
        e->block = 1;
        e->xspeed = c.xspeed;
        e->ground = c.ground;
        e->chakra_charge = c.charging;
        e->cha = 5000;
        e->special_3 = c.start_flag;
        game::ai_movement(*e);
        SCOPED_TRACE(c.what);
        EXPECT_DOUBLE_EQ(e->xspeed, c.want_xspeed);
        EXPECT_DOUBLE_EQ(e->block, c.want_block);
    }
}

TEST(AiMovement, AGuardStoppedBetweenSwingReachAndDecisionGapEndsInASwing) {
    Decision d;
    ASSERT_TRUE(d.until_both_have_control());
    // From 22 px a single walk of 16 px leaves 6, well within the swing's reach, so ten steps are
    // ample.
    d.stand_at_gap(22);
    Fighter* e = d.e();
    e->block = 1;
    e->timer[9] = 0;      // a swing is allowed as soon as it is in reach
    e->timer[10] = 1000;  // no decisions
    e->timer[11] = 1000;  // no guard
    bool swung = false;
    // Stops at the first step with a hit, so a combo that returns to 0 later cannot hide the
    // swing.
    for (int i = 0; i < 10 && !swung; ++i) {
        d.step();
        swung = e->combo > 0;
    }
    EXPECT_TRUE(swung) << "gap " << d.gap();
}
