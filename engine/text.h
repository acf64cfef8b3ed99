#pragma once
// Small text helpers: splitting manifest and script lines into words, reading numbers.
#include <optional>
#include <string>
#include <vector>

namespace eng {

// Splits a line into whitespace-separated words, dropping everything from '#' on.
std::vector<std::string> split_words(const std::string& line);
// Whole string as a number; nothing on failure.
std::optional<double> parse_number(const std::string& s);
std::optional<long long> parse_integer(const std::string& s);
// Reads a whole file; nothing when it cannot be read.
std::optional<std::string> read_file(const std::string& path);

}  // namespace eng
