/*
 * Builds JSON text by appending to one string, with the flag need_comma_ telling whether the next
 * item needs a comma first. Values, keys and opening brackets pass through sep(), which writes a
 * due comma and sets the flag; opening brackets and keys then clear it again. Nesting is not
 * tracked, so callers must pair begins with ends and put a key before each object member.
 */
#include "engine/json.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace eng {

void JsonWriter::sep() {
    if (need_comma_) out_ += ',';
    need_comma_ = true;
}

void JsonWriter::begin_object() {
    sep();
    out_ += '{';
    need_comma_ = false;
}
void JsonWriter::end_object() {
    out_ += '}';
    need_comma_ = true;
}
void JsonWriter::begin_array() {
    sep();
    out_ += '[';
    need_comma_ = false;
}
void JsonWriter::end_array() {
    out_ += ']';
    need_comma_ = true;
}

void JsonWriter::key(const std::string& k) {
    value(k);
    out_ += ':';
    need_comma_ = false;
}

void JsonWriter::value(double v) {
    sep();
    if (!std::isfinite(v)) {
        out_ += "null";
        return;
    }
    if (v == 0) v = 0;  // no "-0"
    char buf[32];
    // Whole numbers as whole numbers (100000, not 1e+05); others in the shortest form
    // that reads back to the same double.
    if (std::fabs(v) < 1e15 && v == std::floor(v)) {
        // The bound of 1e15 keeps the cast well inside the range of long long.
        auto res = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(v));
        out_.append(buf, res.ptr);
        return;
    }
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    out_.append(buf, res.ptr);
}

void JsonWriter::value(bool v) {
    sep();
    out_ += v ? "true" : "false";
}

void JsonWriter::null() {
    sep();
    out_ += "null";
}

void JsonWriter::value(const std::string& s) {
    sep();
    out_ += '"';
    for (char c : s) {
        switch (c) {
            case '"': out_ += "\\\""; break;
            case '\\': out_ += "\\\\"; break;
            case '\n': out_ += "\\n"; break;
            case '\t': out_ += "\\t"; break;
            default:
                // The cast matters where char is signed: bytes of multi-byte UTF-8 characters
                // would be negative and be escaped as control characters.
                if (static_cast<unsigned char>(c) < 0x20) {
                    char b[8];
                    std::snprintf(b, sizeof b, "\\u%04x", c);
                    out_ += b;
                } else {
                    out_ += c;
                }
        }
    }
    out_ += '"';
}

}  // namespace eng
