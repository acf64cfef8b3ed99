// Placeholder decisions: the computer fighter stands still until its decision layer exists.
#include "ai/ai.h"

namespace game {

void ai_attack(Fighter&) {}
void ai_movement(Fighter&) {}

}  // namespace game
