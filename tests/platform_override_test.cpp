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
        if (!open) GTEST_SKIP() << "no audio device, not even the dummy one";
    }
}

}  // namespace
