// The real game draws a recognisable stage: run it (headless, and in a window under Xvfb),
// take a screenshot of step 30 and check that the HUD corner and the fighters' band are
// drawn, not one flat colour.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <set>
#include <string>

#include "tests/support/picture.h"

namespace {

struct Region {
    const char* what;
    int x1, y1, x2, y2;
};
// Display pixels of a 1136 x 640 picture: the player's portrait and bars, the computer's,
// and the band in which the fighters stand.
constexpr Region kRegions[] = {
    {"player HUD", 0, 0, 420, 120},
    {"computer HUD", 716, 0, 1136, 120},
    {"fighters", 150, 300, 1000, 560},
};

std::string temp_file(const char* name) { return ::testing::TempDir() + name; }

int run(const std::string& command) {
    const int rc = std::system(command.c_str());
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

// Distinct colours in a region of the picture.
size_t colours_in(SDL_Surface* s, const Region& r) {
    std::set<Uint32> seen;
    SDL_LockSurface(s);
    for (int y = r.y1; y < r.y2 && y < s->h; ++y)
        for (int x = r.x1; x < r.x2 && x < s->w; ++x)
            seen.insert(reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x] & 0xFFFFFFu);
    SDL_UnlockSurface(s);
    return seen.size();
}

void expect_picture(const std::string& file, const Region* regions, size_t count) {
    SDL_Surface* raw = IMG_Load(file.c_str());
    ASSERT_NE(raw, nullptr) << file << ": " << IMG_GetError();
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, 1136);
    EXPECT_EQ(s->h, 640);
    for (size_t i = 0; i < count; ++i)
        EXPECT_GE(colours_in(s, regions[i]), 8u) << regions[i].what << " looks flat in " << file;
    SDL_FreeSurface(s);
}

void expect_stage_picture(const std::string& file) { expect_picture(file, kRegions, std::size(kRegions)); }

// The window tests run the game under Xvfb; a machine without it fails them rather than
// passing over them, so a missing install step cannot pass for a green run.
const char* const kNoXvfb = "xvfb-run is not installed (scripts/deps.sh installs it)";
bool have_xvfb() { return run("command -v xvfb-run > /dev/null 2>&1") == 0; }

const char* kArgs = " --room rm_training_field --steps 40 --screenshot 30:";

TEST(PlatformScreenshot, HeadlessPictureShowsTheStage) {
    const std::string file = temp_file("platform_headless.png");
    std::remove(file.c_str());
    ASSERT_EQ(run(std::string(FIGHTER_BINARY) + " --headless" + kArgs + file), 0);
    expect_stage_picture(file);
}

TEST(PlatformScreenshot, WindowPictureShowsTheStage) {
    ASSERT_TRUE(have_xvfb()) << kNoXvfb;
    const std::string file = temp_file("platform_window.png");
    std::remove(file.c_str());
    ASSERT_EQ(run("SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 xvfb-run -a " + std::string(FIGHTER_BINARY) + kArgs + file + " 2>/dev/null"), 0);
    expect_stage_picture(file);
}

// On a phone the fight shows both bars and portraits and the seven touch keys: the pause key
// at the top centre, the arrows and B on the left, A on the right (display pixels, 1.8 x).
TEST(PlatformScreenshot, AndroidWindowShowsBarsPortraitsAndTouchKeys) {
    ASSERT_TRUE(have_xvfb()) << kNoXvfb;
    const std::string file = temp_file("platform_android.png");
    std::remove(file.c_str());
    ASSERT_EQ(run("SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 xvfb-run -a " + std::string(FIGHTER_BINARY) +
                  " --platform android" + kArgs + file + " 2>/dev/null"),
              0);
    static constexpr Region kPhone[] = {
        {"player portrait", 10, 20, 100, 110}, {"player bars", 110, 30, 410, 90},
        {"computer bars", 714, 30, 1034, 90},  {"computer portrait", 1036, 20, 1126, 110},
        {"pause key", 527, 38, 610, 122},      {"up key", 193, 113, 302, 222},
        {"left key", 53, 253, 162, 362},       {"B key", 193, 253, 302, 362},
        {"right key", 333, 253, 442, 362},     {"down key", 193, 393, 302, 502},
        {"A key", 939, 253, 1048, 362},
    };
    expect_picture(file, kPhone, std::size(kPhone));
}

// bruvik's warp vortex turns over the opponent in subtractive blend: it darkens the stage
// along its ring only, not as a dark square over the whole sprite, and the window (whose
// renderer under Xvfb has no custom blends) shows the very picture the headless runner draws.
TEST(PlatformScreenshot, VortexDarkensOnlyItsRingAlikeInWindowAndHeadless) {
    const std::string input = temp_file("vortex_input.txt");
    {
        std::FILE* f = std::fopen(input.c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fputs("37 key 40 down\n38 key 40 up\n39 key 40 down\n40 key 40 up\n"
                   "41 key 37 down\n42 key 37 up\n43 key 90 down\n44 key 90 up\n", f);
        std::fclose(f);
    }
    const std::string args = " --seed 1 --steps 60 --room rm_rocks_night --player bruvik --enemy tavrin --training 1 --input " +
                             input + " --screenshot 56:";
    const std::string headless = temp_file("vortex_headless.png"), window = temp_file("vortex_window.png");
    std::remove(headless.c_str());
    ASSERT_EQ(run(std::string(FIGHTER_BINARY) + " --headless" + args + headless), 0);
    const testing_support::Picture h(headless);
    ASSERT_FALSE(h.empty());
    // The vortex's sprite square (64 px turned, about 140 display px) around the opponent.
    const testing_support::Region square{740, 440, 910, 620};
    const int area = (square.x2 - square.x1) * (square.y2 - square.y1);
    const int dark = h.count(square, [](testing_support::Rgb c) { return c.value() < 0.06; });
    EXPECT_GT(dark, area / 40) << "the ring shows";
    EXPECT_LT(dark, area / 4) << "a dark square covers the opponent";

    ASSERT_TRUE(have_xvfb()) << kNoXvfb;
    std::remove(window.c_str());
    ASSERT_EQ(run("SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 xvfb-run -a " + std::string(FIGHTER_BINARY) + args + window +
                  " 2>/dev/null"),
              0);
    const testing_support::Picture wp(window);
    ASSERT_EQ(wp.width(), h.width());
    ASSERT_EQ(wp.height(), h.height());
    EXPECT_EQ(wp.differences(h, {0, 0, h.width(), h.height()}), 0) << "the window shows another picture";
}

// A screenshot that cannot be written ends the run with the runner's error code.
TEST(PlatformScreenshot, UnwritableFileIsAnError) {
    EXPECT_EQ(run(std::string(FIGHTER_BINARY) + " --headless" + kArgs + "/nonexistent-dir/x.png 2>/dev/null"), 2);
}

}  // namespace
