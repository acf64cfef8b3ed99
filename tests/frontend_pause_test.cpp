// The pause mechanism: freeze, resume unchanged, restart in the same mode, the move list, and
// abandoning the match for the main menu.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/json.h"
#include "engine/world.h"
#include "frontend/pause.h"
#include "tests/frontend_helpers.h"

using namespace frontend_test;

namespace {

constexpr const char* kStage = "rm_training_field";

GameWorld::Setup stage(int training) {
    GameWorld::Setup s;
    s.room = kStage;
    s.training = training;
    return s;
}

// Every stage instance's whole state but its activity, by id (the carried controllers aside).
std::map<int, std::string> snapshot(eng::World& w) {
    std::map<int, std::string> out;
    for (const auto& p : w.instances()) {
        if (!p->alive() || p->persistent) continue;
        eng::JsonWriter j;
        j.begin_object();
        j.field("type", p->type_name());
        for (double v : {p->x, p->y, p->xscale, p->yscale, p->angle, p->alpha, p->depth, p->frame, p->speed}) j.value(v);
        for (double t : p->timer) j.value(t);
        p->write_fields(j);
        j.end_object();
        out[p->id] = j.str();
    }
    return out;
}

std::set<int> ids(eng::World& w) {
    std::set<int> out;
    for (const auto& p : w.instances())
        if (p->alive() && !p->persistent) out.insert(p->id);
    return out;
}

int count(GameWorld& g, const std::string& type) {
    int n = 0;
    g.w().each(g.w().type(type), [&](eng::Instance&) { ++n; });
    return n;
}

// Pauses with the back key and returns the stage's state as it froze (taken after the
// pause step's drawing, before the room change).
std::map<int, std::string> pause(GameWorld& g) {
    std::map<int, std::string> frozen;
    g.w().after_draw = [&] {
        if (g.g().pause == 1 && g.w().room_name() == kStage) frozen = snapshot(g.w());
    };
    back_key(g);
    g.w().after_draw = nullptr;
    return frozen;
}

// Brings pause-menu item k to the centre and taps it.
void choose_pause_item(GameWorld& g, int k) {
    g.step(10);
    if (k > 0) drag(g, kItemX, kItemY, kItemX, kItemY - 70 * k);
    g.step(20);
    tap(g, kItemX, kItemY);
    g.step(5);
}

}  // namespace

TEST(FrontendPause, PauseFreezesTheStageAndResumeContinuesItUnchanged) {
    for (const int before : {10, 60}) {  // during the intros, and in the fight
        SCOPED_TRACE(before);
        GameWorld g(stage(0));
        g.step(before);
        ASSERT_TRUE(g.exists("player_pa"));
        const auto frozen = pause(g);
        ASSERT_FALSE(frozen.empty());
        EXPECT_EQ(g.w().room_name(), "rm_pause");
        EXPECT_EQ(g.g().pause, 1);
        EXPECT_EQ(g.w().sound().playing_count(), 0u);
        EXPECT_EQ(count(g, "pause"), 1);
        EXPECT_TRUE(g.exists("screen_controller"));
        g.step(40);
        back_key(g);  // resumes
        EXPECT_EQ(g.w().room_name(), kStage);
        EXPECT_EQ(g.g().pause, 0);
        EXPECT_EQ(snapshot(g.w()), frozen);
        EXPECT_FALSE(g.w().room_persistent(g.w().current_room()));
        for (const auto& p : g.w().instances()) EXPECT_TRUE(p->active()) << p->type_name();
        // The match goes on from there.
        g.step(5);
        EXPECT_NE(snapshot(g.w()), frozen);
        EXPECT_EQ(count(g, "pause"), 1);
        EXPECT_EQ(count(g, "game_controller"), 1);
    }
}

TEST(FrontendPause, MoveListKeepsTheMatchPausedAndThePauseMenuStartsAtItsFirstItemAgain) {
    GameWorld g(stage(0));
    g.step(40);
    const auto frozen = pause(g);
    choose_pause_item(g, 2);
    ASSERT_EQ(g.w().room_name(), "rm_move_list");
    EXPECT_EQ(g.g().pause, 1);
    // One back key: the move list's own, back to the pause room; the pause controller ignores it.
    back_key(g);
    EXPECT_EQ(g.w().room_name(), "rm_pause");
    EXPECT_EQ(g.g().pause, 1);
    EXPECT_DOUBLE_EQ(menu().current, 0);
    g.step(3);
    // The move list's back button, then resume by the first item.
    choose_pause_item(g, 2);
    ASSERT_EQ(g.w().room_name(), "rm_move_list");
    g.step(10);
    press(g, kItemX, kItemY);
    g.step(6);
    ASSERT_EQ(g.w().room_name(), "rm_pause");
    release(g, kItemX, kItemY);
    choose_pause_item(g, 0);
    EXPECT_EQ(g.w().room_name(), kStage);
    EXPECT_EQ(snapshot(g.w()), frozen);
}

TEST(FrontendPause, RestartBuildsTheStageAfreshInTheSameMode) {
    GameWorld g(stage(1));
    g.step(40);
    const auto frozen = pause(g);
    std::set<int> old_ids;
    for (const auto& [id, s] : frozen) old_ids.insert(id);
    choose_pause_item(g, 1);
    ASSERT_EQ(g.w().room_name(), kStage);
    EXPECT_EQ(g.g().training, 1);
    EXPECT_EQ(g.g().restart, 0);
    EXPECT_EQ(g.g().pause, 0);
    EXPECT_EQ(count(g, "pause"), 1);
    // Nothing of the frozen match came back: every stage instance is new.
    for (int id : ids(g.w())) EXPECT_EQ(old_ids.count(id), 0u);
    EXPECT_EQ(count(g, "game_controller"), 1);
    g.step(20);
    ASSERT_TRUE(g.exists("player_pa"));
    EXPECT_EQ(count(g, "player_pa"), 1);
    EXPECT_EQ(count(g, "enemy_pa"), 1);
    // The restarted match pauses and resumes like the first.
    const auto again = pause(g);
    back_key(g);
    EXPECT_EQ(snapshot(g.w()), again);
}

TEST(FrontendPause, MainMenuAbandonsTheMatchSoTheNextEntryStartsAfresh) {
    GameWorld g(stage(0));
    g.step(40);
    const auto frozen = pause(g);
    choose_pause_item(g, 3);
    ASSERT_EQ(g.w().room_name(), "rm_main_menu");
    EXPECT_EQ(g.g().pause, 0);
    EXPECT_EQ(g.g().restart, 0);
    EXPECT_FALSE(g.exists("pause"));
    // No controller outside the match: the back key does only what the menu gives (nothing).
    back_key(g);
    EXPECT_EQ(g.w().room_name(), "rm_main_menu");
    // Entering the same stage again, as stage select does.
    g.g().restart = 1;
    g.w().goto_room(g.w().room(kStage));
    g.step();
    ASSERT_EQ(g.w().room_name(), kStage);
    for (int id : ids(g.w())) EXPECT_EQ(frozen.count(id), 0u);
    EXPECT_EQ(count(g, "pause"), 1);
    EXPECT_EQ(g.g().restart, 0);
    for (const auto& p : g.w().instances()) EXPECT_TRUE(p->active()) << p->type_name();
}

TEST(FrontendPause, ReturnToCharacterSelectAfterAMatchDropsThePauseController) {
    GameWorld g(stage(0));
    g.step(20);
    g.w().goto_room(g.w().room("rm_character_select"));  // as the match controller does
    g.step();
    EXPECT_FALSE(g.exists("pause"));
    back_key(g);
    EXPECT_EQ(g.w().room_name(), "rm_play_menu");
    EXPECT_EQ(g.g().pause, 0);
}
