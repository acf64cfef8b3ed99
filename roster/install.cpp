/*
 * Puts the per-fighter installers behind one call, so that a caller holding a World needs no
 * fighter's own header.
 */
#include "engine/world.h"
#include "game/game.h"
#include "roster/kelmor/kelmor.h"
#include "roster/drumel/drumel.h"
#include "roster/ombrel/ombrel.h"
#include "roster/bruvik/bruvik.h"
#include "roster/yoreth/yoreth.h"
#include "roster/sorvel/sorvel.h"
#include "roster/hadrel/hadrel.h"
#include "roster/feskar/feskar.h"
#include "roster/wenlo/wenlo.h"
#include "roster/jeskel/jeskel.h"
#include "roster/ilvane/ilvane.h"
#include "roster/zevrin/zevrin.h"
#include "roster/qorran/qorran.h"
#include "roster/plovin/plovin.h"

namespace game {

// Hands the same world to each installer in turn; a fighter missing here is not installed by this
// call. Each installer sets its own inner order: jeskel's registers specials before the character,
// kelmor's after it.
void install_roster(eng::World& w) {
    install_kelmor(w);
    install_drumel(w);
    install_ombrel(w);
    install_bruvik(w);
    install_yoreth(w);
    install_sorvel(w);
    install_hadrel(w);
    install_feskar(w);
    install_wenlo(w);
    install_jeskel(w);
    install_ilvane(w);
    install_zevrin(w);
    install_qorran(w);
    install_plovin(w);
}

}  // namespace game
