#pragma once
// The swing and decision rules of the computer side, which its fighters (ai/) and the
// clones (core/clone.cpp) both keep: the reaches of a swing and the gates and draws of
// the attack-pace and decision-pace timers.

namespace game {

// Reaches of a swing, in px: a swing at the opposing fighter below kSwingGap, at an
// opposing clone below kCloneSwingGap.
inline constexpr double kSwingGap = 15;
inline constexpr double kCloneSwingGap = 10;
// A swing waits until the attack-pace timer is below its gate, then draws the timer anew
// as a whole number up to its pace.
inline constexpr double kSwingPaceGate = 20;       // a swing at the fighter
inline constexpr double kCloneSwingPaceGate = 10;  // a swing at a clone
inline constexpr int kSwingPace = 60;
inline constexpr int kCloneSwingPace = 160;
// A walk decision waits until the decision-pace timer is below its gate, then draws it
// anew as a whole number up to kDecisionPace.
inline constexpr double kDecisionPaceGate = 10;
inline constexpr int kDecisionPace = 60;

}  // namespace game
