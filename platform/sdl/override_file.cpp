#include "platform/sdl/override_file.h"

#include <SDL.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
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
    // With the error code passed, a failed check gives false instead of throwing.
    return std::filesystem::exists(path, ec);
}

bool override_is_plain_file(const std::string& path, const char* asset) {
    const std::string why = eng::not_plain_file(path);
    if (!why.empty()) report_unreadable_override(path, asset, why);
    return why.empty();
}

bool override_picture_fits(const std::string& path) {
    // The 8-byte signature, then the IHDR chunk: its length and type, width and height as
    // 4-byte big-endian numbers.
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    unsigned char head[24] = {};
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        report_unreadable_override(path, "picture", errno ? std::strerror(errno) : "it cannot be opened");
        return false;
    }
    in.read(reinterpret_cast<char*>(head), sizeof head);
    if (in.gcount() != sizeof head || std::memcmp(head, kSignature, 8) != 0 || std::memcmp(head + 12, "IHDR", 4) != 0) {
        report_unreadable_override(path, "picture", "it is not a PNG picture");
        return false;
    }
    auto number = [&](int at) {
        return static_cast<uint32_t>(head[at]) << 24 | static_cast<uint32_t>(head[at + 1]) << 16 |
               static_cast<uint32_t>(head[at + 2]) << 8 | static_cast<uint32_t>(head[at + 3]);
    };
    const uint32_t width = number(16), height = number(20);
    if (height <= static_cast<uint32_t>(eng::kMaxSpriteSide) && static_cast<double>(width) * height <= eng::kMaxSpritePixels)
        return true;
    std::cerr << "fighter: " << path << ": is " << width << " x " << height
              << " px, larger than a sprite may be (at most " << eng::kMaxSpriteSide << " px high, "
              << static_cast<long long>(eng::kMaxSpritePixels) << " px in all); the generated picture is used\n";
    return false;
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
