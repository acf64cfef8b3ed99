#pragma once
// A small streaming JSON writer for the run trace.
//
// Numbers are written in the shortest form that reads back to the same double, so two
// runs that compute the same values write the same bytes.
#include <string>

namespace eng {

class JsonWriter {
public:
    void begin_object();
    void end_object();
    void begin_array();
    void end_array();
    void key(const std::string& k);
    void value(double v);
    void value(int v) { value(static_cast<double>(v)); }
    void value(bool v);
    void value(const std::string& s);
    void value(const char* s) { value(std::string(s)); }
    void null();
    template <typename T>
    void field(const std::string& k, const T& v) {
        key(k);
        value(v);
    }
    const std::string& str() const { return out_; }
    void clear() { out_.clear(), need_comma_ = false; }

private:
    void sep();
    std::string out_;
    bool need_comma_ = false;
};

}  // namespace eng
