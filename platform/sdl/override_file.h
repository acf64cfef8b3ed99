#pragma once
// Override files: a PNG or WAV in the assets directory that takes the place of a generated
// picture or sound. No file is the usual case and passes in silence; a file that is there
// but cannot be read is named on stderr, and the caller keeps the generated asset.
#include <string>

#include "engine/assets.h"

namespace platform {

// Where the file that replaces an asset stands in an assets folder: DIR/sprites/NAME.png
// for a sprite, DIR/sounds/NAME.wav for a sound.
std::string picture_override_path(const std::string& dir, const eng::Sprite& sprite);
std::string sound_override_path(const std::string& dir, const eng::Sound& sound);

// True when anything stands at the path, readable or not.
bool override_present(const std::string& path);
// True when what stands at the path is a plain file. Anything else (a folder, a device such
// as /dev/zero, which would be read for ever) is named on stderr as unreadable.
bool override_is_plain_file(const std::string& path, const char* asset);
// Whether an override picture may be decoded, told from the size its PNG header gives
// (only the file's first bytes are read): a file that is no PNG, or a picture beyond the
// manifest's sprite limits (decoded, it would take the memory its header claims, however
// small the file), is named on stderr and false returned, and the generated picture is kept.
bool override_picture_fits(const std::string& path);
// One line on stderr: the file, the reason (SDL's last error when none is given), and that
// the generated `asset` ("picture", "sound") is used in its place.
void report_unreadable_override(const std::string& path, const char* asset, const std::string& why = "");
// One line on stderr for an override picture of `width` x `height` px that holds only
// `held` of the frames its sprite needs (too narrow a strip, or lower than a frame): the
// generated frames stand in for the rest.
void report_short_override(const std::string& path, int held, const eng::Sprite& sprite, int width, int height);

}  // namespace platform
