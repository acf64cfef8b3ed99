#pragma once
// The platforms the runner can pick: a real window, or none at all.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/display.h"
#include "engine/platform.h"

namespace platform {

struct Config {
    std::string assets_dir;  // directory of the manifest and of override files
    std::string font_file;   // "" = the default font file
    int window_w = eng::kDisplayW, window_h = eng::kDisplayH;
    int steps_per_second = 30;
};

// A file that a backend reads as it runs (the manifest and the room files are the game's).
struct FileRead {
    enum Kind { font, picture, sound };
    std::string path;
    Kind kind;
};
// The files the backends read with the config and the assets: the font file (the default
// one when none is set), and each override picture and sound that stands in the assets
// folder.
std::vector<FileRead> files_read(const Config& c, const eng::Assets& a);

// A window with sound and input, paced at the step rate.
std::unique_ptr<eng::Backend> make_window_backend(const Config& c);
// No window and no audio device; runs as fast as it can and draws only pictures asked for.
std::unique_ptr<eng::Backend> make_headless_backend(const Config& c);

}  // namespace platform
