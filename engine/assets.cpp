/*
 * Turns manifest text into lists of sprites, sounds and fonts, and finds sprites and sounds by
 * name. Each line is split into words, checked and stored before the next is read, so the first
 * bad line ends the parse with a message while the entries before it stay registered. An id is the
 * position in its list, and a name map beside the list leads to it. Problems in a manifest come
 * back as text, whereas a failed sprite() or sound() lookup throws.
 */
#include "engine/assets.h"

#include <sstream>
#include <stdexcept>

#include "engine/files.h"
#include "engine/text.h"

namespace eng {

namespace {

// A limit of the manifest, each a whole number, as the messages show it.
std::string whole(double limit) { return std::to_string(static_cast<long long>(limit)); }

// Why the art hints args do not hold their numbers in range; "" when they do.
std::string hints_problem(const std::vector<std::string>& args) {
    // Words without "=" and keys that kNumberHints does not list pass unchecked, as they may be
    // other arguments of the generators. For example "pitch=440" passes, while "size=5" gives
    // "hint size must be a number from 0 to 4, not 5".
    for (const auto& word : args) {
        const auto eq = word.find('=');
        if (eq == std::string::npos) continue;
        const std::string key = word.substr(0, eq), value = word.substr(eq + 1);
        for (const auto& hint : kNumberHints) {
            if (key != hint.key) continue;
            const auto v = parse_finite(value);
            if (!v || *v < hint.lo || *v > hint.hi)
                return "hint " + key + " must be a number from " + whole(hint.lo) + " to " +
                       whole(hint.hi) + ", not " + value;
        }
    }
    return "";
}

}  // namespace

std::string Assets::load_manifest(const std::string& path) {
    std::string error;
    auto text = read_file(path, error);
    if (!text) return error;
    return parse_manifest(*text, path);
}

std::string Assets::parse_manifest(const std::string& text, const std::string& file) {
    std::istringstream in(text);
    std::string line;
    int n = 0;
    auto fail = [&](const std::string& why) { return file + ":" + std::to_string(n) + ": " + why; };
    while (std::getline(in, line)) {
        // Blank lines are counted too, so that the number in a message matches the line in the
        // file; fail reads n by reference and so names the current line.
        ++n;
        const auto w = split_words(line);
        if (w.empty()) continue;
        if (w[0] == "sprite") {
            // Eleven words are the entry word, the name and nine numbers. v[i] comes from w[2 +
            // i], so v[0] to v[2] are frames, width and height, v[3] and v[4] the origin, and v[5]
            // to v[8] the box.
            if (w.size() < 11) return fail("a sprite needs name, frames, size, origin and box");
            Sprite s;
            s.name = w[1];
            double v[9];
            for (int i = 0; i < 9; ++i) {
                std::string why;
                auto num = parse_finite(w[2 + i], &why);
                if (!num) return fail(why + ": " + w[2 + i]);
                v[i] = *num;
            }
            for (int i = 3; i < 9; ++i)
                if (!(v[i] >= -kMaxSpriteReach && v[i] <= kMaxSpriteReach))
                    return fail("origin and box edges must be from " + whole(-kMaxSpriteReach) + " to " +
                                whole(kMaxSpriteReach) + " px, not " + w[2 + i]);
            if (!(v[0] >= 1 && v[1] >= 1 && v[2] >= 1)) return fail("frames and size must be positive");
            // The product is taken in double, where even 4096 x 4096 x 4096 cannot overflow as it
            // would in int. One frame of 4096 x 4096 px just fits; a second frame of that size is
            // refused.
            if (v[0] > kMaxSpriteFrames || v[1] > kMaxSpriteSide || v[2] > kMaxSpriteSide ||
                v[0] * v[1] * v[2] > kMaxSpritePixels)
                return fail("sprite " + s.name + " is too large: " + w[3] + " x " + w[4] + " px in " + w[2] +
                            (v[0] == 1 ? " frame" : " frames") + "; a sprite may be at most " +
                            std::to_string(kMaxSpriteSide) + " x " + std::to_string(kMaxSpriteSide) + " px in " +
                            std::to_string(kMaxSpriteFrames) + " frames, " +
                            std::to_string(static_cast<long long>(kMaxSpritePixels)) + " px in all");
            // The casts drop any fraction. The checks above keep the three values from 1 up to
            // their limits, so none becomes 0 or leaves the range of int.
            s.frames = static_cast<int>(v[0]);
            s.width = static_cast<int>(v[1]);
            s.height = static_cast<int>(v[2]);
            s.origin_x = v[3];
            s.origin_y = v[4];
            s.box_left = v[5];
            s.box_top = v[6];
            s.box_right = v[7];
            s.box_bottom = v[8];
            // Equal edges pass and give a box of no width or height, since right and bottom are
            // exclusive.
            if (s.box_right < s.box_left || s.box_bottom < s.box_top) return fail("box edges are reversed");
            if (w.size() > 11) s.kind = w[11];
            for (size_t i = 12; i < w.size(); ++i) s.args.push_back(w[i]);
            if (auto e = hints_problem(s.args); !e.empty()) return fail(e);
            // Must come before add_sprite, which does not refuse a known name but points it at the
            // new sprite.
            if (find_sprite(s.name) != kNone) return fail("sprite named twice: " + s.name);
            add_sprite(std::move(s));
        } else if (w[0] == "sound") {
            if (w.size() < 3) return fail("a sound needs a name and a length");
            Sound s;
            s.name = w[1];
            auto len = parse_integer_in(w[2], 1, kMaxSoundSteps);
            if (!len)
                return fail("sound length must be a whole number of steps from 1 to " + std::to_string(kMaxSoundSteps) +
                            ", not " + w[2]);
            s.length = static_cast<int>(*len);
            if (w.size() > 3) s.kind = w[3];
            for (size_t i = 4; i < w.size(); ++i) s.args.push_back(w[i]);
            if (auto e = hints_problem(s.args); !e.empty()) return fail(e);
            if (find_sound(s.name) != kNone) return fail("sound named twice: " + s.name);
            add_sound(std::move(s));
        } else if (w[0] == "font") {
            if (w.size() < 3) return fail("a font needs a name and a size");
            auto size = parse_integer_in(w[2], 1, kMaxFontSize);
            if (!size)
                return fail("font size must be a whole number of px from 1 to " + std::to_string(kMaxFontSize) + ", not " +
                            w[2]);
            // Fonts have no name map and no check for duplicates; they are kept in the order of
            // the manifest.
            fonts_.push_back(Font{w[1], static_cast<int>(*size)});
        } else {
            return fail("unknown entry: " + w[0]);
        }
    }
    return "";
}

// The id is the list's size before the push, so the first sprite gets 0. The name must be entered
// in the map before the move, which may leave s.name empty. A name added twice leads to the newer
// sprite, while the older one keeps its id.
SpriteId Assets::add_sprite(Sprite s) {
    const SpriteId id = static_cast<SpriteId>(sprites_.size());
    sprite_by_name_[s.name] = id;
    sprites_.push_back(std::move(s));
    return id;
}

SoundId Assets::add_sound(Sound s) {
    const SoundId id = static_cast<SoundId>(sounds_.size());
    sound_by_name_[s.name] = id;
    sounds_.push_back(std::move(s));
    return id;
}

// Uses find and not operator[], so that asking for an unknown name adds no entry to the map.
SpriteId Assets::find_sprite(const std::string& name) const {
    auto it = sprite_by_name_.find(name);
    return it == sprite_by_name_.end() ? kNone : it->second;
}

SoundId Assets::find_sound(const std::string& name) const {
    auto it = sound_by_name_.find(name);
    return it == sound_by_name_.end() ? kNone : it->second;
}

// For callers that index with the result at once: kNone is -1, and sprite_at does not check its
// id.
SpriteId Assets::sprite(const std::string& name) const {
    const SpriteId id = find_sprite(name);
    if (id == kNone) throw std::runtime_error("unknown sprite: " + name);
    return id;
}

SoundId Assets::sound(const std::string& name) const {
    const SoundId id = find_sound(name);
    if (id == kNone) throw std::runtime_error("unknown sound: " + name);
    return id;
}

}  // namespace eng
