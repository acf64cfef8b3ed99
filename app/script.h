#pragma once
// Scripted input for the runner: one event a line.
//
//   STEP key CODE down|up
//   STEP touch ID X Y down|move|up      (display pixels; ID 0 is also the mouse)
//
// '#' starts a comment. The events of a line reach the engine before step STEP runs;
// steps count from 1.
#include <optional>
#include <string>
#include <vector>

#include "engine/input.h"

namespace app {

struct ScriptEvent {
    long step;
    eng::InputEvent event;
};

// Parses a script; on failure returns nothing and sets `error` to "FILE:LINE: problem".
std::optional<std::vector<ScriptEvent>> parse_script(const std::string& text, const std::string& file,
                                                     std::string& error);

}  // namespace app
