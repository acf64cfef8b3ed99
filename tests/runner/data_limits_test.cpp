// What an assets folder holds can neither make a step endless nor take the machine's
// memory: a stage whose walls leave a snap no spot for a billion px, and override pictures
// whose few bytes claim a size no sprite may have.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "tests/runner/run_process.h"
#include "tests/support/picture.h"

namespace {

namespace fs = std::filesystem;
using runner_test::read_bytes;
using runner_test::read_lines;
using runner_test::run_game;
using runner_test::run_game_measured;
using runner_test::temp_dir;
using runner_test::write_file;

uint32_t crc32(const std::string& bytes) {
    uint32_t c = 0xffffffffu;
    for (unsigned char b : bytes) {
        c ^= b;
        for (int k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320u ^ (c >> 1) : c >> 1;
    }
    return c ^ 0xffffffffu;
}

std::string big_endian(uint32_t v) {
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
}

std::string chunk(const std::string& type, const std::string& data) {
    return big_endian(static_cast<uint32_t>(data.size())) + type + data + big_endian(crc32(type + data));
}

// A whole, well-formed PNG of under 100 bytes whose header says width x height px of RGBA:
// its one row of image data is all a decoder finds after making room for every pixel.
std::string png_claiming(uint32_t width, uint32_t height) {
    const std::string ihdr = big_endian(width) + big_endian(height) + std::string("\x08\x06\x00\x00\x00", 5);
    // A zlib stream of one stored block of 16 zero bytes, its Adler-32 sum being 16 << 16 | 1.
    const std::string idat = std::string("\x78\x01\x01\x10\x00\xef\xff", 7) + std::string(16, '\0') + big_endian(0x00100001);
    return std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", ihdr) + chunk("IDAT", idat) + chunk("IEND", "");
}

// The stage's backdrop replaced by a picture that claims 60000 x 60000 px (14 GB decoded)
// or 8192 x 8192 (256 MB): it is named on one line, the generated backdrop is drawn, and the
// run holds no more memory than one without it. The runs are capped at 2 GB, so that one
// that decodes the picture after all fails there instead of taking the machine's memory.
TEST(DataLimits, AnOverridePictureIsSizedFromItsHeaderBeforeItIsDecoded) {
    const fs::path dir = temp_dir() / "data_limits_pictures";
    fs::remove_all(dir);
    fs::create_directories(dir);
    auto run = [&](const std::string& assets, const std::string& shot) {
        return run_game_measured({"--headless", "--steps", "10", "--seed", "3", "--room", "rm_training_field", "--assets",
                                  assets, "--screenshot", "5:" + (dir / shot).string()},
                                 2048);
    };
    const auto plain = run(testing_support::copy_of_assets(dir / "plain").string(), "plain.png");
    ASSERT_EQ(plain.code, 0) << plain.err;
    EXPECT_EQ(plain.err, "");
    for (const uint32_t side : {60000u, 8192u}) {
        SCOPED_TRACE(side);
        const std::string name = "claims_" + std::to_string(side);
        const fs::path assets = testing_support::copy_of_assets(dir / name);
        const fs::path picture = assets / "sprites" / "spr_backdrop_training_field.png";
        fs::create_directories(picture.parent_path());
        write_file(picture, png_claiming(side, side));
        ASSERT_LT(fs::file_size(picture), 100u);
        const auto r = run(assets.string(), name + ".png");
        EXPECT_EQ(r.code, 0);
        const std::string size = std::to_string(side) + " x " + std::to_string(side) + " px";
        EXPECT_EQ(r.err, "fighter: " + picture.string() + ": is " + size +
                             ", larger than a sprite may be (at most 4096 px high, 16777216 px in all); the generated "
                             "picture is used\n");
        EXPECT_EQ(read_bytes(dir / (name + ".png")), read_bytes(dir / "plain.png")) << "the generated backdrop is drawn";
        EXPECT_LT(r.max_rss_kb, plain.max_rss_kb + 8 * 1024) << "peak memory " << r.max_rss_kb << " kB against "
                                                             << plain.max_rss_kb << " kB without the picture";
    }
}

// An override picture that cannot be opened is named with the system's reason, not taken for
// a file that is no picture; the generated backdrop is drawn. Root may open any file, so as
// root the run is made as the user nobody.
TEST(DataLimits, AnOverridePictureThatCannotBeOpenedSaysWhy) {
    const fs::path dir = temp_dir() / "data_limits_closed";
    fs::remove_all(dir);
    fs::create_directories(dir / "out");
    fs::permissions(dir / "out", fs::perms::all);
    const fs::path assets = testing_support::copy_of_assets(dir / "assets");
    const fs::path picture = assets / "sprites" / "spr_backdrop_training_field.png";
    fs::create_directories(picture.parent_path());
    write_file(picture, png_claiming(1400, 480));
    fs::permissions(picture, fs::perms::none);
    // Root reads any file, so as root the run is made as nobody, from a copy of the program
    // in the test's folder: the build folder may lie where nobody cannot reach it.
    const bool root = ::geteuid() == 0;
    std::string binary = FIGHTER_BINARY;
    if (root) {
        const fs::path copy = dir / "fighter";
        fs::copy_file(FIGHTER_BINARY, copy);
        fs::permissions(copy, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
        fs::permissions(dir, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                 fs::perms::others_read | fs::perms::others_exec);
        binary = copy.string();
    }
    const auto r = run_game("--headless --steps 10 --room rm_training_field --assets " + assets.string() +
                                " --screenshot 5:" + (dir / "out" / "shot.png").string(),
                            std::string("SDL_AUDIODRIVER=dummy ") + (root ? "runuser -u nobody -- " : ""), binary);
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err, "fighter: " + picture.string() +
                         ": cannot be read (Permission denied); the generated picture is used\n");
    EXPECT_TRUE(fs::exists(dir / "out" / "shot.png"));
}

// A stage a billion px wide whose second wall reaches from x 400 to its far end: the claw
// rush runs into the wall by the opponent, and its snap finds no clear spot. The slide out
// of the wall gives up after a bounded count of px, the rush ends and the run goes on.
TEST(DataLimits, NoStageMakesTheSnapSlideWithoutEnd) {
    const fs::path dir = temp_dir() / "data_limits_slide";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path assets = testing_support::copy_of_assets(dir / "assets");
    std::ifstream in(assets / "rooms_stage.txt");
    std::string text;
    bool first_room = true, second_wall = false;
    for (std::string line; std::getline(in, line);) {
        if (first_room && line == "room rm_training_field 1400 480") line = "room rm_training_field 1000000000000 480";
        if (first_room && line == "inst wall 1368 0 1 13.5625") line = "inst wall 400 0 31250000000 13.5625", second_wall = true;
        if (line.rfind("room ", 0) == 0 && line.find("rm_training_field") == std::string::npos) first_room = false;
        text += line + "\n";
    }
    in.close();
    ASSERT_TRUE(second_wall);
    write_file(assets / "rooms_stage.txt", text);
    // Chakra charged, then down, down, forward and attack: tavrin's claw rush.
    write_file(dir / "claw.txt",
               "40 key 88 down\n90 key 88 up\n95 key 40 down\n96 key 40 up\n99 key 40 down\n100 key 40 up\n"
               "103 key 39 down\n104 key 39 up\n107 key 90 down\n108 key 90 up\n");
    const fs::path trace = dir / "trace.jsonl";
    const auto r = run_game("--headless --steps 200 --room rm_training_field --training 1 --assets " + assets.string() +
                                " --input " + (dir / "claw.txt").string() + " --trace " + trace.string(),
                            "SDL_AUDIODRIVER=dummy timeout 20");
    ASSERT_EQ(r.code, 0) << r.err;
    const auto lines = read_lines(trace);
    ASSERT_EQ(lines.size(), 200u);
    auto rushing = [](const std::string& line) {  // the player's flag, which comes before the enemy's
        const auto player = line.find("\"player\":{"), enemy = line.find("\"enemy\":");
        const auto flag = line.find("\"special_3\":", player);
        return flag < enemy && line.compare(flag, 14, "\"special_3\":1,") == 0;
    };
    EXPECT_TRUE(rushing(lines[110])) << "the claw rush was keyed";
    EXPECT_FALSE(rushing(lines[199])) << "the claw rush ended";
}

}  // namespace
