// ilvane's four specials from payment to the end on both sides: the hit points they
// cost, the opponent's control taken and given back, the dimming, tint and camera shake
// raised and cleared, and every effect object ended.
#include <gtest/gtest.h>

#include <cmath>

#include "core/combat/special_effect.h"
#include "core/globals.h"
#include "engine/colors.h"
#include "roster/ilvane/ilvane.h"
#include "tests/ilvane_support.h"
#include "tests/support/special_run.h"

namespace {

using game::Side;
using ilvane_test::Duel;

struct Seen : testing_support::SpecialRun {
    int max_effects = 0;
    int max_leaves = 0;
};

// Steps until nothing of the side's special is left (at most `limit` steps).
Seen run_out(Duel& d, Side s, int limit = 400) {
    Seen seen;
    testing_support::run_special_out(d, s, seen, [&] { return d.running(s); }, limit, [&] {
        seen.max_effects = std::max(seen.max_effects, d.effects(s));
        seen.max_leaves = std::max(seen.max_leaves, d.leaves(s));
    });
    return seen;
}

TEST(IlvaneSpecials, EachSpecialFromPaymentToTheEndOnBothSides) {
    struct Case {
        int special;
        double gap;        // box gap at the start
        double hp_lost;    // what the victim loses
        int dim;           // the dimming colour the start sets
        bool shakes;
        bool takes_control;
        int most_effects;  // effect objects alive at once at most
    };
    const Case cases[] = {
        // 1: made of fall hitboxes only: the spear's throw fells the victim and costs
        //    special_damage 1000.
        {1, 20, 1000, 0, true, false, 1},
        // 2: the rush strikes every step of contact at 1000; the finisher fells at no cost.
        {2, 20, 10 * 1000, 0, false, true, 0},
        // 2 from afar: two run steps at 110 px, then eight steps of contact.
        {2, 300, 8 * 1000, 0, false, true, 0},
        // 2 exactly at the reach: it snaps at once.
        {2, 110, 10 * 1000, 0, false, true, 0},
        // 3: made of fall hitboxes only: the shuriken only looks; the closing throw costs 6000.
        {3, 20, 6000, 0, false, true, 1},
        // 4: made of fall hitboxes only: the thrown spear raises special_damage to 10000 for
        //    the closing throw.
        {4, 20, 10000, eng::kGrey, true, true, 15},
    };
    for (Side s : {Side::player, Side::enemy}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "side " << int(s) << " special " << c.special << " gap " << c.gap);
            Duel d;
            d.place_enemy_ahead(c.gap);
            game::Fighter& a = d.side(s);
            game::Fighter& v = d.side(game::other(s));
            v.control = 1;
            const double cha = a.cha;
            d.start_special(s, c.special);
            EXPECT_DOUBLE_EQ(a.cha, cha - game::kSpecialCost[c.special]);
            EXPECT_EQ(v.control, c.takes_control ? 0 : 1);
            const Seen seen = run_out(d, s);
            ASSERT_LT(seen.steps, 400);
            EXPECT_DOUBLE_EQ(v.hp, 100000 - c.hp_lost);
            EXPECT_EQ(v.fall, 1) << "the last blow fells the victim";
            EXPECT_FALSE(seen.victim_freed && c.takes_control);
            EXPECT_EQ(v.control, 1);
            EXPECT_TRUE(seen.staged);
            EXPECT_EQ(a.special_true, 0);
            EXPECT_EQ(a.cam_shake, 0);
            EXPECT_EQ(a.can_att, 1);
            EXPECT_EQ(d.g().special_alpha, 0);
            EXPECT_EQ(seen.max_alpha, 0) << "ilvane never raises the tint";
            EXPECT_EQ(seen.shook, c.shakes);
            EXPECT_EQ(d.g().color, c.dim);
            EXPECT_EQ(seen.max_effects, c.most_effects);
            EXPECT_EQ(d.effects(s), 0);
            // The leaves the papers left fade by themselves.
            d.step(50);
            EXPECT_EQ(d.leaves(s), 0);
        }
    }
}

TEST(IlvaneSpecials, SpearGivesControlBackThoughItNeverTookIt) {
    for (Side s : {Side::player, Side::enemy}) {
        Duel d;
        d.place_enemy_ahead(20);
        game::Fighter& v = d.side(game::other(s));
        v.control = 1;
        d.start_special(s, 1);
        EXPECT_EQ(v.control, 1);
        eng::Instance* spear = nullptr;
        for (int i = 0; i < 20 && !spear; ++i) d.step(), spear = d.first(d.side(s).own_type("ilvane_spear"));
        ASSERT_NE(spear, nullptr);
        EXPECT_DOUBLE_EQ(spear->x, v.x);
        EXPECT_DOUBLE_EQ(spear->y, v.y + 10);
        v.control = 0;  // taken by anything else: the spear's end gives it back all the same
        run_out(d, s);
        EXPECT_EQ(v.control, 1);
    }
}

TEST(IlvaneSpecials, RushFromAfarRunsTwiceThenStands35PxBeforeTheOpponent) {
    for (Side s : {Side::player, Side::enemy}) {
        Duel d;
        d.place_enemy_ahead(300);
        game::Fighter& a = d.side(s);
        game::Fighter& v = d.side(game::other(s));
        d.start_special(s, 2);
        while (a.flags.at("special_2_2") == 0) d.step();
        EXPECT_EQ(a.special_2, 1) << "the start flag stays set through the move";
        int runs = 0;
        while (a.animation_start == 41) {
            EXPECT_DOUBLE_EQ(a.xspeed, 110 * a.facing());
            d.step(), ++runs;
        }
        EXPECT_EQ(runs, 2);
        EXPECT_DOUBLE_EQ(std::abs(a.x - v.x), 35);
        EXPECT_EQ(a.animation_start, 42) << "the gap before the snap was 80 px";
        d.step();
        EXPECT_EQ(a.animation_start, 44) << "now close enough for the striking frames";
        while (a.flags.at("special_2_3") == 0) d.step();
        // The closing phase sinks the caster's depth by 10 every step.
        double depth = a.depth;
        d.step();
        EXPECT_DOUBLE_EQ(a.depth, depth - 10);
        depth = a.depth;
        d.step();
        EXPECT_DOUBLE_EQ(a.depth, depth - 10);
        run_out(d, s);
        EXPECT_EQ(a.special_2, 0);
    }
}

TEST(IlvaneSpecials, ShurikenStopsBeforeTheOpponentAndTheTintStaysBlack) {
    Duel d;
    d.place_enemy_ahead(150);
    game::Fighter& a = *d.p();
    game::Fighter& v = *d.e();
    d.start_special(Side::player, 3);
    auto star = [&] { return d.first("player_ilvane_zorun_shuriken"); };
    for (int i = 0; i < 40 && !star(); ++i) d.step();
    ASSERT_NE(star(), nullptr);
    EXPECT_DOUBLE_EQ(star()->x, a.x + 19 * a.facing());
    EXPECT_EQ(star()->xscale, a.facing());
    const double start = star()->x;
    d.step();
    EXPECT_DOUBLE_EQ(star()->x, start + 40 * a.facing()) << "flies 40 px a step";
    while (star() && star()->x != v.x - 10 * a.facing()) d.step();
    ASSERT_NE(star(), nullptr) << "it stops 10 px before the opponent";
    const int leaves_before = d.count("player_ilvane_leafs_2");
    while (star()) d.step();
    const int burst = d.count("player_ilvane_leafs_2") - leaves_before;
    EXPECT_GE(burst, 1);
    EXPECT_LE(burst, 5);
    run_out(d, Side::player);
    EXPECT_EQ(d.g().special_color, 0) << "black stays after the move";
    EXPECT_EQ(d.g().special_alpha, 0);
}

TEST(IlvaneSpecials, AShurikenThatMissesFliesOnUntilItLeavesTheRoom) {
    for (Side s : {Side::player, Side::enemy}) {
        Duel d;
        d.place_enemy_ahead(100);
        game::Fighter& a = d.side(s);
        game::Fighter& v = d.side(game::other(s));
        for (const char* kind : {"ilvane_zorun_shuriken", "ilvane_ambrisk_no_obrin_spear_2"}) {
            SCOPED_TRACE(testing::Message() << int(s) << " " << kind);
            const std::string type = a.own_type(kind);
            d.w().create(type, a.x, a.y - 250);  // far above the opponent: it never comes near
            if (std::string(kind) == "ilvane_ambrisk_no_obrin_spear_2") game::launch_thrown_spears(a);
            int steps = 0;
            while (d.exists(type) && steps < 100) d.step(), ++steps;
            ASSERT_FALSE(d.exists(type));
            // Its leaves were left where it went out of the room.
            bool outside = false;
            d.w().each(d.w().type(a.own_type("ilvane_leafs_2")), [&](eng::Instance& leaf) {
                outside = outside || leaf.x + 24 < 0 || leaf.x - 24 > d.w().room_width();
            });
            EXPECT_TRUE(outside);
            EXPECT_GT(d.leaves(s), 0);
            EXPECT_DOUBLE_EQ(v.hp, 100000);
        }
    }
}

TEST(IlvaneSpecials, DanceGathersTheSwarmThrowsTheSpearAndBurstsIntoLeaves) {
    for (Side s : {Side::player, Side::enemy}) {
        SCOPED_TRACE(int(s));
        Duel d;
        d.place_enemy_ahead(60);
        game::Fighter& a = d.side(s);
        game::Fighter& v = d.side(game::other(s));
        d.start_special(s, 4);
        while (a.flags.at("special_4_1") == 0) d.step();
        EXPECT_EQ(d.g().color, 8421504);
        // The swarm: 14 layers in one step, back then front, from the opponent's feet up.
        std::vector<double> heights;
        d.w().each(d.w().type(a.own_type("ilvane_ambrisk_no_obrin_front")), [&](eng::Instance& i) {
            EXPECT_DOUBLE_EQ(i.x, v.x - 5 * a.facing());
            EXPECT_EQ(i.xscale, 1) << "never mirrored";
            heights.push_back(i.y - v.y);
        });
        EXPECT_EQ(heights, (std::vector<double>{30, 15, 0, -15, -30, -45, -60}));
        EXPECT_EQ(d.count(a.own_type("ilvane_ambrisk_no_obrin_back")), 7);
        // The forming spear turns into the one waiting spear at (caster x, opponent y).
        d.step(6);
        EXPECT_EQ(d.count(a.own_type("ilvane_ambrisk_spear")), 0);
        ASSERT_EQ(d.count(a.own_type("ilvane_ambrisk_no_obrin_spear")), 1);
        eng::Instance* waiting = d.first(a.own_type("ilvane_ambrisk_no_obrin_spear"));
        EXPECT_DOUBLE_EQ(waiting->x, a.x);
        EXPECT_DOUBLE_EQ(waiting->y, v.y);
        EXPECT_EQ(d.count(a.own_type("ilvane_ambrisk_no_obrin_front")), 7) << "gathered once";
        while (a.flags.at("special_4_2") == 0) d.step();
        d.step();
        EXPECT_EQ(d.count(a.own_type("ilvane_ambrisk_no_obrin_spear")), 0);
        EXPECT_EQ(d.count(a.own_type("ilvane_ambrisk_no_obrin_spear_2")) + d.leaves(s) > 0, true);
        EXPECT_DOUBLE_EQ(a.special_damage, 10000);
        const int leaves_before = d.leaves(s);
        const Seen seen = run_out(d, s);
        const int burst = seen.max_leaves - leaves_before;
        EXPECT_GE(burst, 7 * 3);
        EXPECT_LE(burst, 7 * 15 + 5);
        EXPECT_DOUBLE_EQ(a.special_damage, 10000) << "stays until the next special starts";
        EXPECT_DOUBLE_EQ(v.hp, 100000 - 10000);
    }
}

TEST(IlvaneSpecials, DefeatedInTheDanceItsPhasesStopButTheFightIsNotLeftDimmed) {
    for (Side s : {Side::player, Side::enemy}) {
        SCOPED_TRACE(int(s));
        Duel d("ilvane", "ilvane", 0);
        d.place_enemy_ahead(60);
        game::Fighter& a = d.side(s);
        game::Fighter& v = d.side(game::other(s));
        d.start_special(s, 4);
        while (a.flags.at("special_4_1") == 0) d.step();
        d.step(8);
        a.hp = 0;  // felled by something else while gathering
        d.step(3);
        EXPECT_EQ(a.defeat, 1);
        EXPECT_EQ(v.victory, 1);
        d.step(60);
        EXPECT_EQ(a.animation_start, 65) << "its phases stop: the throw never comes";
        EXPECT_DOUBLE_EQ(v.hp, 100000);
        EXPECT_EQ(a.special_true, 0);
        EXPECT_EQ(a.cam_shake, 0);
        EXPECT_EQ(d.count(a.own_type("ilvane_ambrisk_no_obrin_front")), 7) << "the swarm stays";
    }
}

}  // namespace
