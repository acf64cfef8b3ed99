// The special-move input of the player side: the keyed sequences on either side of the
// opponent, exact costs, the "sasasa" lock after special 1, refusals, and a special paid
// in the air that starts on landing.
#include <gtest/gtest.h>

#include "core/character.h"
#include "core/globals.h"
#include "core/tavrin/tavrin.h"
#include "engine/keys.h"
#include "engine/world.h"
#include "tests/support/duel.h"

namespace {

using testing_support::Duel;
using eng::kKeyUp;
using eng::kKeyZ;

double start_flag(game::Fighter& f, int n) {
    const double flags[5] = {0, f.special_1, f.special_2, f.special_3, f.special_4};
    return flags[n];
}

TEST(CombatSpecialInput, SequencesBySide) {
    struct Case {
        const char* keys;
        bool opponent_right;
        int special;
    };
    const Case cases[] = {
        {"sa", true, 1},   {"as", true, 1},   {"sd", false, 1},  {"ds", false, 1},
        {"sd", true, 2},   {"ds", true, 2},   {"sa", false, 2},  {"as", false, 2},
        {"ssd", true, 3},  {"dss", true, 3},  {"ssa", false, 3}, {"ass", false, 3},
        {"ass", true, 4},  {"ssa", true, 4},  {"dss", false, 4}, {"ssd", false, 4},
        {"ssas", true, 0}, {"sw", true, 0},   {"s", true, 0},
    };
    const double cost[5] = {0, 3000, 3000, 4000, 9000};
    for (const Case& c : cases) {
        Duel d;
        if (!c.opponent_right) {
            d.e()->x = 200;
            d.p()->x = 400;
            d.step();
        }
        const double control = d.e()->control;
        d.type(c.keys);
        d.press(kKeyZ);
        auto* p = d.p();
        for (int n = 1; n <= 4; ++n)
            EXPECT_EQ(start_flag(*p, n) == 1, n == c.special)
                << c.keys << " special " << n;
        EXPECT_EQ(p->cha, 10000 - cost[c.special]) << c.keys;
        EXPECT_EQ(d.e()->control, c.special >= 2 ? 0 : control) << c.keys;
        if (c.special > 0) {
            EXPECT_EQ(p->dropChakra, 0);
            EXPECT_EQ(d.first("player_health_and_chakra")->timer[1], 15);
            EXPECT_EQ(d.started("snd_special"), 1) << c.keys;  // the press's first hit is the cue
        }
    }
}

TEST(CombatSpecialInput, ExactCost) {
    for (double cha : {3000.0, 2999.0}) {
        Duel d;
        d.p()->cha = cha;
        d.type("sa");
        d.press(kKeyZ);
        const bool paid = cha >= 3000;
        EXPECT_EQ(d.p()->special_1, paid ? 1 : 0) << cha;
        // Refused: the press is an ordinary first hit with its ordinary sounds.
        EXPECT_EQ(d.started("snd_tavrin_combo"), paid ? 0 : 1) << cha;
    }
}

TEST(CombatSpecialInput, BufferLockedAfterSpecialOne) {
    Duel d;
    d.type("sa");
    d.press(kKeyZ);
    EXPECT_EQ(d.p()->special, "sasasa");
    // A further sequence appends to the lock and starts nothing.
    d.step(12);  // special 1 has made its smoke by now
    d.type("sd");
    d.press(kKeyZ);
    EXPECT_EQ(d.p()->special_2, 0);
    EXPECT_EQ(d.p()->cha, 7000);
    EXPECT_EQ(d.p()->special, "sasasasd");
    d.step(10);  // 10 steps after the last arrow the buffer is empty
    EXPECT_EQ(d.p()->special, "");
}

TEST(CombatSpecialInput, SpecialFourRefusedWhileItsFirstPhaseRuns) {
    // Its phase holds special_true, which keeps the buffer from filling; the buffer is
    // laid directly so that the key handler's own refusal is what is tested.
    Duel d;
    d.pflag("special_4_1") = 1;
    d.p()->special = "ass";
    d.press(kKeyZ);
    EXPECT_EQ(d.p()->special_4, 0);
    EXPECT_EQ(d.p()->cha, 10000);
}

TEST(CombatSpecialInput, PaidInTheAirStartsOnLanding) {
    Duel d;
    auto* p = d.p();
    d.press(kKeyUp);
    d.step(11);  // the jump's own letter "w" has left the buffer
    d.type("sd");
    d.press(kKeyZ);
    ASSERT_EQ(p->ground, 0);
    EXPECT_EQ(p->special_2, 1);
    EXPECT_EQ(p->cha, 7000);
    EXPECT_EQ(p->special_damage, 0);  // the start phase waits for the floor
    for (int i = 0; i < 40 && p->ground == 0; ++i) d.step();
    ASSERT_EQ(p->ground, 1);
    d.step();
    EXPECT_EQ(p->special_damage, 2000);
    EXPECT_EQ(p->animation_start, 46);
}

}  // namespace

namespace {

// A player fighter of the model character whose specials all take the opponent's control.
const game::Character& taking_control_character() {
    static const game::Character c = [] {
        game::Character v = game::tavrin_character();
        v.specials_take_control = true;
        return v;
    }();
    return c;
}

game::Fighter& swap_in_taking_control(Duel& d) {
    d.w().define({.name = "test_taking_control",
                  .parent = "player_pa",
                  .sprite = "spr_tavrin",
                  .make = [] { return std::make_unique<game::Fighter>(game::Side::player, taking_control_character()); }});
    const double x = d.p()->x, y = d.p()->y;
    d.p()->destroy();
    auto* f = static_cast<game::Fighter*>(d.w().create("test_taking_control", x, y));
    f->control = 1;
    d.step();
    return *f;
}

TEST(CombatSpecialInput, VariantBTakesControlForSpecialOneAndTestsOnlySpecialFour) {
    Duel d;
    game::Fighter& f = swap_in_taking_control(d);
    d.type("sa");
    d.press(kKeyZ);
    EXPECT_EQ(f.special_1, 1);
    EXPECT_EQ(f.special, "sa");  // no lock
    EXPECT_EQ(d.e()->control, 0);

    Duel d4;
    game::Fighter& g = swap_in_taking_control(d4);
    g.flags.at("special_4_1") = 1;
    g.special = "ass";
    d4.press(kKeyZ);
    EXPECT_EQ(g.special_4, 1);
    EXPECT_EQ(g.cha, 1000);
}

}  // namespace
