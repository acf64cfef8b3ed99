#pragma once
// Start-up and the main loop shared by the game and its headless runner.
#include <string>

#include "app/options.h"

namespace app {

// Steps per second of the game.
inline constexpr int kStepsPerSecond = 30;

// Runs the game with the options. Returns the exit code: 0, or 2 after printing one line
// on stderr naming the problem.
int run(const Options& o);

// Directory of the asset manifest and room files (the --assets option, else the build's).
std::string assets_dir(const Options& o);

}  // namespace app
