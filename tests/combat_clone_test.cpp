// The clone: one, then three; its hits scored as its fighter's; the ways it vanishes.
#include <gtest/gtest.h>

#include <vector>

#include "core/clone.h"
#include "core/globals.h"
#include "engine/keys.h"
#include "tests/support/duel.h"

namespace {

using testing_support::Duel;

void key_clone(Duel& d) {
    d.type("sa");
    d.press(eng::kKeyZ);
}

TEST(CombatClone, OneCloneWalksInAndScoresAsItsFighter) {
    Duel d;
    key_clone(d);
    d.step(21);
    auto* c = d.first_as<game::Clone>("tavrin_player_clone");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->control, 1);
    const double x0 = c->x;
    d.step(2);
    EXPECT_GT(c->x, x0);  // walking toward the opponent
    int steps = 0;
    while (d.e()->hp == 100000 && steps < 80) d.step(), ++steps;
    EXPECT_LT(steps, 80);
    EXPECT_EQ(d.e()->hp, 99000);  // tavrin's damage
    EXPECT_EQ(d.e()->hurt, 1);
    EXPECT_EQ(d.started("snd_hit_blunt"), 1);  // tavrin's first impact sound
}

// The clone swings tavrin's combo: hits of 7, 12 and 18 steps (the next press after the
// duration over 1.8), with tavrin's swing sound and voices. Its pace timer is held low so
// that it chains the three hits.
TEST(CombatClone, SwingsTavrinsThreeHits) {
    Duel d;
    key_clone(d);
    d.step(21);
    auto* c = d.first_as<game::Clone>("tavrin_player_clone");
    ASSERT_NE(c, nullptr);
    struct Swing {
        double reset, ready;
        int voice_1, voice_2;
    };
    std::vector<Swing> swings;
    double combo = 0;
    for (int i = 0; i < 120 && swings.size() < 3; ++i) {
        c->timer[9] = -1;
        d.step();
        if (c->combo > combo) {
            EXPECT_EQ(d.started("snd_tavrin_combo"), 1);
            swings.push_back({c->timer[0], c->timer[1], d.started("snd_tavrin_combo_1"), d.started("snd_tavrin_combo_2")});
        }
        combo = c->combo;
    }
    ASSERT_EQ(swings.size(), 3u);
    const double durations[3] = {7, 12, 18};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k + 1);
        EXPECT_DOUBLE_EQ(swings[k].reset, durations[k]);
        EXPECT_DOUBLE_EQ(swings[k].ready, durations[k] / 1.8);
        EXPECT_EQ(swings[k].voice_1, k < 2 ? 1 : 0);
        EXPECT_EQ(swings[k].voice_2, k < 2 ? 0 : 1);
    }
    d.step(12);                   // hit 3 reaches its hit frame 27 at 0.3 frames per step
    EXPECT_EQ(d.e()->hp, 97000);  // three counted hits of tavrin's damage
    EXPECT_EQ(d.e()->fall, 1);
}

TEST(CombatClone, ThreeClonesFromThreeSpecials) {
    Duel d;
    for (int i = 0; i < 3; ++i) {
        key_clone(d);
        d.step(31);  // the lock of the buffer clears 30 steps after each start
    }
    EXPECT_EQ(d.count("tavrin_player_clone"), 3);
    EXPECT_EQ(d.p()->cha, 1000);
    // Each vanishes alone: a normal hitbox of the opponent removes the clone it touches.
    auto* c = d.first_as<game::Clone>("tavrin_player_clone");
    auto& h = game::make_hitbox(game::Side::enemy, game::HitKind::normal, c->x, c->y, -1);
    const double cx = c->x;
    c->on_collision(h);
    EXPECT_EQ(d.count("tavrin_player_clone"), 2);
    ASSERT_EQ(d.count("player_clone_smoke"), 1);
    EXPECT_DOUBLE_EQ(d.first("player_clone_smoke")->x, cx);
    EXPECT_EQ(d.started("snd_hit_blunt"), 1);  // the attacker's first impact sound
}

TEST(CombatClone, VanishesWhenTheFightOrASpecialSaysSo) {
    struct Case {
        const char* what;
        void (*set)(Duel&);
    };
    const Case cases[] = {
        {"opponent's staged special", [](Duel& d) { d.e()->special_true = 1; }},
        {"own special 4", [](Duel& d) { d.p()->special_4 = 1; }},
        {"victory", [](Duel& d) { d.p()->victory = 1; }},
        {"defeat", [](Duel& d) { d.e()->defeat = 1; }},
    };
    for (const Case& c : cases) {
        Duel d;
        key_clone(d);
        d.step(21);
        ASSERT_EQ(d.count("tavrin_player_clone"), 1) << c.what;
        c.set(d);
        d.step();
        EXPECT_EQ(d.count("tavrin_player_clone"), 0) << c.what;
        EXPECT_EQ(d.count("player_clone_smoke"), 1) << c.what;
    }
}

TEST(CombatClone, HaltsWhileItsFighterIsStaged) {
    Duel d;
    key_clone(d);
    d.step(21);
    auto* c = d.first_as<game::Clone>("tavrin_player_clone");
    ASSERT_NE(c, nullptr);
    d.p()->special_true = 1;
    d.step();
    EXPECT_EQ(c->control, 0);
    d.p()->special_true = 0;
    d.step();
    EXPECT_EQ(c->control, 1);
}

}  // namespace
