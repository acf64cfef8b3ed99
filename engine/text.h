#pragma once
// Small text helpers: splitting manifest and script lines into words, reading numbers.
// Whole files are read through engine/files.h.
#include <optional>
#include <string>
#include <vector>

namespace eng {

// Splits a line into whitespace-separated words, dropping everything from '#' on.
std::vector<std::string> split_words(const std::string& line);
// Whole string as a number; nothing on failure.
std::optional<double> parse_number(const std::string& s);
std::optional<long long> parse_integer(const std::string& s);

}  // namespace eng
