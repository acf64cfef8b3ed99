#pragma once
// Asset registry: sprites, sounds and the font, known by name.
//
// The engine knows what it needs for the game's logic: a sprite's frame count, size,
// origin and collision box, a sound's length in steps. The pixels and samples are the
// platform's business. The manifest is a plain text file, one asset a line:
//
//   sprite NAME FRAMES WIDTH HEIGHT ORIGIN_X ORIGIN_Y BOX_LEFT BOX_TOP BOX_RIGHT BOX_BOTTOM [KIND [ARGS...]]
//   sound  NAME LENGTH_IN_STEPS [KIND [ARGS...]]
//   font   NAME SIZE
//
// The box is in the sprite's own pixels, right and bottom edges exclusive. KIND and ARGS
// are hints for the placeholder art and sound generators. '#' starts a comment.
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {

using SpriteId = int;
using SoundId = int;
inline constexpr int kNone = -1;

// The largest sprite the manifest takes. A sprite's frames are laid out in one picture
// when it is first drawn, so beyond these that picture could not be made (or would take
// gigabytes). The game's largest frames are 1400 x 480 px, and no sprite of it holds
// 2 million px over all its frames.
inline constexpr int kMaxSpriteFrames = 4096;
inline constexpr int kMaxSpriteSide = 4096;                      // px, a frame's width or height
inline constexpr double kMaxSpritePixels = 4096.0 * 4096.0;      // frames x width x height
// The longest sound and the largest font the manifest takes. A generated sound holds
// samples for all of its steps, and text is drawn into pictures at the font's size, so
// beyond these either would take memory without end. The game's sounds last at most 30
// steps, and its font is 16 px.
inline constexpr int kMaxSoundSteps = 30 * 60 * 10;  // ten minutes
inline constexpr int kMaxFontSize = 512;             // px
// How far a sprite's origin and box edges may lie from its top left corner, either way. A
// body box far out of reach would leave its fighter falling with no floor to land on. The
// game's lie from -80 to 1400 px.
inline constexpr double kMaxSpriteReach = 4.0 * kMaxSpriteSide;  // px

// The numbers the art hints of sprites and sounds hold ("key=value" words after the kind),
// each with the range the generators can draw or play: a frame's edge bands in px, a
// caption's height as a share of the sprite's, a stage's number, a sound's pitch in Hz.
struct NumberHint {
    const char* key;
    double lo, hi;
};
inline constexpr NumberHint kNumberHints[] = {
    {"left", 0, kMaxSpriteSide}, {"top", 0, kMaxSpriteSide}, {"right", 0, kMaxSpriteSide},
    {"bottom", 0, kMaxSpriteSide}, {"size", 0, 4}, {"stage", 0, 99}, {"pitch", 0, 20000},
};

struct Sprite {
    std::string name;
    int frames = 1;
    int width = 1, height = 1;
    double origin_x = 0, origin_y = 0;
    double box_left = 0, box_top = 0, box_right = 1, box_bottom = 1;
    std::string kind;               // art generator hint
    std::vector<std::string> args;  // art generator arguments
};

struct Sound {
    std::string name;
    int length = 1;  // steps the sound plays for
    std::string kind;
    std::vector<std::string> args;
};

struct Font {
    std::string name;
    int size = 16;
};

class Assets {
public:
    // Reads a manifest. Returns "" on success, else "FILE:LINE: problem" or
    // "FILE: cannot be read (why)".
    std::string load_manifest(const std::string& path);
    // Parses manifest text (file name used in messages only).
    std::string parse_manifest(const std::string& text, const std::string& file);

    SpriteId add_sprite(Sprite s);
    SoundId add_sound(Sound s);

    // Lookups by name; kNone when the name is unknown.
    SpriteId find_sprite(const std::string& name) const;
    SoundId find_sound(const std::string& name) const;
    // Lookups that must succeed: an unknown name throws std::runtime_error naming it.
    SpriteId sprite(const std::string& name) const;
    SoundId sound(const std::string& name) const;

    const Sprite& sprite_at(SpriteId id) const { return sprites_[id]; }
    const Sound& sound_at(SoundId id) const { return sounds_[id]; }
    Sprite& sprite_at(SpriteId id) { return sprites_[id]; }
    Sound& sound_at(SoundId id) { return sounds_[id]; }
    int sprite_count() const { return static_cast<int>(sprites_.size()); }
    int sound_count() const { return static_cast<int>(sounds_.size()); }
    const std::vector<Font>& fonts() const { return fonts_; }

private:
    std::vector<Sprite> sprites_;
    std::vector<Sound> sounds_;
    std::vector<Font> fonts_;
    std::unordered_map<std::string, SpriteId> sprite_by_name_;
    std::unordered_map<std::string, SoundId> sound_by_name_;
};

}  // namespace eng
