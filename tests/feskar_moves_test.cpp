// feskar's four specials from payment to the end on both sides: the hit points they
// cost, the opponent's control taken and given back, the tint and the dimming raised and
// cleared, every effect object ended; the rush, the blade, the giant snakes and a
// defeat in the middle of a special.
#include <gtest/gtest.h>

#include <cmath>

#include "core/anim.h"
#include "core/globals.h"
#include "engine/colors.h"
#include "engine/platform.h"
#include "tests/feskar_support.h"
#include "tests/support/special_run.h"

namespace {

using feskar_test::Duel;
using game::Fighter;
using game::Side;

constexpr int kPurple = 8388736;

using Seen = testing_support::SpecialRun;

// Steps until nothing of the side's special is left (at most `limit` steps).
Seen run_out(Duel& d, Side s, int limit = 400) {
    Seen seen;
    testing_support::run_special_out(d, s, seen, [&] { return d.running(s); }, limit);
    return seen;
}

TEST(FeskarSpecials, EachSpecialFromPaymentToTheEndOnBothSides) {
    struct Case {
        Side side;
        int special;
        double gap;      // box gap at the start
        double hp_lost;  // what the victim loses
        bool takes_control;
    };
    // 1: made of fall hitboxes only: the first snake's row fells the victim and costs
    //    special_damage 1000 once.
    // 2: ten steps of strikes at 2000 (the computer from 300 px spends two steps running
    //    in); the finisher fells at no cost.
    // 3: made of fall hitboxes only: the tip fells the victim and costs 10000 once.
    // 4: fourteen bites at 2000 from the second snake's seventh step; the knock-down costs
    //    nothing.
    const Case cases[] = {
        {Side::player, 1, 20, 1000, false},      {Side::enemy, 1, 20, 1000, false},
        {Side::player, 2, 20, 10 * 2000, true},  {Side::enemy, 2, 20, 10 * 2000, true},
        {Side::player, 2, 300, 10 * 2000, true}, {Side::enemy, 2, 300, 8 * 2000, true},
        // Exactly at the reach the rush strikes at once, so it cannot stall there.
        {Side::player, 2, 110, 10 * 2000, true}, {Side::enemy, 2, 110, 10 * 2000, true},
        {Side::player, 3, 120, 10000, true},     {Side::enemy, 3, 120, 10000, true},
        {Side::player, 4, 20, 14 * 2000, true},  {Side::enemy, 4, 20, 14 * 2000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "side " << int(c.side) << " special " << c.special << " gap " << c.gap);
        Duel d;
        d.place_enemy_ahead(c.gap);
        Fighter& a = d.side(c.side);
        Fighter& v = d.side(game::other(c.side));
        v.control = 1;
        d.g().color = eng::kGrey;
        const double cha = a.cha;
        d.start_special_in_place(c.side, c.special);
        EXPECT_DOUBLE_EQ(a.cha, cha - game::kSpecialCost[c.special]);
        EXPECT_EQ(v.control, c.takes_control ? 0 : 1);
        const Seen seen = run_out(d, c.side);
        ASSERT_LT(seen.steps, 400);
        EXPECT_DOUBLE_EQ(v.hp, 100000 - c.hp_lost);
        EXPECT_EQ(v.fall, 1) << "the last blow fells the victim";
        EXPECT_FALSE(seen.victim_freed && c.takes_control);
        EXPECT_EQ(v.control, 1);
        EXPECT_TRUE(seen.staged);
        EXPECT_EQ(a.special_true, 0);
        EXPECT_EQ(a.can_att, 1);
        EXPECT_EQ(a.cam_shake, 0);
        EXPECT_EQ(d.g().special_alpha, 0);
        EXPECT_NEAR(seen.max_alpha, c.special == 4 ? 0.1 : 0, 1e-9);
        if (c.special == 4) {
            EXPECT_EQ(seen.tint_colour, kPurple);
        }
        EXPECT_EQ(seen.shook, c.special == 4);
        EXPECT_EQ(d.effects(c.side), 0);
        EXPECT_EQ(d.g().color, c.special == 1 ? eng::kGrey : 0) << "the snakes leave the dimming alone";
    }
}

// The player is placed 35 px before the opponent and strikes in the same step; the
// computer runs in at 110 px per step and strikes once within the reach.
TEST(FeskarSpecials, RushFromAfarPlacesThePlayerAndRunsTheComputer) {
    for (Side s : {Side::player, Side::enemy}) {
        SCOPED_TRACE(int(s));
        Duel d;
        d.place_enemy_ahead(300);
        Fighter& a = d.side(s);
        Fighter& v = d.side(game::other(s));
        const std::string hitbox = s == Side::player ? "player_special_hitbox" : "enemy_special_hitbox";
        d.start_special_in_place(s, 2);
        while (a.flags.at("special_2_2") == 0) d.step();
        if (s == Side::player) {
            EXPECT_DOUBLE_EQ(a.x, v.x - 35 * a.facing());
            EXPECT_EQ(d.count(hitbox), 1) << "struck in the step it was placed";
            EXPECT_EQ(a.animation_start, 42) << "the gap is below 35 once placed";
        } else {
            EXPECT_DOUBLE_EQ(a.xspeed, 110 * a.facing());
            EXPECT_EQ(d.count(hitbox), 0);
            const double x0 = a.x;
            d.step();
            EXPECT_DOUBLE_EQ(std::abs(a.x - x0), 110);
            d.step();
            EXPECT_EQ(d.count(hitbox), 1);
            EXPECT_DOUBLE_EQ(std::abs(a.x - v.x), 35);
        }
        run_out(d, s);
        EXPECT_EQ(v.control, 1);
    }
}

// Records the parts of sprites drawn.
class PartRecorder : public eng::Renderer {
public:
    std::vector<eng::SpriteDraw> parts;
    void sprite(const eng::SpriteDraw& d) override {
        if (d.part) parts.push_back(d);
    }
    bool wants_pictures() const override { return true; }
};

// The blade is made 38 px ahead and drawn as long as the gap measured then; the tip
// stands 10 px past the opponent and fells it.
TEST(FeskarSpecials, BladeIsAsLongAsTheGapWhenMadeAndTheTipFells) {
    for (Side s : {Side::player, Side::enemy}) {
        SCOPED_TRACE(int(s));
        Duel d;
        d.place_enemy_ahead(120);
        Fighter& a = d.side(s);
        Fighter& v = d.side(game::other(s));
        const std::string pre = s == Side::player ? "player_feskar_" : "enemy_feskar_";
        d.start_special_in_place(s, 3);
        while (!d.exists(pre + "sword_1")) d.step();
        eng::Instance& blade = *d.first(pre + "sword_1");
        eng::Instance& tip = *d.first(pre + "sword_2");
        EXPECT_DOUBLE_EQ(a.flags.at("special_3dtp"), 120);
        EXPECT_DOUBLE_EQ(blade.x, a.x + 38 * a.facing());
        EXPECT_DOUBLE_EQ(blade.y, a.y - 12);
        EXPECT_DOUBLE_EQ(tip.x, v.x + 10 * a.facing());
        EXPECT_DOUBLE_EQ(tip.y, a.y - 10);
        d.step();
        EXPECT_EQ(v.fall, 1) << "the tip fells the opponent in its first step";
        v.x += 60 * a.facing();  // the gap changes; the blade keeps its length
        d.step();
        EXPECT_DOUBLE_EQ(a.flags.at("special_3dtp"), 120);
        PartRecorder rec;
        d.w().draw().set_renderer(&rec);
        blade.on_draw();
        ASSERT_EQ(rec.parts.size(), 1u);
        EXPECT_DOUBLE_EQ(rec.parts[0].part_left, 0);
        EXPECT_DOUBLE_EQ(rec.parts[0].part_top, 0);
        EXPECT_DOUBLE_EQ(rec.parts[0].part_width, 120);
        EXPECT_DOUBLE_EQ(rec.parts[0].part_height, 16);
        EXPECT_DOUBLE_EQ(rec.parts[0].x, blade.x);
        EXPECT_DOUBLE_EQ(rec.parts[0].xscale, a.facing());
        EXPECT_EQ(rec.parts[0].color, eng::kWhite);
        d.w().draw().set_renderer(nullptr);
        run_out(d, s);
        EXPECT_EQ(d.effects(s), 0);
        EXPECT_EQ(a.depth, -30) << "the move leaves its depth";
    }
}

// Touching fighters: no blade, the gap measured again every step, the tip made at once.
TEST(FeskarSpecials, SwordStartedWhileTouchingMakesNoBlade) {
    Duel d;
    d.place_enemy_ahead(0);
    Fighter& a = *d.p();
    Fighter& v = *d.e();
    d.start_special_in_place(Side::player, 3);
    while (a.flags.at("special_3_1") == 0) d.step();
    EXPECT_TRUE(d.exists("player_feskar_sword_2"));
    bool blade = false;
    while (a.flags.at("special_3_1") == 1) {
        blade = blade || d.exists("player_feskar_sword_1");
        EXPECT_LE(a.flags.at("special_3dtp"), 1);
        d.step();
    }
    EXPECT_FALSE(blade);
    EXPECT_EQ(v.fall, 1);
    EXPECT_DOUBLE_EQ(v.hp, 100000 - 10000);
}

// The second giant snake bites 2000 every step from its seventh step; the first leaves a
// big smoke where it stood; the opponent is made opaque and the tint goes to 0 whatever
// it was before.
TEST(FeskarSpecials, GiantSnakesBiteFromTheirSeventhStepAndLeaveASmoke) {
    for (Side s : {Side::player, Side::enemy}) {
        SCOPED_TRACE(int(s));
        Duel d;
        d.place_enemy_ahead(20);
        Fighter& a = d.side(s);
        Fighter& v = d.side(game::other(s));
        const std::string pre = s == Side::player ? "player_" : "enemy_";
        d.g().special_alpha = 0.25;
        v.alpha = 0.5;
        d.start_special_in_place(s, 4);
        while (!d.exists(pre + "feskar_big_snake_2")) d.step();
        EXPECT_NEAR(d.g().special_alpha, 0.35, 1e-9);
        eng::Instance& snake = *d.first(pre + "feskar_big_snake_1");
        EXPECT_DOUBLE_EQ(snake.x, v.x - 1 * a.facing());
        EXPECT_DOUBLE_EQ(snake.y, v.y - 35);
        const double sx = snake.x, sy = snake.y;
        for (int life = 1; life <= 7; ++life) {
            const double hp = v.hp;
            d.step();
            EXPECT_DOUBLE_EQ(hp - v.hp, life < 7 ? 0 : 2000) << "snake step " << life;
        }
        d.step();
        EXPECT_DOUBLE_EQ(v.y, a.y) << "bitten where it stands";
        run_out(d, s);
        ASSERT_TRUE(d.exists(pre + "big_smoke"));
        EXPECT_DOUBLE_EQ(d.first(pre + "big_smoke")->x, sx);
        EXPECT_DOUBLE_EQ(d.first(pre + "big_smoke")->y, sy);
        EXPECT_EQ(v.alpha, 1);
        EXPECT_EQ(d.g().special_alpha, 0);
        EXPECT_EQ(v.fall, 1);
        EXPECT_DOUBLE_EQ(v.xspeed, 0) << "knocked down in place";
    }
}

// A caster defeated while its blade or giant snakes stand: they are removed, so they do
// not strike the winner, and neither the dimming nor the tint nor the shake stays up.
TEST(FeskarSpecials, DefeatInTheMiddleOfASpecialEndsItsFigures) {
    for (Side s : {Side::player, Side::enemy}) {
        for (int n : {3, 4}) {
            SCOPED_TRACE(testing::Message() << "side " << int(s) << " special " << n);
            Duel d;
            d.place_enemy_ahead(60);
            Fighter& a = d.side(s);
            Fighter& v = d.side(game::other(s));
            d.start_special_in_place(s, n);
            while (d.effects(s) < 2) d.step();
            d.step(8);
            a.defeat = 1;
            d.step();
            EXPECT_EQ(d.effects(s), 0);
            EXPECT_EQ(a.special_true, 0);
            EXPECT_EQ(a.cam_shake, 0);
            EXPECT_EQ(d.g().special_alpha, 0);
            const double hp = v.hp;
            v.fall = 0;
            d.step(20);
            EXPECT_DOUBLE_EQ(v.hp, hp);
            EXPECT_EQ(v.fall, 0) << "nothing fells the winner";
        }
    }
}

}  // namespace
