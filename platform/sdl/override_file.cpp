/*
 * Checks for override files and reports the ones that cannot be read.
 */
#include "platform/sdl/override_file.h"

#include <SDL.h>

#include <filesystem>
#include <iostream>
#include <system_error>

namespace platform {

bool override_present(const std::string& path) {
    std::error_code ec;
    // With the error code passed, a failed check gives false instead of throwing.
    return std::filesystem::exists(path, ec);
}

void report_unreadable_override(const std::string& path, const char* asset) {
    const char* why = SDL_GetError();
    std::cerr << "fighter: " << path << ": cannot be read (" << (why && *why ? why : "unknown error")
              << "); the generated " << asset << " is used\n";
}

}  // namespace platform
