// Override files that cannot be read: each is named once on stderr with SDL's reason, and
// the generated picture or sound takes its place. Files that are simply absent say nothing.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "platform/sdl/audio.h"
#include "tests/support/picture.h"

namespace {

namespace fs = std::filesystem;

// A copy of the game's assets directory in a fresh temporary place.
fs::path copy_of_assets(const std::string& name) { return testing_support::copy_of_assets(fs::path(::testing::TempDir()) / name); }

void write_file(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

bool mentions(const std::vector<std::string>& lines, const std::string& path) {
    for (const auto& l : lines)
        if (l.find(path) != std::string::npos && l.find("cannot be read (") != std::string::npos &&
            l.find("(unknown error)") == std::string::npos)
            return true;
    return false;
}

// Two bar pictures that cannot be read, in a stage picture: one line for each, and the
// generated bars drawn in their place.
TEST(OverrideFiles, UnreadablePicturesAreNamedAndTheGeneratedOnesDrawn) {
    const fs::path dir = copy_of_assets("override_pictures");
    struct Bad {
        const char* sprite;
        std::string bytes;
    };
    const Bad bad[] = {{"spr_player_health_full", "this is not a picture"}, {"spr_enemy_health_full", ""}};
    for (const Bad& b : bad) write_file(dir / "sprites" / (std::string(b.sprite) + ".png"), b.bytes);
    const fs::path shot = dir / "shot.png", err = dir / "stderr.txt";
    const std::string cmd = std::string(FIGHTER_BINARY) + " --headless --assets " + dir.string() +
                            " --room rm_training_field --steps 12 --screenshot 10:" + shot.string() + " 2> " + err.string();
    const int rc = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(rc));
    EXPECT_EQ(WEXITSTATUS(rc), 0);

    std::ifstream in(err);
    const std::vector<std::string> lines = lines_of(std::string(std::istreambuf_iterator<char>(in), {}));
    EXPECT_EQ(lines.size(), std::size(bad));  // the absent overrides of every other sprite say nothing
    for (const Bad& b : bad) EXPECT_TRUE(mentions(lines, (dir / "sprites" / (std::string(b.sprite) + ".png")).string())) << b.sprite;

    // The full health bars are the generated green ones, in the middle of each bar's row.
    SDL_Surface* raw = IMG_Load(shot.string().c_str());
    ASSERT_NE(raw, nullptr) << IMG_GetError();
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    ASSERT_NE(s, nullptr);
    for (int x : {250, 886}) {
        const Uint8* p = static_cast<const Uint8*>(s->pixels) + 51 * s->pitch + x * 4;
        EXPECT_GT(p[1], 150) << "x " << x;
        EXPECT_LT(p[0], 120) << "x " << x;
    }
    SDL_FreeSurface(s);
}

// An override picture that holds fewer frames than its sprite needs: a strip of 12 of
// tavrin's 109 frames (a cyan block in each), and one of the right width but half a frame
// high. The frames the file holds whole are its own; every other frame is the generated
// one, so the fighters never vanish, and the file is named once with what it holds.
TEST(OverrideFiles, ShortPictureKeepsTheGeneratedFramesAndIsSaid) {
    namespace ts = testing_support;
    const auto cyan = [](const ts::Rgb& c) { return c.r < 60 && c.g > 180 && c.b > 220; };
    // tavrin's red coat (c8342c), as the generated frames draw it.
    const auto coat = [](const ts::Rgb& c) { return (c.hue() < 20 || c.hue() > 340) && c.saturation() > 0.5 && c.value() > 0.5; };
    // The fighters of the training field at rest (room x 260 and 460, feet at y 433).
    const ts::Region player{290, 350, 400, 540}, computer{735, 350, 845, 540};
    struct Case {
        const char* name;
        int height;       // of the picture file
        int held;         // frames it holds whole
    };
    for (const Case c : {Case{"narrow", 80, 12}, Case{"low", 40, 0}}) {
        SCOPED_TRACE(c.name);
        const fs::path dir = copy_of_assets(std::string("override_short_") + c.name);
        ASSERT_TRUE(ts::write_sprite_file(dir, "spr_tavrin", 12 * 64, c.height, [](int x, int) {
            return x % 64 >= 20 && x % 64 < 44 ? SDL_Color{0, 220, 255, 255} : SDL_Color{0, 0, 0, 0};
        }));
        // Step 10: both stand (frames 0-3); step 25: both play their intro (frames 70-78).
        const fs::path stand = dir / "stand.png", intro = dir / "intro.png", trace = dir / "trace.jsonl", err = dir / "stderr.txt";
        const std::string cmd = std::string(FIGHTER_BINARY) + " --headless --seed 3 --room rm_training_field --steps 26 --assets " +
                                dir.string() + " --trace " + trace.string() + " --screenshot 10:" + stand.string() +
                                " --screenshot 25:" + intro.string() + " 2> " + err.string();
        const int rc = std::system(cmd.c_str());
        ASSERT_TRUE(WIFEXITED(rc));
        ASSERT_EQ(WEXITSTATUS(rc), 0);

        std::ifstream trace_in(trace);
        std::vector<std::string> steps;
        for (std::string line; std::getline(trace_in, line);) steps.push_back(line);
        ASSERT_EQ(steps.size(), 26u);
        // The frames both fighters show in a trace line.
        const auto frames = [](const std::string& line) {
            std::vector<double> out;
            for (auto at = line.find("\"animation_current\":"); at != std::string::npos; at = line.find("\"animation_current\":", at + 1))
                out.push_back(std::stod(line.substr(at + 20)));
            return out;
        };
        for (double f : frames(steps[9])) ASSERT_LT(f, 4) << "the fighters do not stand at step 10";
        for (double f : frames(steps[24])) ASSERT_GE(f, 70) << "the fighters are not in their intro at step 25";
        ASSERT_EQ(frames(steps[24]).size(), 2u);

        std::ifstream in(err);
        const std::vector<std::string> lines = lines_of(std::string(std::istreambuf_iterator<char>(in), {}));
        EXPECT_EQ(lines.size(), 1u);
        const std::string file = (dir / "sprites" / "spr_tavrin.png").string();
        if (!lines.empty()) {
            EXPECT_NE(lines[0].find(file + ": holds " + std::to_string(c.held) + " of the 109 frames spr_tavrin needs"),
                      std::string::npos)
                << lines[0];
        }

        const ts::Picture at_rest(stand.string()), in_intro(intro.string());
        ASSERT_FALSE(at_rest.empty());
        ASSERT_FALSE(in_intro.empty());
        for (const ts::Region& r : {player, computer}) {
            // The intro frames are not in the file: the generated figure, not a blank.
            EXPECT_GT(in_intro.count(r, coat), 300);
            EXPECT_EQ(in_intro.count(r, cyan), 0);
            if (c.held > 0) {
                // The standing frames are the file's own.
                EXPECT_GT(at_rest.count(r, cyan), 2000);
                EXPECT_EQ(at_rest.count(r, coat), 0);
            } else {
                // A file lower than a frame holds none: the whole generated figure stands.
                EXPECT_GT(at_rest.count(r, coat), 300);
                EXPECT_EQ(at_rest.count(r, cyan), 0);
            }
        }
    }
}

// A sound file that cannot be read is named once, however often the sound plays, and the
// synthesised sound plays instead; a sound with no file says nothing.
TEST(OverrideFiles, UnreadableSoundIsNamedOnceAndTheSynthesisedOnePlays) {
    const fs::path dir = copy_of_assets("override_sounds");
    const fs::path bad = dir / "sounds" / "snd_block.wav";
    write_file(bad, "RIFF and then nothing that makes a sound");
    eng::Assets assets;
    ASSERT_EQ(assets.load_manifest((dir / "manifest.txt").string()), "");

    const char* before = std::getenv("SDL_AUDIODRIVER");
    const std::string saved = before ? before : "";
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    {
        platform::SdlAudio audio(assets, dir.string(), 30);
        const bool open = audio.open();
        if (open) {
            ::testing::internal::CaptureStderr();
            audio.play(assets.sound("snd_block"));
            audio.play(assets.sound("snd_block"));
            audio.play(assets.sound("snd_jump"));
            const std::vector<std::string> lines = lines_of(::testing::internal::GetCapturedStderr());
            EXPECT_EQ(lines.size(), 1u);
            EXPECT_TRUE(mentions(lines, bad.string()));
            EXPECT_GE(Mix_Playing(-1), 3);
        }
        if (before) setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
        else unsetenv("SDL_AUDIODRIVER");
        EXPECT_TRUE(open) << "no audio device, not even the dummy one";
    }
}

}  // namespace
