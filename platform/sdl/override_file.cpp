#include "platform/sdl/override_file.h"

#include <SDL.h>

#include <filesystem>
#include <iostream>
#include <system_error>

#include "engine/files.h"
#include "platform/backends.h"
#include "platform/sdl/font.h"

namespace platform {

std::string picture_override_path(const std::string& dir, const eng::Sprite& sprite) {
    return dir + "/sprites/" + sprite.name + ".png";
}

std::string sound_override_path(const std::string& dir, const eng::Sound& sound) {
    return dir + "/sounds/" + sound.name + ".wav";
}

std::vector<FileRead> files_read(const Config& c, const eng::Assets& a) {
    std::vector<FileRead> out{{c.font_file.empty() ? default_font_file() : c.font_file, FileRead::font}};
    for (eng::SpriteId i = 0; i < a.sprite_count(); ++i)
        if (const std::string p = picture_override_path(c.assets_dir, a.sprite_at(i)); override_present(p))
            out.push_back({p, FileRead::picture});
    for (eng::SoundId i = 0; i < a.sound_count(); ++i)
        if (const std::string p = sound_override_path(c.assets_dir, a.sound_at(i)); override_present(p))
            out.push_back({p, FileRead::sound});
    return out;
}

bool override_present(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

bool override_is_plain_file(const std::string& path, const char* asset) {
    const std::string why = eng::not_plain_file(path);
    if (!why.empty()) report_unreadable_override(path, asset, why);
    return why.empty();
}

void report_unreadable_override(const std::string& path, const char* asset, const std::string& why) {
    const char* sdl = SDL_GetError();
    const std::string reason = !why.empty() ? why : sdl && *sdl ? sdl : "unknown error";
    std::cerr << "fighter: " << path << ": cannot be read (" << reason << "); the generated " << asset << " is used\n";
}

void report_short_override(const std::string& path, int held, const eng::Sprite& sp, int width, int height) {
    std::cerr << "fighter: " << path << ": holds " << held << " of the " << sp.frames << " frames " << sp.name
              << " needs (frames of " << sp.width << " x " << sp.height << " px side by side; the picture is " << width
              << " x " << height << " px); the generated frames are drawn for the other " << sp.frames - held << "\n";
}

}  // namespace platform
