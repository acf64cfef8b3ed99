#pragma once
// The run trace: one JSON object per step, written after the step's Draw GUI.
#include <string>

namespace eng {
class World;
}

namespace app {

// One trace line (without the newline) describing the world after `step`'s Draw GUI.
std::string trace_line(eng::World& w, long step);

}  // namespace app
