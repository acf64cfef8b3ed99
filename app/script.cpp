/*
 * Reads an input script line by line into the events that run() queues before the step they name.
 * A line is matched by its word count and second word, its numbers are range-checked, and the
 * first bad line ends the parse with no events returned. The result is ordered by step, whatever
 * the order of the lines.
 */
#include "app/script.h"

#include <algorithm>
#include <sstream>

#include "engine/text.h"

namespace app {

std::optional<std::vector<ScriptEvent>> parse_script(const std::string& text, const std::string& file,
                                                     std::string& error) {
    std::vector<ScriptEvent> out;
    std::istringstream in(text);
    std::string line;
    int n = 0;
    auto fail = [&](const std::string& why) {
        error = file + ":" + std::to_string(n) + ": " + why;
        return std::nullopt;
    };
    while (std::getline(in, line)) {
        // Counted before blank lines are skipped, so that `fail` reports the line's true place in
        // the file.
        ++n;
        const auto w = eng::split_words(line);
        if (w.empty()) continue;
        auto step = eng::parse_integer(w[0]);
        if (!step || *step < 1) return fail("a line starts with a step number from 1");
        ScriptEvent e{static_cast<long>(*step), {}};
        if (w.size() == 4 && w[1] == "key") {
            auto code = eng::parse_integer(w[2]);
            if (!code || *code < 0 || *code >= eng::kKeyCount) return fail("key code must be 0 to 255");
            e.event.code = static_cast<int>(*code);
            if (w[3] == "down") e.event.kind = eng::InputEvent::key_down;
            else if (w[3] == "up") e.event.kind = eng::InputEvent::key_up;
            else return fail("a key event is 'down' or 'up'");
        } else if (w.size() == 6 && w[1] == "touch") {
            auto id = eng::parse_integer(w[2]);
            auto x = eng::parse_finite(w[3]), y = eng::parse_finite(w[4]);
            if (!id || *id < 0 || *id >= eng::kTouchCount) return fail("touch id must be 0 to 9");
            if (!x || !y) return fail("touch position must be finite numbers");
            e.event.code = static_cast<int>(*id);
            e.event.x = *x, e.event.y = *y;
            if (w[5] == "down") e.event.kind = eng::InputEvent::touch_down;
            else if (w[5] == "move") e.event.kind = eng::InputEvent::touch_move;
            else if (w[5] == "up") e.event.kind = eng::InputEvent::touch_up;
            else return fail("a touch event is 'down', 'move' or 'up'");
        } else {
            return fail("expected 'STEP key CODE down|up' or 'STEP touch ID X Y down|move|up'");
        }
        out.push_back(e);
    }
    // run() walks the list with an index that only moves forward, so an early step listed late
    // would wait behind later ones. The sort is stable to keep the file order within a step: steps
    // 5, 2, 5 become 2, 5, 5 with the first 5 still ahead, so a press and its release are not
    // swapped.
    std::stable_sort(out.begin(), out.end(), [](const ScriptEvent& a, const ScriptEvent& b) { return a.step < b.step; });
    return out;
}

}  // namespace app
