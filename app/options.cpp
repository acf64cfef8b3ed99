/*
 * Turns the argument list into one Options value in a single left-to-right pass, then checks the
 * combinations that need the whole line. The first problem ends the parse: it fills `error` and
 * returns nothing, so the caller never gets a half-filled set. Numbers, the platform and the
 * training switch are checked here, while the room, the character keys and the paths are stored as
 * given and left for run() to deal with.
 */
#include "app/options.h"

#include <set>

#include "engine/text.h"

namespace app {

std::optional<Options> parse_options(int argc, char** argv, std::string& error) {
    Options o;
    // A value that is not there, or empty (a shell variable that expanded to nothing), would
    // silently stand for the default: it is refused.
    auto need = [&](int& i, const std::string& name) -> const char* {
        // This bound comes first: after the last argument argv holds a null pointer, which the
        // emptiness test below would dereference.
        if (i + 1 >= argc) {
            error = name + " needs a value";
            return nullptr;
        }
        if (!*argv[i + 1]) {
            error = name + " needs a value, and it is empty";
            return nullptr;
        }
        // `i` is the loop's own index, taken by reference, so the value is consumed here and the
        // loop goes on after it. A value is therefore never matched as an option, even if it
        // begins with "--".
        return argv[++i];
    };
    // Every option but --screenshot is given at most once: of two, one would be dropped
    // without a word (a trace never written, an input never played).
    std::set<std::string> given;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const char* v = nullptr;
        if (a.rfind("--", 0) == 0 && a != "--screenshot" && !given.insert(a).second) {
            error = a + " is given twice (only --screenshot may repeat)";
            return std::nullopt;
        }
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--steps") {
            if (!(v = need(i, a))) return std::nullopt;
            auto n = eng::parse_integer(v);
            // The comma operator sets `error` and then returns nullopt. Refusing negatives keeps
            // -1 free to mean that --steps was not given.
            if (!n || *n < 0) return error = "--steps needs a whole number of steps, not '" + std::string(v) + "'", std::nullopt;
            o.steps = static_cast<long>(*n);
        } else if (a == "--seed") {
            if (!(v = need(i, a))) return std::nullopt;
            auto n = eng::parse_integer(v);
            if (!n || *n < 0) return error = "--seed needs a whole number, not '" + std::string(v) + "'", std::nullopt;
            o.seed = static_cast<uint64_t>(*n);
        } else if (a == "--platform") {
            if (!(v = need(i, a))) return std::nullopt;
            const std::string p = v;
            if (p == "windows") o.platform = eng::PlatformType::windows;
            else if (p == "android") o.platform = eng::PlatformType::android;
            else if (p == "ios") o.platform = eng::PlatformType::ios;
            else return error = "--platform must be windows, android or ios, not '" + p + "'", std::nullopt;
        } else if (a == "--room") {
            if (!(v = need(i, a))) return std::nullopt;
            o.room = v;
        } else if (a == "--player") {
            if (!(v = need(i, a))) return std::nullopt;
            o.player = v;
        } else if (a == "--enemy") {
            if (!(v = need(i, a))) return std::nullopt;
            o.enemy = v;
        } else if (a == "--training") {
            if (!(v = need(i, a))) return std::nullopt;
            const std::string t = v;
            if (t != "0" && t != "1") return error = "--training must be 0 or 1, not '" + t + "'", std::nullopt;
            o.training = t == "1";
        } else if (a == "--input") {
            if (!(v = need(i, a))) return std::nullopt;
            o.input_file = v;
        } else if (a == "--trace") {
            if (!(v = need(i, a))) return std::nullopt;
            o.trace_file = v;
        } else if (a == "--screenshot") {
            if (!(v = need(i, a))) return std::nullopt;
            const std::string s = v;
            const auto colon = s.find(':');
            auto n = colon == std::string::npos ? std::nullopt : eng::parse_integer(s.substr(0, colon));
            // Only the first colon splits, so the file name may hold others: "12:C:/a.png" gives
            // step 12 and "C:/a.png". Without a colon `n` is empty and the test stops before colon
            // + 1, which would wrap to 0. In "5:" the colon is at 1 and the size is 2, so the
            // empty name is refused.
            if (!n || *n < 1 || colon + 1 >= s.size())
                return error = "--screenshot needs STEP:FILE with a step from 1, not '" + s + "'", std::nullopt;
            o.screenshots.push_back({static_cast<long>(*n), s.substr(colon + 1)});
        } else if (a == "--assets") {
            if (!(v = need(i, a))) return std::nullopt;
            o.assets_dir = v;
        } else if (a == "--font") {
            if (!(v = need(i, a))) return std::nullopt;
            o.font_file = v;
        } else {
            error = "unknown option '" + a + "'";
            return std::nullopt;
        }
    }
    // Tested after the loop so that the two options may come in either order; a headless run has
    // no window whose closing could end it.
    if (o.headless && o.steps < 0) {
        error = "--headless needs --steps N";
        return std::nullopt;
    }
    // A picture of a step the run never reaches would never be taken.
    for (const auto& s : o.screenshots)
        if (o.steps >= 0 && s.step > o.steps) {
            error = "--screenshot " + std::to_string(s.step) + ":" + s.file + " comes after the last step (--steps " +
                    std::to_string(o.steps) + ")";
            return std::nullopt;
        }
    return o;
}

}  // namespace app
