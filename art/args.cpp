#include "art/args.h"

#include <cstdlib>

#include "engine/assets.h"
#include "engine/text.h"

namespace art {

Args::Args(const std::vector<std::string>& words) {
    for (const auto& w : words) {
        // Only the first `=` splits, so `a=b=c` stores `b=c` under `a`. A repeated key keeps its
        // last value.
        const auto eq = w.find('=');
        if (eq == std::string::npos) plain_.push_back(w);
        else values_[w.substr(0, eq)] = w.substr(eq + 1);
    }
}

std::string Args::text(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    // Works on a copy, so the stored value keeps its underscores for the other readers.
    std::string s = it->second;
    for (char& c : s)
        if (c == '_') c = ' ';
    return s;
}

double Args::number(const std::string& key, double fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    // The manifest's reader has refused a number hint that is not finite or out of its range.
    return eng::parse_finite(it->second).value_or(fallback);
}

Color Args::color(const std::string& key, Color fallback) const {
    auto it = values_.find(key);
    // Exactly six characters are needed, so the short form `f80` gives the fallback.
    if (it == values_.end() || it->second.size() != 6) return fallback;
    char* end = nullptr;
    const unsigned long v = std::strtoul(it->second.c_str(), &end, 16);
    return end && *end == 0 ? rgb(static_cast<uint32_t>(v)) : fallback;
}

std::vector<std::pair<int, int>> Args::ranges(const std::string& key) const {
    std::vector<std::pair<int, int>> out;
    auto it = values_.find(key);
    if (it == values_.end()) return out;
    const std::string& s = it->second;
    size_t pos = 0;
    while (pos <= s.size()) {
        size_t comma = s.find(',', pos);
        if (comma == std::string::npos) comma = s.size();
        const std::string part = s.substr(pos, comma - pos);
        // A frame number that is no whole number, or beyond any sheet, names no frame: the
        // part is passed over, and no number is narrowed before its range is known.
        const auto dash = part.find('-');
        const auto a = eng::parse_integer_in(part.substr(0, dash), 0, eng::kMaxSpriteFrames - 1);
        const auto b = dash == std::string::npos ? a : eng::parse_integer_in(part.substr(dash + 1), 0, eng::kMaxSpriteFrames - 1);
        if (a && b && *b >= *a) out.emplace_back(static_cast<int>(*a), static_cast<int>(*b));
        pos = comma + 1;
    }
    return out;
}

std::vector<std::string> Args::list(const std::string& key) const {
    std::vector<std::string> out;
    // Going through text() means underscores are already spaces in each item.
    const std::string s = text(key);
    if (s.empty()) return out;
    size_t pos = 0;
    while (true) {
        const size_t bar = s.find('|', pos);
        // Empty items are kept: `a||b` gives three, the middle one empty.
        out.push_back(s.substr(pos, bar == std::string::npos ? std::string::npos : bar - pos));
        if (bar == std::string::npos) break;
        pos = bar + 1;
    }
    return out;
}

}  // namespace art
