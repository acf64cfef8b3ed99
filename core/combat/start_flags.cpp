// Start flags cleared from outside their special, and what the machine gives back for them.
#include "core/combat/start_flags.h"

#include "core/character.h"
#include "core/combat/special_effect.h"
#include "core/combat/specials.h"
#include "core/timers.h"
#include "engine/num.h"

namespace game {

namespace {

using eng::on;

double& start_flag(Fighter& f, int n) {
    double* flags[5] = {nullptr, &f.special_1, &f.special_2, &f.special_3, &f.special_4};
    return *flags[n];
}
double start_flag(const Fighter& f, int n) {
    const double flags[5] = {0, f.special_1, f.special_2, f.special_3, f.special_4};
    return flags[n];
}

// Whether a phase block of special n (any n when 0) has its flag set. Latches of the
// character have no block and do not count.
bool phase_runs(const Fighter& f, const SpecialMoves& moves, int n = 0) {
    const std::string prefix = n ? "special_" + std::to_string(n) + "_" : "";
    for (const Phase& p : moves.phases) {
        if (start_flag_number(p.flag) || p.flag.rfind(prefix, 0) != 0) continue;
        if (on(flag_or_zero(f, p.flag))) return true;
    }
    return false;
}

bool start_waits(Fighter& f, bool taking_control_only) {
    for (int n = 1; n <= 4; ++n)
        if (on(start_flag(f, n)) && (!taking_control_only || payment_takes_control(f, n))) return true;
    return false;
}

}  // namespace

bool any_start_flag(const Fighter& f) {
    return on(f.special_1) || on(f.special_2) || on(f.special_3) || on(f.special_4);
}

int start_flag_number(const std::string& name) {
    if (name.size() != 9 || name.rfind("special_", 0) != 0) return 0;
    const char c = name[8];
    return c >= '1' && c <= '4' ? c - '0' : 0;
}

bool payment_takes_control(const Fighter& f, int n) {
    return n != 1 || (f.is_player() && f.ch.specials_take_control);
}

bool start_waits_for_ground(const Fighter& f) {
    for (const Phase& p : find_specials(f.ch.key).phases) {
        const int n = start_flag_number(p.flag);
        if (n && on(start_flag(f, n)) && payment_takes_control(f, n) && (side_guards(p, f) & kOnGround)) return true;
    }
    return false;
}

void drop_start_flags(Fighter& f, std::initializer_list<int> specials) {
    const SpecialMoves& moves = find_specials(f.ch.key);
    for (int n : specials) {
        double& s = start_flag(f, n);
        const bool was_on = on(s);
        s = 0;
        if (!was_on || f.starts.running_start == n || phase_runs(f, moves, n)) continue;
        if (payment_takes_control(f, n)) f.starts.owes_control = true;
        if (f.starts.started & (1u << n)) f.starts.left_raised = true;
    }
}

void settle_dropped_starts(Fighter& f, const SpecialMoves& moves) {
    Fighter::StartBook& book = f.starts;
    if (!book.owes_control && !book.left_raised) return;
    Fighter* opp = f.opponent();
    if (!eng::eq(f.defeat, 0) || (opp && !eng::eq(opp->defeat, 0))) book.owes_control = false;
    // A running phase or a special's ending effect gives all of it back at its own end.
    if (phase_runs(f, moves) || ending_effect_alive(f)) return;
    if (book.owes_control && !start_waits(f, true)) {
        if (opp) opp->control = 1;
        book.owes_control = false;
    }
    // A start still waiting raises these again in each step it runs, and its end lifts them.
    if (book.left_raised && !start_waits(f, false)) {
        f.special_true = 0;
        f.cam_shake = 0;
        // A swing under way gets it back from its attack-ready timer, a fighter lying down
        // when it stands up.
        if (f.timer[kAttackReadyTimer] < 0 && eng::eq(f.fall, 0)) f.can_att = 1;
        book.left_raised = false;
    }
}

}  // namespace game
