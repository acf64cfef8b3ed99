/*
 * Splits lines into words and turns whole words into numbers, with the C conversion functions
 * doing the parsing and the checks around them refusing partial or out-of-range results.
 */
#include "engine/text.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace eng {

std::vector<std::string> split_words(const std::string& line) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : line) {
        // A '#' cuts even inside a word: "ab#c d" gives just "ab".
        if (c == '#') break;
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            if (!cur.empty()) out.push_back(std::move(cur)), cur.clear();
        } else {
            cur += c;
        }
    }
    if (!cur.empty()) out.push_back(std::move(cur));
    return out;
}

std::optional<double> parse_finite(const std::string& s, std::string* why) {
    auto refuse = [why](const char* reason) -> std::optional<double> {
        if (why) *why = reason;
        return std::nullopt;
    };
    // strtod would accept hexadecimal, so any x is refused first.
    if (s.empty() || s.find_first_of("xX") != std::string::npos) return refuse("not a finite number");
    char* end = nullptr;
    // strtod does not reset errno on success, so an old ERANGE would look like a new one.
    errno = 0;
    const double v = std::strtod(s.c_str(), &end);
    // Parsing must reach the end of the string, which refuses "12px".
    if (end != s.c_str() + s.size()) return refuse("not a finite number");
    if (errno == ERANGE) return refuse("out of range");
    if (!std::isfinite(v)) return refuse("not a finite number");
    return v;
}

std::optional<long long> parse_integer(const std::string& s) {
    if (s.empty()) return std::nullopt;
    char* end = nullptr;
    errno = 0;
    const long long v = std::strtoll(s.c_str(), &end, 10);
    if (errno != 0 || end != s.c_str() + s.size()) return std::nullopt;
    return v;
}

std::optional<long long> parse_integer_in(const std::string& s, long long lo, long long hi) {
    const auto v = parse_integer(s);
    if (!v || *v < lo || *v > hi) return std::nullopt;
    return v;
}

}  // namespace eng
