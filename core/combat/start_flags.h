#pragma once
// Start flags cleared from outside their special.
//
// A paid special waits on its start flag until its start phase hands on. A smoke or a
// large smoke clears the start flags of its side when it is made, and a special whose
// flag goes that way before it ran never reaches the end that gives the opponent its
// control back and lifts what its start phase raised (the staged state, the shake, the
// fighter held from swinging). The machine keeps a note of such a drop and settles it as
// soon as no other special of the fighter holds these things: a start flag still waiting
// whose payment took the control, a phase that runs, or an effect whose end ends the
// special.
#include <initializer_list>
#include <string>

namespace game {

class Fighter;
struct SpecialMoves;

// Whether a start flag (special_1 to special_4) is set.
bool any_start_flag(const Fighter& f);
// 1 to 4 for the start flag of special n ("special_2"), 0 for any other name.
int start_flag_number(const std::string& name);
// Whether the payment of special n took the opponent's control: specials 2 to 4 on both
// sides, and special 1 too on the player side of a character whose specials all take it.
bool payment_takes_control(const Fighter& f, int n);
// Whether a paid start phase that holds the opponent waits for the fighter to be on the
// ground: a start flag is set whose payment took the opponent's control and whose start
// phase needs the ground on the fighter's side. Such a fighter starts no new jump (a fall
// it is in still lands it): a fighter who keeps jumping could otherwise keep its start
// phase from running for as long as it liked, and the opponent waiting without control.
// Walking, guarding, charging and the back-dash stay free. A start whose payment left the
// opponent its control holds nobody, so it leaves the jump free too: a fighter who keeps
// hopping then only keeps its own special waiting.
bool start_waits_for_ground(const Fighter& f);
// Clears the start flags of the listed specials, as a smoke does at its creation. A flag
// cleared by the effect of its own start phase (the start handing on through its smoke),
// or whose special already runs a phase, has done its work; any other was dropped and is
// noted for settle_dropped_starts.
void drop_start_flags(Fighter& f, std::initializer_list<int> specials);
// Run by the machine after the phase blocks of every step: gives back what dropped starts
// left taken or raised, once nothing else of the fighter holds it. In a decided match the
// controls are the match controller's, and nothing is given back.
void settle_dropped_starts(Fighter& f, const SpecialMoves& moves);

}  // namespace game
