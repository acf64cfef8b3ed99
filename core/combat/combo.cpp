// The attack functions of the player side and the combo block of the fighters.
#include "core/combat/combo.h"

#include "core/combat/hooks.h"
#include "core/combat/start_flags.h"
#include "core/fighter.h"
#include "core/movement.h"
#include "core/timers.h"
#include "engine/keys.h"

namespace game {

// The reset timer gets the full duration and the ready timer a fraction of it, so the next press
// opens before the chain runs out: a hit of 12 steps with divisor 2 sets them to 12 and 6.
void start_swing(Fighter& f, const std::array<double, 3>& durations, double ready_divisor) {
    f.can_att = 0;
    f.block = 0;
    f.depth = -7;
    f.combo += 1;
    f.xspeed = 0;
    const int k = static_cast<int>(f.combo + 0.5);
    // The tables are indexed by k - 1, so a count outside 1 to 3 leaves before sounds and timers.
    if (k < 1 || k > 3) return;
    if (!any_start_flag(f)) {
        for (const auto& s : f.ch.hits[k - 1].sounds) f.play(s);
    } else if (k == 1) {
        f.play("snd_special");
    }
    const double d = durations[k - 1];
    f.timer[kComboResetTimer] = d;
    f.timer[kAttackReadyTimer] = d / ready_divisor;
}

void player_attack(Fighter& f) {
    if (!eng::eq(f.ground, 1) || !eng::eq(f.control, 1) || !eng::eq(f.can_att, 1) || !eng::eq(f.hurt, 0)) return;
    if (!f.world().input().pressed(eng::kKeyZ) || !eng::lt(f.combo, f.max_combo)) return;
    start_swing(f, f.ch.hit_durations, kPlayerReadyDivisor);
}

void combo_block(Fighter& f) {
    const Fighter* opp = f.opponent();
    // The computer side uses its own hits just where its character asks for them.
    const auto& hits = !f.is_player() && f.ch.ai_own_hits ? f.ch.ai_hits : f.ch.hits;
    run_combo_block(f, f.side, hits, opp, opp ? opp->hurt : 0);
}

}  // namespace game
