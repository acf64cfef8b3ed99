// What a list shows centred is what a tap chooses: the player drags a list one or two items
// on, lets it snap, brings the pointer back onto the centred item (hovering the mouse, or a
// phone finger put down far from where it was lifted) and taps it within one step. The list
// must not fling away from the item it acts on. Every kind of list is played: both character
// lists, the stage carousel and the main, play and pause menus; and the character select run
// through the headless runner, read from its screenshots.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "engine/world.h"
#include "frontend/touch_list.h"
#include "roster/roster.h"
#include "tests/frontend_helpers.h"
#include "tests/runner/run_process.h"
#include "tests/support/picture.h"

using namespace frontend_test;

namespace {

const char* const kStages[] = {"rm_training_field", "rm_kavrel_hideout", "rm_verdalis", "rm_feskars_lair",
                               "rm_gorlath",        "rm_rocks_day",      "rm_rocks_night"};

int roster_index(const std::string& key) {
    const auto& keys = game::roster_keys();
    const auto it = std::find(keys.begin(), keys.end(), key);
    return it == keys.end() ? -1 : static_cast<int>(it - keys.begin());
}

double enemy_list_position(GameWorld& g) {
    return g.first_as<game::frontend::ListController>("enemy_character_select_menu")->current;
}

// One list, as the player meets it.
struct ListCase {
    const char* name;
    const char* room;
    std::function<void(GameWorld&)> open;       // builds the world and brings it to the list
    bool horizontal;                            // the stage carousel
    double across;                              // the pointer's other coordinate, on the list
    double centre;                              // the centred item's place along the axis
    double pitch;                               // px of drag per item
    int items;                                  // items to drag on
    int last;                                   // index of the last item
    std::function<double(GameWorld&)> position; // the list position the buttons show
    std::function<int(GameWorld&)> chosen;      // what the tap chose, -1 while nothing
};

void touch(GameWorld& g, const ListCase& c, eng::InputEvent::Kind kind, double along) {
    const double x = c.horizontal ? along : c.across, y = c.horizontal ? c.across : along;
    g.w().input().queue({kind, 0, x, y});
}

const ListCase kCases[] = {
    {"player's portraits", "rm_character_select", [](GameWorld&) {}, false, 150, 320, 185, 1, 14, [](GameWorld&) { return menu().current_p; },
     [](GameWorld& g) { return roster_index(g.g().player_character); }},
    {"opponent's portraits", "rm_character_select",
     [](GameWorld& g) {
         tap(g, 150, 320);  // tavrin, the first portrait
         g.step(10);
         ASSERT_EQ(g.g().player_character, "tavrin");
     },
     false, 986, 320, 185, 1, 14, enemy_list_position,
     [](GameWorld& g) {
         if (g.w().room_name() == "rm_select_stage") return roster_index(g.g().enemy_character);
         return -1;
     }},
    {"stage carousel", "rm_select_stage",
     [](GameWorld& g) {
         g.g().player_character = "tavrin";
         g.g().enemy_character = "kelmor";
         g.step(60);  // the carousel glides from its random start to a stage
     },
     true, 320, 568, 550, 1, 6, [](GameWorld&) { return menu().current; },
     [](GameWorld& g) {
         for (int i = 0; i < 7; ++i)
             if (g.w().room_name() == kStages[i]) return i;
         return -1;
     }},
    {"main menu", "rm_main_menu", [](GameWorld& g) { g.step(10); }, false, kItemX, kItemY, 70, 1, 1, [](GameWorld&) { return menu().current; },
     [](GameWorld& g) { return g.w().ended() ? 1 : g.w().room_name() == "rm_play_menu" ? 0 : -1; }},
    {"play menu", "rm_play_menu", [](GameWorld& g) { g.step(10); }, false, kItemX, kItemY, 70, 2, 2, [](GameWorld&) { return menu().current; },
     [](GameWorld& g) {
         if (g.w().room_name() == "rm_main_menu") return 2;
         if (g.w().room_name() == "rm_character_select") return static_cast<int>(g.g().training);
         return -1;
     }},
    {"pause menu", "rm_training_field",
     [](GameWorld& g) {
         g.step(5);
         back_key(g);
         ASSERT_EQ(g.w().room_name(), "rm_pause");
         g.step(10);
     },
     false, kItemX, kItemY, 70, 2, 3, [](GameWorld&) { return menu().current; },
     [](GameWorld& g) {
         const std::string room = g.w().room_name();
         if (room == "rm_move_list") return 2;
         if (room == "rm_main_menu") return 3;
         return room == "rm_pause" ? -1 : 0;  // resumed or restarted
     }},
};

}  // namespace

TEST(FrontendFramedChoice, ATapOnTheCentredItemChoosesItAndTheListStaysOnIt) {
    for (const ListCase& c : kCases) {
        for (const bool hover : {true, false}) {  // the mouse moved back first, or a finger put down
            SCOPED_TRACE(std::string(c.name) + (hover ? ", mouse hovering back" : ", finger put down"));
            GameWorld g(menu_room(c.room));
            c.open(g);
            if (testing::Test::HasFatalFailure()) return;
            const double start = std::round(c.position(g));
            // Drag on towards higher items (back towards lower ones from the last), in steps of
            // a tenth of the way, and let go where the finger stands.
            const double dir = start + c.items <= c.last ? 1 : -1;
            const double end = c.centre - dir * c.items * c.pitch * 0.97;
            touch(g, c, eng::InputEvent::touch_down, c.centre);
            g.step();
            for (int i = 1; i <= 18; ++i) {
                touch(g, c, eng::InputEvent::touch_move, c.centre + (end - c.centre) * i / 18.0);
                g.step();
            }
            g.step(5);
            touch(g, c, eng::InputEvent::touch_up, end);
            g.step(45);  // it snaps to the item it was dragged to
            const int framed = static_cast<int>(start + dir * c.items);
            ASSERT_NEAR(c.position(g), framed, 1e-3);
            ASSERT_EQ(c.chosen(g), -1);

            // Back onto the centred item and a tap, all within one step.
            if (hover) touch(g, c, eng::InputEvent::touch_move, c.centre);
            touch(g, c, eng::InputEvent::touch_down, c.centre);
            touch(g, c, eng::InputEvent::touch_up, c.centre);
            double shown = c.position(g);
            int steps = 0;
            while (c.chosen(g) < 0 && steps < 10) {
                shown = c.position(g);
                g.step();
                ++steps;
            }
            EXPECT_EQ(steps, 7) << "the tap acts 6 steps after the press's own step";
            EXPECT_EQ(c.chosen(g), framed);
            EXPECT_NEAR(shown, framed, 1e-3) << "the list moved away from the item it chose";
            if (g.w().room_name() == "rm_character_select") {
                g.step(30);
                EXPECT_NEAR(c.position(g), framed, 1e-3);
            }
        }
    }
}

// The same play through the runner, mouse hovering back: the portrait framed once the
// character is chosen is the one that was centred when the player clicked.
TEST(FrontendFramedChoice, RunnerFramesTheCharacterItChooses) {
    namespace fs = std::filesystem;
    std::string script = "20 touch 0 150 320 down\n";
    for (int step = 21, y = 310; y >= 140; ++step, y -= 10) script += std::to_string(step) + " touch 0 150 " + std::to_string(y) + " move\n";
    script += "43 touch 0 150 140 up\n88 touch 0 150 320 move\n88 touch 0 150 320 down\n88 touch 0 150 320 up\n";
    const fs::path dir = runner_test::temp_dir();
    runner_test::write_file(dir / "framed_choice.txt", script);
    const fs::path trace = dir / "framed_choice.jsonl";
    const auto r = runner_test::run_game("--headless --steps 130 --room rm_character_select --input " + (dir / "framed_choice.txt").string() +
                                         " --trace " + trace.string() + " --screenshot 1:" + (dir / "framed_1.png").string() +
                                         " --screenshot 87:" + (dir / "framed_87.png").string() + " --screenshot 130:" +
                                         (dir / "framed_130.png").string());
    ASSERT_EQ(r.code, 0) << r.err;
    const auto lines = runner_test::read_lines(trace);
    ASSERT_EQ(lines.size(), 130u);
    EXPECT_NE(lines[92].find("\"player_character\":\"\""), std::string::npos) << lines[92];
    EXPECT_NE(lines[93].find("\"player_character\":\"kelmor\""), std::string::npos) << lines[93];
    EXPECT_NE(lines[129].find("\"player_character\":\"kelmor\""), std::string::npos);

    const testing_support::Picture first((dir / "framed_1.png").string()), clicked((dir / "framed_87.png").string()),
        chosen((dir / "framed_130.png").string());
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(clicked.empty());
    ASSERT_FALSE(chosen.empty());
    // Inside the selection frame (which changes its look on the choice) and the preview beside it.
    const testing_support::Region portrait{150 - 50, 320 - 50, 150 + 50, 320 + 50};
    const testing_support::Region preview{268 - 40, 320 - 60, 268 + 40, 320 + 60};
    ASSERT_GT(first.differences(clicked, portrait), 2000) << "the drag did not bring another portrait to the centre";
    EXPECT_EQ(clicked.differences(chosen, portrait), 0);
    EXPECT_EQ(clicked.differences(chosen, preview), 0);
}
