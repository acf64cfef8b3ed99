// The room file reader: rooms, their views, instances, backdrops and background colours,
// read from text into the world's room definitions.
#include "engine/world.h"

#include <sstream>
#include <string>
#include <vector>

#include "engine/colors.h"
#include "engine/files.h"
#include "engine/text.h"

namespace eng {

// An unreadable file gives read_file's message; otherwise the path is passed on only to label
// parse errors.
std::string World::load_rooms(const std::string& path) {
    std::string error;
    auto text = read_file(path, error);
    if (!text) return error;
    return parse_rooms(*text, path);
}

// Each room is gathered in cur and added when the next room line or the end of the text is
// reached. On an error the room being read is not added, but those completed before it stay in the
// world.
std::string World::parse_rooms(const std::string& text, const std::string& file) {
    std::istringstream in(text);
    std::string line;
    int n = 0;
    RoomDef cur;
    bool have = false;
    // Captures n by reference, so a message carries the line reached at the time of the call, as
    // in "PATH:7: why".
    auto fail = [&](const std::string& why) { return file + ":" + std::to_string(n) + ": " + why; };
    // Converts the words from index `from` on; false at the first that is no finite number, and
    // then `out` holds only the values before it.
    auto nums = [&](const std::vector<std::string>& w, size_t from, std::vector<double>& out) -> bool {
        out.clear();
        for (size_t i = from; i < w.size(); ++i) {
            auto v = parse_finite(w[i]);
            if (!v) return false;
            out.push_back(*v);
        }
        return true;
    };
    std::vector<double> v;
    while (std::getline(in, line)) {
        ++n;
        const auto w = split_words(line);
        if (w.empty()) continue;
        if (w[0] == "room") {
            if (w.size() < 4) return fail("a room needs a name, a width and a height");
            // The finished room must go in before cur is reset, and before the name check below,
            // which could not otherwise see two neighbouring rooms with the same name.
            if (have) add_room(cur);
            cur = RoomDef{};
            have = true;
            cur.name = w[1];
            auto rw = parse_finite(w[2]), rh = parse_finite(w[3]);
            if (!rw || !rh || *rw <= 0 || *rh <= 0) return fail("room size must be positive finite numbers");
            cur.width = *rw, cur.height = *rh;
            if (w.size() > 4) {
                if (w[4] != "persistent") return fail("unknown room flag: " + w[4]);
                cur.persistent = true;
            }
            // Caught here because add_room() throws on a duplicate, while this gives a message
            // with the line number.
            if (find_room(cur.name) != kNone) return fail("room named twice: " + cur.name);
        } else if (!have) {
            return fail("'" + w[0] + "' before any room");
        } else if (w[0] == "view") {
            // view X Y W H PORT_W PORT_H HBORDER VBORDER [FOLLOW]
            if (w.size() < 9) return fail("a view needs x, y, w, h, port w, port h and two borders");
            // Words 0 to 8 are the keyword and its eight numbers. The optional tenth word is a
            // type name and must stay out of the number check.
            std::vector<std::string> numw(w.begin(), w.begin() + 9);
            if (!nums(numw, 1, v)) return fail("view values must be finite numbers");
            cur.view = ViewDef{true, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], w.size() > 9 ? w[9] : ""};
        } else if (w[0] == "inst") {
            if (w.size() != 4 && w.size() != 6) return fail("inst TYPE X Y [XSCALE YSCALE]");
            if (!nums(w, 2, v)) return fail("instance values must be finite numbers");
            // The type name is kept as text and looked up when the room is entered, so a room file
            // can be read before its types are defined.
            RoomInstanceDef d{w[1], v[0], v[1], 1, 1};
            if (v.size() == 4) d.xscale = v[2], d.yscale = v[3];
            cur.instances.push_back(d);
        } else if (w[0] == "backdrop") {
            if (w.size() != 2) return fail("backdrop needs one sprite name");
            cur.backdrop = w[1];
        } else if (w[0] == "background") {
            // A colour is 0xBBGGRR, so white is the largest colour number.
            auto c = w.size() == 2 ? parse_integer_in(w[1], 0, kWhite) : std::nullopt;
            if (!c) return fail("background needs one colour number from 0 to " + std::to_string(kWhite));
            cur.background = static_cast<int>(*c);
        } else {
            return fail("unknown entry: " + w[0]);
        }
    }
    // No further room line follows the last room, so it is added here. A text with no rooms adds
    // nothing and is no error.
    if (have) add_room(cur);
    return "";
}

}  // namespace eng
