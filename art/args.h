#pragma once
// The art hints of a manifest row: "key=value" words, read by the generators.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "art/canvas.h"

namespace art {

class Args {
public:
    explicit Args(const std::vector<std::string>& words);
    bool has(const std::string& key) const { return values_.count(key) != 0; }
    std::string text(const std::string& key, const std::string& fallback = "") const;
    double number(const std::string& key, double fallback) const;
    Color color(const std::string& key, Color fallback) const;
    // "13-16,17-23,24" as inclusive ranges; a part that is malformed or names no frame a
    // sheet can hold is passed over.
    std::vector<std::pair<int, int>> ranges(const std::string& key) const;
    // "a|b|c" as a list, with '_' read as a space.
    std::vector<std::string> list(const std::string& key) const;
    // Words without '=' in the order given.
    const std::vector<std::string>& plain() const { return plain_; }

private:
    std::map<std::string, std::string> values_;
    std::vector<std::string> plain_;
};

}  // namespace art
