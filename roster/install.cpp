#include "engine/world.h"
#include "game/game.h"
#include "roster/kelmor/kelmor.h"
#include "roster/drumel/drumel.h"

namespace game {

void install_roster(eng::World& w) {
    install_kelmor(w);
    install_drumel(w);
}

}  // namespace game
