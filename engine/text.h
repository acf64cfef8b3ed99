#pragma once
// Small text helpers: splitting manifest and script lines into words, reading numbers.
// Whole files are read through engine/files.h.
#include <optional>
#include <string>
#include <vector>

namespace eng {

// Splits a line into whitespace-separated words, dropping everything from '#' on.
std::vector<std::string> split_words(const std::string& line);
// Whole string as a finite number; nothing on failure and for nan or inf, which no
// position, size or box of the game can be (a nan slips through every range check, each
// comparison with it being false): the reader of every real in the manifest, the room
// files and the input script. Hexadecimal is refused, as it is for whole numbers. On failure
// `why`, when given, says "out of range" (too large, or too close to zero to hold) or "not a
// finite number".
std::optional<double> parse_finite(const std::string& s, std::string* why = nullptr);
// Whole string as a whole number; nothing on failure.
std::optional<long long> parse_integer(const std::string& s);
// Whole string as a whole number from lo to hi; nothing on failure or outside them, so the
// value can be narrowed to a smaller type safely.
std::optional<long long> parse_integer_in(const std::string& s, long long lo, long long hi);

}  // namespace eng
