#pragma once
// Command-line options of the game and of its headless runner.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/ads.h"

namespace app {

struct Screenshot {
    long step;
    std::string file;
};

struct Options {
    bool headless = false;
    long steps = -1;  // -1: until the window closes
    std::optional<uint64_t> seed;
    eng::PlatformType platform = eng::PlatformType::windows;
    std::string room;  // "" = the first room
    std::string player = "tavrin", enemy = "tavrin";
    int training = 0;
    std::string input_file, trace_file;
    std::vector<Screenshot> screenshots;
    std::string assets_dir;  // "" = the built-in default
    std::string font_file;   // "" = the platform's default font
};

// Parses argv; on failure returns nothing and sets `error` to a one-line message.
std::optional<Options> parse_options(int argc, char** argv, std::string& error);

}  // namespace app
