// What a stage room shows behind the fight: its own backdrop, the part under the view lined
// up with the room wherever the camera goes, and a picture file in the assets in its place.
// The pictures are the runner's screenshots (headless, software renderer) and one small
// world drawn straight through the renderer.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/display.h"
#include "engine/world.h"
#include "platform/sdl/font.h"
#include "tests/runner/run_process.h"
#include "tests/support/software_screen.h"
#include "tests/support/stage_art.h"

namespace {

namespace fs = std::filesystem;

using testing_support::apart;
using testing_support::kStageRooms;
using testing_support::mean_of;
using Rgb = testing_support::MeanColour;

using eng::kDisplayH;
using eng::kDisplayW;

// A screenshot as RGBA bytes.
struct Shot {
    int w = 0, h = 0;
    std::vector<uint8_t> px;
    art::Color at(int x, int y) const {
        const uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
        return art::Color{p[0], p[1], p[2], p[3]};
    }
};
Shot load(const fs::path& file) {
    Shot s;
    SDL_Surface* raw = IMG_Load(file.string().c_str());
    if (!raw) return s;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    s.w = rgba->w, s.h = rgba->h;
    s.px.resize(static_cast<size_t>(s.w) * s.h * 4);
    for (int y = 0; y < s.h; ++y)
        std::copy_n(static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch, s.w * 4, &s.px[static_cast<size_t>(y) * s.w * 4]);
    SDL_FreeSurface(rgba);
    return s;
}

// The room rectangle the stage view showed in a step, read from the trace.
struct ViewRect {
    double x = 0, y = 0, w = 0, h = 0;
};
ViewRect view_at(const fs::path& trace, int step) {
    ViewRect v;
    const auto lines = runner_test::read_lines(trace);
    if (step < 1 || static_cast<size_t>(step) > lines.size()) return v;
    const std::string& l = lines[static_cast<size_t>(step) - 1];
    const size_t at = l.find("\"view\":{");
    if (at != std::string::npos)
        std::sscanf(l.c_str() + at, "\"view\":{\"x\":%lf,\"y\":%lf,\"w\":%lf,\"h\":%lf", &v.x, &v.y, &v.w, &v.h);
    return v;
}

// A rectangle of display pixels.
struct Region {
    int x1, y1, x2, y2;
};

// The display rectangles of the two fighters (their sheet's frame, with a margin for what
// they hold or throw) in a step, read from the trace.
std::vector<Region> fighters_at(const fs::path& trace, int step, const ViewRect& v) {
    std::vector<Region> out;
    const auto lines = runner_test::read_lines(trace);
    if (step < 1 || static_cast<size_t>(step) > lines.size()) return out;
    const std::string& l = lines[static_cast<size_t>(step) - 1];
    for (const char* side : {"\"player\":{", "\"enemy\":{"}) {
        const size_t at = l.find(side);
        if (at == std::string::npos) continue;
        const size_t xs = l.find("\"x\":", at), ys = l.find("\"y\":", at);
        double x = 0, y = 0;
        if (xs == std::string::npos || ys == std::string::npos || std::sscanf(l.c_str() + xs, "\"x\":%lf", &x) != 1 ||
            std::sscanf(l.c_str() + ys, "\"y\":%lf", &y) != 1)
            continue;
        auto dx = [&](double rx) { return static_cast<int>((rx - v.x) * kDisplayW / v.w); };
        auto dy = [&](double ry) { return static_cast<int>((ry - v.y) * kDisplayH / v.h); };
        out.push_back(Region{dx(x - 45), dy(y - 85), dx(x + 45), dy(y + 10)});
    }
    return out;
}
bool overlaps(const Region& a, const Region& b) { return a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2; }
Rgb shot_mean(const Shot& s, const Region& r) {
    return mean_of([&](int x, int y) { return s.at(x, y); }, r.x1, r.y1, r.x2, r.y2);
}
// The same region of the room in a scene painted through a window (a backdrop or a picture).
Rgb scene_mean(const art::Canvas& c, const art::SceneWindow& win, const ViewRect& v, const Region& r) {
    auto cx = [&](int dx) { return static_cast<int>(std::lround((v.x + dx * v.w / kDisplayW - win.x0) * win.scale)); };
    auto cy = [&](int dy) { return static_cast<int>(std::lround((v.y + dy * v.h / kDisplayH - win.y0) * win.scale)); };
    return mean_of([&](int x, int y) { return c.at(x, y); }, cx(r.x1), cy(r.y1), cx(r.x2), cy(r.y2));
}
size_t colours_in(const Shot& s, const Region& r) {
    std::set<uint32_t> seen;
    for (int y = r.y1; y < r.y2; ++y)
        for (int x = r.x1; x < r.x2; ++x) {
            const art::Color p = s.at(x, y);
            seen.insert(p.r << 16 | p.g << 8 | p.b);
        }
    return seen.size();
}

// The band above the heads of fighters standing on the floor, below the bars: eight regions
// across the screen.
std::vector<Region> sky_band() {
    std::vector<Region> out;
    for (int i = 0; i < 8; ++i) out.push_back(Region{i * 142, 130, i * 142 + 142, 340});
    return out;
}

class StageBackdrop : public ::testing::Test {
protected:
    static const std::vector<art::Canvas>& backdrops() { return testing_support::stage_art().backdrops; }
    static const std::vector<art::Canvas>& pictures() { return testing_support::stage_art().pictures; }

    // Runs a stage room headless and takes screenshots of the given steps; the trace gives
    // each step's view.
    static void run_stage(const std::string& room, const std::string& extra, const std::vector<int>& steps, const fs::path& dir,
                          int last) {
        std::string args = "--headless --room rm_" + room + " --steps " + std::to_string(last) + " --trace " +
                           (dir / "trace.jsonl").string() + " " + extra;
        for (int s : steps) args += " --screenshot " + std::to_string(s) + ":" + (dir / (std::to_string(s) + ".png")).string();
        const auto r = runner_test::run_game(args);
        ASSERT_EQ(r.code, 0) << r.err;
    }
    static fs::path dir_for(const std::string& name) {
        const fs::path d = runner_test::temp_dir() / name;
        fs::create_directories(d);
        return d;
    }
};

// Each stage's opening view shows its backdrop behind the fighters: not a flat fill, the same
// colours as its backdrop and as its picture in the carousel over the same part of the room,
// and no other stage's.
TEST_F(StageBackdrop, EachStageShowsItsOwnBackdrop) {
    const art::SceneWindow whole{};
    const art::SceneWindow in_picture = art::carousel_window(480, 270);
    const Region between_bars{430, 130, 700, 370};
    std::vector<Rgb> seen;
    for (int i = 0; i < art::kStageCount; ++i) {
        const fs::path dir = dir_for(std::string("backdrop_") + kStageRooms[i]);
        run_stage(kStageRooms[i], "", {30}, dir, 30);
        const Shot shot = load(dir / "30.png");
        ASSERT_EQ(shot.w, kDisplayW) << kStageRooms[i];
        const ViewRect v = view_at(dir / "trace.jsonl", 30);
        ASSERT_GT(v.w, 0) << kStageRooms[i];
        EXPECT_GE(colours_in(shot, between_bars), 12u) << kStageRooms[i] << " shows a flat fill";
        const Rgb shown = shot_mean(shot, between_bars);
        seen.push_back(shown);
        EXPECT_LT(apart(shown, scene_mean(backdrops()[i], whole, v, between_bars)), 4) << kStageRooms[i];
        const double own = apart(shown, scene_mean(pictures()[i], in_picture, v, between_bars));
        EXPECT_LT(own, 10) << kStageRooms[i] << " does not look like its stage picture";
        for (int j = 0; j < art::kStageCount; ++j)
            if (j != i) {
                EXPECT_LT(own, apart(shown, scene_mean(pictures()[j], in_picture, v, between_bars)))
                    << kStageRooms[i] << " vs " << kStageRooms[j];
            }
    }
    for (size_t i = 0; i < seen.size(); ++i)
        for (size_t j = i + 1; j < seen.size(); ++j)
            EXPECT_GT(apart(seen[i], seen[j]), 16) << kStageRooms[i] << " vs " << kStageRooms[j];
}

// Wherever the camera goes (the left end, the start, up in a jump, the middle and the right
// end of the room) the screen shows the part of the backdrop under the view.
TEST_F(StageBackdrop, BackdropFollowsTheView) {
    const fs::path dir = dir_for("backdrop_camera");
    runner_test::write_file(dir / "over.txt", "20 key 39 down\n60 key 38 down\n62 key 38 up\n100 key 38 down\n102 key 38 up\n"
                                              "140 key 38 down\n142 key 38 up\n");
    runner_test::write_file(dir / "back.txt", "20 key 37 down\n");
    const int stage = 4;  // ruins: walls and pillars at every camera position
    struct Take {
        const char* input;
        int step;
    };
    const Take takes[] = {{"back.txt", 200}, {"over.txt", 30}, {"over.txt", 80}, {"over.txt", 200}, {"over.txt", 300}};
    std::set<long> lefts;
    for (const Take& t : takes) {
        const fs::path shots = dir_for(std::string("backdrop_camera_") + t.input + std::to_string(t.step));
        run_stage(kStageRooms[stage], "--seed 5 --input " + (dir / t.input).string(), {t.step}, shots, t.step);
        const Shot shot = load(shots / (std::to_string(t.step) + ".png"));
        ASSERT_EQ(shot.w, kDisplayW);
        const ViewRect v = view_at(shots / "trace.jsonl", t.step);
        lefts.insert(std::lround(v.x));
        const std::vector<Region> fighters = fighters_at(shots / "trace.jsonl", t.step, v);
        int compared = 0;
        for (const Region& r : sky_band()) {
            if (std::any_of(fighters.begin(), fighters.end(), [&](const Region& f) { return overlaps(f, r); })) continue;
            ++compared;
            EXPECT_LT(apart(shot_mean(shot, r), scene_mean(backdrops()[stage], art::SceneWindow{}, v, r)), 4)
                << t.input << " step " << t.step << " view x " << v.x << " region x " << r.x1;
        }
        EXPECT_GE(compared, 5) << t.input << " step " << t.step;
    }
    EXPECT_GE(lefts.size(), 4u) << "the camera should have shown several parts of the room";
}

// A picture file with a backdrop's name replaces the painting; the other stages keep theirs.
TEST_F(StageBackdrop, PictureFileReplacesTheBackdrop) {
    const fs::path assets_dir = dir_for("backdrop_assets");
    fs::create_directories(assets_dir / "sprites");
    for (const char* f : {"manifest.txt", "rooms_menu.txt", "rooms_stage.txt"})
        fs::copy_file(fs::path(FIGHTER_SOURCE_DIR) / "assets" / f, assets_dir / f, fs::copy_options::overwrite_existing);
    SDL_Surface* pic = SDL_CreateRGBSurfaceWithFormat(0, 1400, 480, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(pic, nullptr, SDL_MapRGBA(pic->format, 12, 200, 90, 255));
    ASSERT_EQ(IMG_SavePNG(pic, (assets_dir / "sprites" / "spr_backdrop_verdalis.png").string().c_str()), 0);
    SDL_FreeSurface(pic);

    const Region sky{430, 130, 700, 370}, floor{0, 560, 1136, 640};
    for (const char* room : {"verdalis", "rocks_day"}) {
        const fs::path dir = dir_for(std::string("backdrop_file_") + room);
        run_stage(room, "--assets " + assets_dir.string(), {30}, dir, 30);
        const Shot shot = load(dir / "30.png");
        ASSERT_EQ(shot.w, kDisplayW);
        const bool replaced = std::string(room) == "verdalis";
        for (const Region& r : {sky, floor})
            EXPECT_EQ(replaced, apart(shot_mean(shot, r), Rgb{12, 200, 90}) < 3) << room << " region y " << r.y1;
        if (replaced) {
            EXPECT_EQ(colours_in(shot, sky), 1u) << room;
        }
    }
}

// A world of one room drawn through the software renderer: the view's edge falls between
// room pixels, and each screen pixel still shows the backdrop pixel under it.
class BackdropPicture : public ::testing::Test {
protected:
    void SetUp() override {
        dir = runner_test::temp_dir() / "backdrop_picture";
        fs::create_directories(dir / "sprites");
        // Every pixel of the file says where it is: red 4 x its column, green 8 x its row.
        SDL_Surface* pic = SDL_CreateRGBSurfaceWithFormat(0, 64, 32, 32, SDL_PIXELFORMAT_RGBA32);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 64; ++x) {
                const SDL_Rect px{x, y, 1, 1};
                SDL_FillRect(pic, &px, SDL_MapRGBA(pic->format, static_cast<Uint8>(x * 4), static_cast<Uint8>(y * 8), 100, 255));
            }
        ASSERT_EQ(IMG_SavePNG(pic, (dir / "sprites" / "spr_where.png").string().c_str()), 0);
        SDL_FreeSurface(pic);
        ASSERT_EQ(font.open("", 16), "");
        ASSERT_EQ(w.assets().parse_manifest("sprite spr_where 1 64 32 0 0 0 0 64 32 hidden\n"
                                            "sprite spr_none 1 8 8 0 0 0 0 8 8 hidden\n",
                                            "test"),
                  "");
        // A view of 32 x 16 room pixels from (10.5, 4.5) onto a 64 x 32 display: 2 x.
        ASSERT_EQ(w.parse_rooms("room rm_test 64 32\nbackground 0\nbackdrop spr_where\nview 10.5 4.5 32 16 64 32 0 0\n", "test"),
                  "");
        w.set_display(64, 32);
        screen = std::make_unique<testing_support::SoftwareScreen>(w, font, dir.string(), 64, 32);
        w.draw().set_renderer(&screen->renderer());
        w.start_in(w.room("rm_test"));
    }
    void TearDown() override {
        w.draw().set_renderer(nullptr);
        screen.reset();
    }

    fs::path dir;
    eng::World w;
    platform::GameFont font;
    std::unique_ptr<testing_support::SoftwareScreen> screen;
};

TEST_F(BackdropPicture, EachScreenPixelShowsTheBackdropPixelUnderIt) {
    w.step();
    int wrong = 0;
    for (int py = 0; py < 32; ++py)
        for (int px = 0; px < 64; ++px) {
            const int rx = static_cast<int>(std::floor(10.5 + (px + 0.5) / 2));
            const int ry = static_cast<int>(std::floor(4.5 + (py + 0.5) / 2));
            const SDL_Color c = screen->pixel(px, py);
            if (c.r != rx * 4 || c.g != ry * 8) ++wrong;
        }
    EXPECT_EQ(wrong, 0);
}

}  // namespace
