// yoreth's four specials from the payment to the end on both sides: hit points lost, the
// opponent's control taken and given back, the tint and the dimming raised and cleared,
// the shake, and every effect object ended.
#include <gtest/gtest.h>

#include <set>

#include "core/combat/special_effect.h"
#include "core/globals.h"
#include "engine/colors.h"
#include "tests/yoreth_support.h"

namespace {

using game::Fighter;
using game::Side;
using yoreth_test::YorethFight;

struct SpecialRun {
    int staged_steps = 0;       // steps until the special's flags are all down
    int steps = 0;              // steps until its effects have ended too
    double peak_alpha = 0;      // strongest white seen
    bool control_taken = true;  // the victim had no control while the special was staged
    bool shook = false;         // cam_shake seen at 1
    int dim_colour = -1;        // global colour while staged
    std::set<int> sources;      // ids of the damage sources seen
    std::set<int> rings;        // ids of the rings seen
};

SpecialRun run_to_end(YorethFight& d, Side s) {
    SpecialRun r;
    Fighter& a = d.side(s);
    Fighter& v = d.side(game::other(s));
    const auto ids = [&](const char* kind, std::set<int>& into) {
        d.w().each(d.w().type(YorethFight::effect(s, kind)), [&](eng::Instance& i) { into.insert(i.id); });
    };
    while ((YorethFight::staged(a) || d.effects_alive(s) > 0) && r.steps < 600) {
        if (YorethFight::staged(a)) {
            r.control_taken = r.control_taken && v.control == 0;
            r.dim_colour = d.g().color;
            ++r.staged_steps;
        }
        r.shook = r.shook || a.cam_shake == 1;
        r.peak_alpha = std::max(r.peak_alpha, d.g().special_alpha);
        ids("yoreth_morvath_dmg", r.sources);
        ids("yoreth_olvest_vantro_2", r.rings);
        d.step();
        ++r.steps;
    }
    return r;
}

TEST(YorethSpecials, EachFromPaymentToTheEndOnBothSides) {
    struct Case {
        int special;
        double hp_lost;
        bool takes_control;
        bool whites_out;
        bool shakes;
        int dim_colour;
        size_t sources, rings;
        int ends_in;  // the step of the special's last phase, counting the paid step as 1
    };
    // 1: made of fall hitboxes only: the wave's boxes fell the victim once and cost
    //    special_damage 500.
    // 2: ten steps of the pull at 1000; the throw fells at stagger 3 at no cost.
    // 3: the damage source strikes in each of its 33 Steps at 500; the last blow costs nothing.
    // 4: the damage source strikes in each of its 25 Steps at 1000; the last blow costs nothing.
    const Case cases[] = {
        {1, 500, false, false, true, 0, 0, 1, 11},
        {2, 10 * 1000, true, false, false, 0, 0, 0, 23},
        {3, 33 * 500, true, true, true, 0, 1, 1, 43},
        {4, 25 * 1000, true, false, false, 8421504, 1, 0, 49},
    };
    for (Side s : {Side::player, Side::enemy}) {
        for (const Case& c : cases) {
            SCOPED_TRACE("side " + std::to_string(int(s)) + " special " + std::to_string(c.special));
            YorethFight d;
            Fighter& a = d.side(s);
            Fighter& v = d.side(game::other(s));
            // Close enough for the wave: 30 px of box gap.
            d.place_enemy_ahead(30);
            d.start_special(s, c.special);
            EXPECT_EQ(a.cha, 10000 - game::kSpecialCost[c.special]);
            if (c.takes_control) { EXPECT_EQ(v.control, 0); }
            const SpecialRun r = run_to_end(d, s);
            EXPECT_LT(r.steps, 600) << "the special or one of its effects never ended";
            EXPECT_EQ(r.staged_steps + 1, c.ends_in);
            EXPECT_EQ(100000 - v.hp, c.hp_lost);
            EXPECT_EQ(v.fall, 1) << "the last blow fells the victim";
            if (c.takes_control) { EXPECT_TRUE(r.control_taken); }
            EXPECT_EQ(v.control, 1);
            EXPECT_EQ(a.special_true, 0);
            EXPECT_EQ(a.cam_shake, 0);
            EXPECT_EQ(a.can_att, 1);
            EXPECT_EQ(r.shook, c.shakes);
            EXPECT_EQ(r.dim_colour, c.dim_colour);
            EXPECT_NEAR(r.peak_alpha, c.whites_out ? 1 : 0, 1e-9);
            EXPECT_EQ(d.g().special_alpha, 0);
            EXPECT_EQ(d.g().special_color, eng::kWhite);
            EXPECT_EQ(r.sources.size(), c.sources);
            EXPECT_EQ(r.rings.size(), c.rings);
        }
    }
}

// Special 1: one wave and one ring on the pass where the counter reads 52; the wave leaves
// its boxes in its eleventh Step, five on the player side and three on the computer side,
// and the victim is felled once along the caster's facing.
TEST(YorethSpecials, PushWaveMakesOneWaveAndItsBoxesBySide) {
    for (Side s : {Side::player, Side::enemy}) {
        SCOPED_TRACE("side " + std::to_string(int(s)));
        YorethFight d;
        d.place_enemy_ahead(30);
        Fighter& a = d.side(s);
        Fighter& v = d.side(game::other(s));
        const double control = v.control;
        d.start_special(s, 1);  // step 1
        EXPECT_EQ(v.control, control) << "special 1 leaves the control alone";
        d.step();       // step 2: 51.5
        EXPECT_EQ(d.count(YorethFight::effect(s, "yoreth_olvest_vantro")), 0);
        d.step();       // step 3: 52
        EXPECT_EQ(d.count(YorethFight::effect(s, "yoreth_olvest_vantro")), 1);
        EXPECT_EQ(d.count(YorethFight::effect(s, "yoreth_olvest_vantro_2")), 1);
        EXPECT_DOUBLE_EQ(d.first(YorethFight::effect(s, "yoreth_olvest_vantro"))->x, a.x + a.facing());
        d.step(10);     // the wave's tenth Step
        EXPECT_EQ(d.count(YorethFight::effect(s, "yoreth_olvest_vantro")), 1);
        EXPECT_EQ(v.fall, 0);
        d.step();       // its eleventh: the boxes, one collision pass
        EXPECT_EQ(d.count(YorethFight::effect(s, "yoreth_olvest_vantro")), 0);
        EXPECT_EQ(d.count(std::string(s == Side::player ? "player" : "enemy") + "_fall_hitbox"),
                  s == Side::player ? 5 : 3);
        EXPECT_EQ(v.fall, 1);
        EXPECT_DOUBLE_EQ(v.xspeed, 10 * a.facing());
        EXPECT_DOUBLE_EQ(v.yspeed, -7.5);
        EXPECT_EQ(100000 - v.hp, 500) << "several boxes in one step fell once";
        d.step();
        EXPECT_EQ(d.count(std::string(s == Side::player ? "player" : "enemy") + "_fall_hitbox"), 0);
    }
}

// Special 2: the throw goes toward the caster; against a victim that cannot be hurt the
// pull costs nothing, makes no throw, and still ends and gives the control back. Its
// sound restarts whenever it ends until the last phase is over.
TEST(YorethSpecials, PullThrowsTowardTheCasterOrEndsEmptyHanded) {
    for (bool hurtable : {true, false}) {
        SCOPED_TRACE(hurtable ? "hurtable" : "immune");
        YorethFight d;
        d.place_enemy_ahead(30);
        Fighter& a = *d.p();
        Fighter& v = *d.e();
        int sounds = 0, fall_boxes = 0;
        d.start_special(Side::player, 2);
        sounds += d.started("snd_yoreth_nekkel_sarvo");
        while (YorethFight::staged(a)) {
            if (!hurtable) v.can_hurt = 0;
            d.step();
            sounds += d.started("snd_yoreth_nekkel_sarvo");
            fall_boxes += d.count("player_fall_hitbox");
        }
        EXPECT_EQ(sounds, 2) << "22 steps of a 15-step sound";
        EXPECT_EQ(v.control, 1);
        EXPECT_EQ(a.special_2, 0);
        if (hurtable) {
            EXPECT_EQ(fall_boxes, 1);
            EXPECT_EQ(v.fall, 1);
            EXPECT_DOUBLE_EQ(v.xspeed, -12.5 * a.facing()) << "thrown toward the caster";
            EXPECT_DOUBLE_EQ(v.yspeed, -5);
        } else {
            EXPECT_EQ(fall_boxes, 0);
            EXPECT_EQ(v.hp, 100000);
            EXPECT_EQ(v.fall, 0);
        }
    }
}

// Special 3: the white rises by 0.1 in each step of special_3_1, is full after ten of
// them and holds until frame 49 of special_3_2.
TEST(YorethSpecials, WhiteOutRisesInTenStepsAndHoldsToTheLastBlow) {
    YorethFight d;
    d.place_enemy_ahead(30);
    Fighter& a = *d.p();
    d.start_special(Side::player, 3);  // step 1
    std::vector<double> alpha{d.g().special_alpha};
    while (YorethFight::staged(a)) {
        d.step();
        alpha.push_back(d.g().special_alpha);
    }
    ASSERT_EQ(alpha.size(), 43u);
    for (int step = 1; step <= 8; ++step) EXPECT_EQ(alpha[step - 1], 0) << step;
    for (int k = 1; k <= 10; ++k) EXPECT_NEAR(alpha[8 + k - 1], 0.1 * k, 1e-9) << "step " << 8 + k;
    for (int step = 18; step <= 42; ++step) EXPECT_NEAR(alpha[step - 1], 1, 1e-9) << step;
    EXPECT_EQ(alpha[42], 0);
    EXPECT_EQ(d.count("player_yoreth_morvath_dmg"), 0);
}

// Special 4: seven gatherings from the idle pose, whose removal releases 35 streaks from
// one point 110 px (computer: 241 px) behind the caster; the figures of the chain appear
// in one step; two brannoch, two glows and two ressak stand at the end and all go in the
// last pass, their removal stopping the brannoch sound.
TEST(YorethSpecials, SummonChainReleasesStreaksAndClearsItsFigures) {
    const char* const streaks[] = {"shadow_left_left", "shadow_left_up", "shadow", "shadow_right_up",
                                   "shadow_right_right"};
    for (Side s : {Side::player, Side::enemy}) {
        SCOPED_TRACE("side " + std::to_string(int(s)));
        YorethFight d;
        d.place_enemy_ahead(30);
        Fighter& a = d.side(s);
        const auto n = [&](const char* kind) { return d.count(YorethFight::effect(s, kind)); };
        d.start_special(s, 4);  // step 1
        d.step(5);      // step 6: 37.5
        EXPECT_EQ(n("yoreth_morvath"), 6);
        d.step();       // step 7 = S: 38, all seven made and removed
        EXPECT_EQ(n("yoreth_morvath"), 0);
        const double from = a.x - (s == Side::player ? 110 : 241) * a.facing();
        for (const char* k : streaks) {
            EXPECT_EQ(n(k), 7) << k;
            d.w().each(d.w().type(YorethFight::effect(s, k)), [&](eng::Instance& i) {
                EXPECT_DOUBLE_EQ(i.x, from);
                EXPECT_DOUBLE_EQ(i.y, a.y);
            });
        }
        EXPECT_EQ(d.started("snd_shadow"), 35);
        d.step(15);     // S + 15
        EXPECT_EQ(n("yoreth_lurnel") + n("yoreth_vexlin") + n("yoreth_fanwel") + n("yoreth_durmog"), 0);
        d.step();       // S + 16: the whole chain at once
        for (const char* k : {"yoreth_lurnel", "yoreth_morvath_dmg", "yoreth_vexlin", "yoreth_fanwel",
                              "yoreth_durmog", "yoreth_brannoch", "yoreth_brannoch_glow", "yoreth_ressak"})
            EXPECT_EQ(n(k), 1) << k;
        EXPECT_DOUBLE_EQ(d.first(YorethFight::effect(s, "yoreth_lurnel"))->xscale, -a.facing());
        d.step(13);     // S + 29: the second brannoch, glow and ressak; durmog is not repeated
        EXPECT_EQ(n("yoreth_brannoch"), 2);
        EXPECT_EQ(n("yoreth_brannoch_glow"), 2);
        EXPECT_EQ(n("yoreth_ressak"), 2);
        EXPECT_EQ(n("yoreth_durmog"), 1);
        d.step(12);     // S + 41
        EXPECT_EQ(a.flags.at("special_4_7"), 1);
        EXPECT_EQ(n("yoreth_brannoch"), 2);
        d.step();       // S + 42: the last pass
        EXPECT_EQ(a.flags.at("special_4_7"), 0);
        for (const char* k : {"yoreth_lurnel", "yoreth_morvath_dmg", "yoreth_brannoch", "yoreth_brannoch_glow",
                              "yoreth_ressak"})
            EXPECT_EQ(n(k), 0) << k;
        // The first removal stops the second brannoch's sound; the second finds it stopped.
        EXPECT_EQ(d.stopped("snd_yoreth_morvath_2"), 1);
        EXPECT_FALSE(d.w().sound().is_playing(d.w().assets().sound("snd_yoreth_morvath_2")));
        EXPECT_EQ(n("shadow"), 3) << "lurnel and both ressak leave a streak where they stood";
        EXPECT_EQ(a.special_true, 0);
    }
}

// The bird: a big smoke 50 px above where it appears, 80 px per step along its fighter's
// facing of that step, gone once it leaves the room.
TEST(YorethSpecials, BirdFollowsItsFightersFacingAndLeavesTheRoom) {
    YorethFight d;
    Fighter& a = *d.p();
    eng::Instance* bird = d.w().create("player_yoreth_bird", 700, 400);
    ASSERT_EQ(d.count("player_big_smoke"), 1);
    EXPECT_DOUBLE_EQ(d.first("player_big_smoke")->y, 350);
    d.step();
    EXPECT_DOUBLE_EQ(bird->x, 700 + 80 * a.facing());
    // The opponent passes to the other side: the fighter turns in its Step, and the bird,
    // which steps after it, flies back the same step.
    const double before = a.facing(), x = bird->x;
    d.e()->x = a.x - 100;
    d.step();
    EXPECT_EQ(a.facing(), -before);
    EXPECT_DOUBLE_EQ(bird->x, x - 80 * before);
    int steps = 0;
    while (d.count("player_yoreth_bird") > 0 && steps < 40) d.step(), ++steps;
    EXPECT_LT(steps, 40) << "it leaves the room and goes";
}

// The damage source never outlives its caster's special: a caster defeated in the middle
// of the white-out stops where it is, but its damage source goes out.
TEST(YorethSpecials, DamageSourceGoesOutWithADefeatedCaster) {
    for (Side s : {Side::player, Side::enemy}) {
        YorethFight d;
        d.place_enemy_ahead(30);
        Fighter& a = d.side(s);
        Fighter& v = d.side(game::other(s));
        d.start_special(s, 3);
        while (d.count(YorethFight::effect(s, "yoreth_morvath_dmg")) == 0) d.step();
        d.step(3);
        a.defeat = 1;
        const double hp = v.hp;
        d.step();
        EXPECT_EQ(d.count(YorethFight::effect(s, "yoreth_morvath_dmg")), 0);
        d.step(5);
        EXPECT_EQ(v.hp, hp) << "the winner is not hurt any more";
    }
}

}  // namespace
