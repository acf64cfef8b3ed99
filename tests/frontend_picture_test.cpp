// What the menus and the fight show, read from the runner's screenshots: plain eyes on the
// splash, no writing in the character pictures, the PLAYER and CPU tags over the moving
// lists, and the run and back-dash dust standing on the floor.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets.h"
#include "tests/runner/run_process.h"
#include "tests/support/picture.h"

namespace {

using testing_support::Picture;
using testing_support::Region;
using testing_support::Rgb;
namespace fs = std::filesystem;

const char* const kOtherFont = "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf";

std::string shot(const std::string& name) { return (runner_test::temp_dir() / name).string(); }

// Runs the headless game and loads the pictures it took, one per (step, name).
std::vector<Picture> run_pictures(const std::string& args, const std::vector<std::pair<int, std::string>>& shots) {
    std::string cmd = "--headless " + args;
    for (const auto& [step, name] : shots) cmd += " --screenshot " + std::to_string(step) + ":" + shot(name);
    const auto r = runner_test::run_game(cmd);
    EXPECT_EQ(r.code, 0) << r.err;
    std::vector<Picture> out;
    for (const auto& s : shots) {
        out.emplace_back(shot(s.second));
        EXPECT_FALSE(out.back().empty()) << s.second;
    }
    return out;
}

std::string input_file(const std::string& name, const std::string& lines) {
    const fs::path p = runner_test::temp_dir() / name;
    runner_test::write_file(p, lines);
    return p.string();
}

Region around(double cx, double cy, int r) {
    return Region{static_cast<int>(cx) - r, static_cast<int>(cy) - r, static_cast<int>(cx) + r, static_cast<int>(cy) + r};
}

// ------------------------------------------------------------------ splash

bool red(const Rgb& p) { return (p.hue() < 15 || p.hue() > 345) && p.saturation() > 0.45 && p.value() > 0.3; }
bool white(const Rgb& p) { return p.r > 215 && p.g > 210 && p.b > 200; }
bool iris_colour(const Rgb& p) {  // brown, amber or green
    return p.hue() >= 20 && p.hue() <= 150 && p.saturation() > 0.35 && p.value() > 0.25 && p.value() < 0.9;
}
bool near_black(const Rgb& p) { return p.value() < 0.2; }

// The eyes stand at (room_width / 2 - 172.5, room_height / 2 - 20.3) and
// (room_width / 2 + 177.3, room_height / 2 - 20.3) of the 1136 x 640 splash room.
TEST(FrontendPicture, SplashEyesArePlainEyes) {
    const auto pics = run_pictures("--steps 12", {{1, "splash_1.png"}, {11, "splash_11.png"}});
    for (const Picture& pic : pics) {
        for (const double cx : {568 - 172.5, 568 + 177.3}) {
            const double cy = 320 - 20.3;
            const Region eye = around(cx, cy, 50);
            EXPECT_EQ(pic.count(eye, red), 0) << "red in the eye at x " << cx;
            EXPECT_GT(pic.count(eye, white), 1500) << "white of the eye at x " << cx;
            EXPECT_GT(pic.count(eye, iris_colour), 500) << "iris at x " << cx;
            EXPECT_EQ(pic.count(around(cx, cy, 4), near_black), 64) << "round pupil at x " << cx;
            // Between the pupil and the iris's rim: no marks.
            int marks = 0;
            for (int y = static_cast<int>(cy) - 22; y <= cy + 22; ++y)
                for (int x = static_cast<int>(cx) - 22; x <= cx + 22; ++x) {
                    const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
                    if (d > 13 && d < 21) marks += near_black(pic.at(x, y));
                }
            EXPECT_EQ(marks, 0) << "marks around the pupil at x " << cx;
        }
    }
}

// ------------------------------------------------------------------ character select

// The player's list is dragged up by 1.2 portraits and held (step 20), let go and its
// centred portrait chosen; then the opponent's list is dragged up the same way and held
// (step 72). Step 8 shows both lists at rest.
std::string character_select_input() {
    std::string s;
    auto drag = [&s](int step, int x) {
        s += std::to_string(step) + " touch 0 " + std::to_string(x) + " 420 down\n";
        for (int i = 1; i <= 6; ++i) s += std::to_string(step + i) + " touch 0 " + std::to_string(x) + " " + std::to_string(420 - 37 * i) + " move\n";
    };
    drag(10, 150);
    s += "22 touch 0 150 198 up\n40 touch 0 150 320 down\n41 touch 0 150 320 up\n";
    drag(60, 986);
    return input_file("character_select.txt", s);
}

const std::vector<std::pair<int, std::string>> kSelectShots = {{8, "select_rest.png"}, {20, "select_player_up.png"}, {72, "select_both_up.png"}};

TEST(FrontendPicture, TagsStayOverTheMovingLists) {
    const auto pics = run_pictures("--steps 75 --room rm_character_select --input " + character_select_input(), kSelectShots);
    const Picture &rest = pics[0], &player_up = pics[1], &both_up = pics[2];
    // The tags (180 x 50 at (room_width / 8, 80) and (room_width * 7 / 8, 80)), inside their rounded edge.
    const Region player_tag{58, 60, 226, 100}, cpu_tag{910, 60, 1078, 100};
    EXPECT_EQ(player_up.differences(rest, player_tag), 0);
    EXPECT_EQ(both_up.differences(rest, player_tag), 0);
    EXPECT_EQ(both_up.differences(rest, cpu_tag), 0);
    // Each list's top portrait does reach up under its tag.
    EXPECT_GT(player_up.differences(rest, Region{102, 106, 198, 140}), 500);
    EXPECT_GT(both_up.differences(rest, Region{938, 106, 1034, 140}), 500);
}

// Writing would change with the font; the portraits and preview pictures of both sides
// are the same whichever font the game writes with, at rest and with both lists moved.
TEST(FrontendPicture, CharacterPicturesCarryNoWriting) {
    ASSERT_TRUE(fs::exists(kOtherFont)) << kOtherFont << " is not installed (scripts/deps.sh installs it)";
    const std::string args = "--steps 75 --room rm_character_select --input " + character_select_input();
    const auto plain = run_pictures(args, kSelectShots);
    std::vector<std::pair<int, std::string>> other_shots;
    for (const auto& [step, name] : kSelectShots) other_shots.emplace_back(step, "font_" + name);
    const auto other = run_pictures(args + " --font " + kOtherFont, other_shots);
    // Both sides' portraits and preview strips, clear of the tags, the title, VS and BACK.
    const Region player_side{60, 110, 360, 640}, enemy_side{776, 110, 1076, 640};
    for (size_t i = 0; i < plain.size(); ++i) {
        EXPECT_EQ(plain[i].differences(other[i], player_side), 0) << kSelectShots[i].second;
        EXPECT_EQ(plain[i].differences(other[i], enemy_side), 0) << kSelectShots[i].second;
    }
    // The font does reach the picture: the tags are written with it.
    EXPECT_GT(plain[0].differences(other[0], Region{52, 55, 232, 105}), 50);
}

// The list's second portrait, below the centred one, stands at (150, room_height / 2 + 185)
// on the player's side and at (room_width - 150, room_height / 2 + 185) on the opponent's,
// 105 px square (0.525 of the 200 px portrait). The bust inside is cut at the bottom: it
// fades into the panel before the frame's rim, and the rim runs unbroken under it.
TEST(FrontendPicture, PortraitBelowTheCentreFadesIntoItsFrame) {
    const auto pics = run_pictures("--steps 10 --room rm_character_select", {{8, "select_below.png"}});
    const Picture& pic = pics[0];
    auto close = [](const Rgb& a, const Rgb& b) { return std::abs(a.r - b.r) <= 12 && std::abs(a.g - b.g) <= 12 && std::abs(a.b - b.b) <= 12; };
    for (const double cx : {150.0, 1136 - 150.0}) {
        SCOPED_TRACE(cx < 568 ? "player's list" : "opponent's list");
        const double left = cx - 52.5, bottom = 320 + 185 + 52.5;
        // The rim's colour halfway up its side, the panel's beside the bust low down.
        const Rgb rim = pic.at(static_cast<int>(cx < 568 ? left + 2 : left + 103), 505);
        const Rgb panel = pic.at(static_cast<int>(cx < 568 ? left + 9 : left + 96), static_cast<int>(bottom - 12));
        const Region rim_row{static_cast<int>(left + 14), static_cast<int>(bottom - 2), static_cast<int>(left + 91), static_cast<int>(bottom - 1)};
        const Region above_rim{rim_row.x1, static_cast<int>(bottom - 7), rim_row.x2, static_cast<int>(bottom - 6)};
        EXPECT_EQ(pic.count(rim_row, [&](const Rgb& p) { return close(p, rim); }), rim_row.x2 - rim_row.x1) << "the rim";
        EXPECT_EQ(pic.count(above_rim, [&](const Rgb& p) { return close(p, panel); }), above_rim.x2 - above_rim.x1) << "the fade";
        // The bust itself shows higher up, in the middle of the panel.
        EXPECT_GT(pic.count(Region{static_cast<int>(cx - 30), 470, static_cast<int>(cx + 30), 530}, [&](const Rgb& p) { return !close(p, panel); }), 1000);
    }
}

// A copy of the assets in which the named sprites are see-through, each at its own size.
std::string assets_with_clear(const std::string& name, const std::vector<std::string>& sprites) {
    const fs::path dir = testing_support::copy_of_assets(runner_test::temp_dir() / name);
    eng::Assets assets;
    EXPECT_EQ(assets.load_manifest((dir / "manifest.txt").string()), "");
    for (const std::string& s : sprites) {
        const eng::Sprite& sp = assets.sprite_at(assets.find_sprite(s));
        EXPECT_TRUE(testing_support::write_sprite_file(dir, s, sp.width * sp.frames, sp.height, [](int, int) { return SDL_Color{0, 0, 0, 0}; }));
    }
    return dir.string();
}

// The preview picture beside each centred portrait stands clear of it: with the portraits
// and their selection frames see-through, whatever the preview draws lies outside the
// square they fill (150 px at 0.75, about each list's centre point), so nothing of the
// preview is hidden behind them; and the preview does show beside it.
TEST(FrontendPicture, PreviewStandsClearOfTheCentredPortrait) {
    const std::string args = "--steps 10 --room rm_character_select --assets ";
    const std::vector<std::string> portraits = {"spr_character_select_button", "spr_character_select"};
    std::vector<std::string> all = portraits;
    all.push_back("spr_menu_characters_right");
    const auto with_preview = run_pictures(args + assets_with_clear("no_portraits", portraits), {{8, "previews.png"}});
    const auto without = run_pictures(args + assets_with_clear("no_pictures", all), {{8, "no_previews.png"}});
    for (const double cx : {150.0, 1136 - 150.0}) {
        SCOPED_TRACE(cx < 568 ? "player's side" : "opponent's side");
        const Region square{static_cast<int>(cx - 75), 320 - 75, static_cast<int>(cx + 75), 320 + 75};
        EXPECT_EQ(with_preview[0].differences(without[0], square), 0) << "the preview reaches into the portrait's square";
        const Region beside = cx < 568 ? Region{square.x2, 180, 480, 460} : Region{656, 180, square.x1, 460};
        EXPECT_GT(with_preview[0].differences(without[0], beside), 3000) << "the preview shows beside the portrait";
    }
}

// ------------------------------------------------------------------ headwear

// A field of the view in a trace line.
double view_field(const std::string& line, const char* key) {
    const auto v = line.find("\"view\":{");
    const auto k = line.find(std::string("\"") + key + "\":", v);
    return std::stod(line.substr(k + std::strlen(key) + 3));
}


// A run of the pixels that pass the test along one row, the longest in the region.
template <typename Test>
int longest_run(const Picture& pic, const Region& r, Test test) {
    int best = 0;
    for (int y = std::max(0, r.y1); y < std::min(pic.height(), r.y2); ++y)
        for (int x = std::max(0, r.x1), run = 0; x < std::min(pic.width(), r.x2); ++x) {
            run = test(pic.at(x, y)) ? run + 1 : 0;
            best = std::max(best, run);
        }
    return best;
}

// drumel's trim is yellow and jeskel's off-white; what either wears on the head in that
// colour is no band across the forehead: no run of it across the head (a band was 13 px
// long on the fighter, 10.4 px in the HUD's portrait), only the short marks of pins and a
// clip. Each stands on both sides, in the fight and in its HUD portrait.
TEST(FrontendPicture, NoBandAcrossTheForehead) {
    struct Trim {
        const char* key;
        Rgb colour;
    };
    const Trim drumel{"drumel", {0xf0, 0xe0, 0x70}}, jeskel{"jeskel", {0xf0, 0xe8, 0xd0}};
    for (const auto& [player, enemy] : {std::pair{drumel, jeskel}, std::pair{jeskel, drumel}}) {
        const std::string trace = (runner_test::temp_dir() / "headwear.jsonl").string();
        const std::string name = std::string("headwear_") + player.key + ".png";
        const auto pics = run_pictures(std::string("--steps 16 --seed 3 --room rm_verdalis --training 1 --player ") + player.key +
                                           " --enemy " + enemy.key + " --trace " + trace,
                                       {{16, name}});
        const auto lines = runner_test::read_lines(trace);
        ASSERT_EQ(lines.size(), 16u);
        const Picture& pic = pics[0];
        const double vx = view_field(lines.back(), "x"), vy = view_field(lines.back(), "y"), vw = view_field(lines.back(), "w");
        const double sx = pic.width() / vw, sy = pic.height() / view_field(lines.back(), "h");
        auto room_region = [&](double x1, double y1, double x2, double y2) {
            return Region{static_cast<int>((x1 - vx) * sx), static_cast<int>((y1 - vy) * sy), static_cast<int>((x2 - vx) * sx),
                          static_cast<int>((y2 - vy) * sy)};
        };
        for (const auto& [side, trim] : {std::pair{"player", player}, std::pair{"enemy", enemy}}) {
            SCOPED_TRACE(std::string(trim.key) + " as the " + side);
            // The trim colour, or the trim mixed with the outline's ink along a thin stroke.
            auto is_trim = [&](const Rgb& p) {
                const Rgb ink{0x10, 0x10, 0x18};
                const double kr = double(p.r - ink.r) / (trim.colour.r - ink.r), kg = double(p.g - ink.g) / (trim.colour.g - ink.g),
                             kb = double(p.b - ink.b) / (trim.colour.b - ink.b);
                const double mean = (kr + kg + kb) / 3;
                return mean > 0.55 && std::max({std::abs(kr - mean), std::abs(kg - mean), std::abs(kb - mean)}) < 0.1;
            };
            const std::string at = std::string("\"") + side + "\":{";
            const auto field = [&](const char* key) {
                const auto k = lines.back().find(std::string("\"") + key + "\":", lines.back().find(at));
                return std::stod(lines.back().substr(k + std::strlen(key) + 3));
            };
            const double x = field("x"), y = field("y");
            // The head of the standing fighter: about 57 px above its feet.
            const Region head = room_region(x - 14, y - 72, x + 14, y - 46);
            EXPECT_GT(pic.count(head, is_trim), 0) << "the pins or the clip show";
            EXPECT_LT(longest_run(pic, head, is_trim), 8 * sx) << "on the fighter";
            // The upper half of the HUD portrait (40 px square, 10 px below the view's top),
            // inside its rim (in a shade of the trim).
            const double px = std::string(side) == "player" ? vx + 5 : vx + vw - 45;
            const Region portrait = room_region(px + 3, vy + 13, px + 37, vy + 32);
            EXPECT_LT(longest_run(pic, portrait, is_trim), 7 * sx) << "in the HUD portrait";
        }
    }
}

// ------------------------------------------------------------------ main menu

// In step 2 the menu items have not yet risen into view, so the band where the PLAY button
// comes to rest shows the character picture alone: it is the same with any font.
TEST(FrontendPicture, MainMenuPictureHasNoCaption) {
    ASSERT_TRUE(fs::exists(kOtherFont)) << kOtherFont << " is not installed (scripts/deps.sh installs it)";
    const std::string args = "--steps 3 --seed 5 --room rm_main_menu";
    const auto plain = run_pictures(args, {{2, "menu.png"}});
    const auto other = run_pictures(args + " --font " + kOtherFont, {{2, "font_menu.png"}});
    EXPECT_EQ(plain[0].differences(other[0], Region{380, 140, 756, 600}), 0);
}

// ------------------------------------------------------------------ dust

// The floor's top in the training field and the view of a step, from the trace.
constexpr double kFloorTop = 434;

// A copy of the assets in which the two dusts are see-through: the same run without dust.
std::string assets_without_dust() {
    const fs::path dir = testing_support::copy_of_assets(runner_test::temp_dir() / "no_dust");
    for (const auto& [name, frames] : {std::pair{"spr_dash", 4}, std::pair{"spr_rush", 8}})
        EXPECT_TRUE(testing_support::write_sprite_file(dir, name, 64 * frames, 64, [](int, int) { return SDL_Color{0, 0, 0, 0}; }));
    return dir.string();
}

// The player runs at the opponent (the run dust trails behind it), then dashes back (the
// back-dash dust). Whatever the dust changes in the picture lies above the floor's top
// line, within reach of the feet, and none of it inside the floor band.
TEST(FrontendPicture, DustStandsOnTheFloor) {
    const std::string input = input_file("dust.txt", "100 key 39 down\n160 key 39 up\n170 key 37 down\n200 key 37 up\n");
    const std::string trace = (runner_test::temp_dir() / "dust.jsonl").string();
    const std::string args = "--steps 175 --room rm_training_field --player tavrin --enemy kelmor --training 1 --input " + input;
    const std::vector<std::pair<int, std::string>> shots = {{103, "run.png"}, {173, "dash.png"}};
    const auto with_dust = run_pictures(args + " --trace " + trace, shots);
    const auto without = run_pictures(args + " --assets " + assets_without_dust(), {{103, "run_clear.png"}, {173, "dash_clear.png"}});
    const auto lines = runner_test::read_lines(trace);
    ASSERT_GE(lines.size(), 173u);
    for (size_t i = 0; i < shots.size(); ++i) {
        const std::string& line = lines[static_cast<size_t>(shots[i].first) - 1];
        const double vy = view_field(line, "y"), vh = view_field(line, "h");
        const Picture& pic = with_dust[i];
        const int floor_row = static_cast<int>(std::lround((kFloorTop - vy) * pic.height() / vh));
        const int px = static_cast<int>(std::ceil(pic.height() / vh));  // one room pixel
        EXPECT_EQ(pic.differences(without[i], Region{0, floor_row + px, pic.width(), pic.height()}), 0) << shots[i].second;
        EXPECT_GT(pic.differences(without[i], Region{0, floor_row - 30 * px, pic.width(), floor_row + px}), 200) << shots[i].second;
    }
}

}  // namespace
