/*
 * Owns the single Globals object; resetting assigns in place, so references from G() stay valid.
 */
#include "core/globals.h"

namespace game {

namespace {
Globals g_globals;
}

Globals& G() { return g_globals; }
void reset_globals() { g_globals = Globals{}; }

}  // namespace game
