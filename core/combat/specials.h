#pragma once
// The special-move machine every character's specials run on, and its shared shapes.
//
// A character's specials are a table of phases. Each phase is named by the flag that
// runs it (a start flag such as special_2 or a phase flag such as special_2_1), has the
// guards it needs on each side, and a body that sets the animation, moves the fighter,
// makes hitboxes and effects and hands on to the next flag. The blocks run every step in
// table order, each while its flag is 1 and its guards hold, so a flag set by one block
// lets the next block run in the same step. The phase timer (and special 4's timer) hand
// over through the character's lists of the form "if P is 1: clear P and the listed flags,
// set Q" (core/timers.h names both timers).
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/combat/hitbox.h"
#include "core/fighter.h"
#include "engine/colors.h"

namespace game {

// Guards a phase block may need. The computer side adds its own set to the shared set.
enum Guard : unsigned {
    kOnGround = 1u << 0,      // the fighter stands on a floor
    kOwnUp = 1u << 1,         // its own `defeat` is 0
    kOpponentUp = 1u << 2,    // the opponent's `defeat` is 0
    kNoSpecial4 = 1u << 3,    // its `special_4` is 0
    kNotCharging = 1u << 4,   // `chakra_charge` is 0
    kHasHp = 1u << 5,         // its hit points are above 0
};
// The guards every start phase of a staged special has, and the computer side's extras.
inline constexpr unsigned kStartGuards = kOnGround | kOwnUp | kOpponentUp;
inline constexpr unsigned kAiStartExtra = kNotCharging | kHasHp;
inline constexpr unsigned kAiPhaseExtra = kOnGround | kNotCharging;

struct Phase {
    std::string flag;              // the flag that runs the block
    unsigned guards = 0;           // on both sides
    unsigned player_extra = 0;     // further guards on the player side
    unsigned ai_extra = 0;         // further guards on the computer side
    std::function<void(Fighter&)> body;
};

// One firing of the phase timer or special 4's timer: if `from` is 1, clear it and `clear`,
// then set `to`.
struct Handover {
    std::string from;
    std::string to;
    std::vector<std::string> clear;
};

struct SpecialMoves {
    std::vector<Phase> phases;                 // in Step order
    std::vector<Handover> phase_handovers;     // fired by kSpecialPhaseTimer
    std::vector<Handover> special4_handovers;  // fired by kSpecial4Timer; a `from` of "" always fires
    // A defeat in the middle of a special: the phases test their caster's defeat and stop
    // where they are, so the machine itself lifts what would otherwise stay until the room
    // ends (see lift_at_defeat). A character lists the effects of its side that must go
    // with the defeated caster and may clean up more in its own hook.
    std::vector<std::string> defeat_removes;
    std::function<void(Fighter&)> on_defeat;
    // The specials (1 to 4) whose blows are all fall hitboxes, with no special hitbox
    // anywhere in them: their fall hitboxes also cost the victim the caster's
    // special_damage (see hurt.h). The fall hitboxes of every other special cost nothing.
    std::vector<int> fall_only;
};

// Registers the specials of a character key (before a fight; both sides share them). A
// character without specials registers an empty SpecialMoves.
void register_specials(const std::string& key, SpecialMoves moves);
// The specials of a key; a key without them throws std::logic_error naming it (a character
// whose install forgot them must not fight without them unnoticed).
const SpecialMoves& find_specials(const std::string& key);
bool has_specials(const std::string& key);

// A flag of the fighter by name: special_1 .. special_4, special_true, cam_shake, or one
// of the character's declared flags. An unknown name throws.
double& flag(Fighter& f, const std::string& name);
// 0 for a name the character does not declare.
double flag_or_zero(const Fighter& f, const std::string& name);
bool guards_hold(const Fighter& f, unsigned guards);
// The guards a phase block has on the fighter's side: the shared ones and the side's extras.
unsigned side_guards(const Phase& p, const Fighter& f);
// Whether the fighter's fall hitboxes cost their victim its special_damage: the special
// whose start phase ran last (the one whose special_damage is in force) is one of its
// character's fall_only specials.
bool fall_hits_score(const Fighter& f);
// Run by the machine after the phases while a defeated fighter still has a special under
// way: special_true and cam_shake go to 0 (and the tint, when the special was staged),
// the listed effects are removed and the character's hook runs.
void lift_at_defeat(Fighter& f, const SpecialMoves& moves);

// --- the special-move input of the player side (key press Z) and the payment
// The chakra each special costs (index 1 to 4; 0 unused). The player's key input and the
// computer's decisions both pay it.
inline constexpr double kSpecialCost[5] = {0, 3000, 3000, 4000, 9000};
// Pays special n from the fighter's chakra, starts the HUD drop and sets the start flag.
void pay_special(Fighter& f, int n, double cost);

// --- shared shapes

// Gap between the bounding boxes of the fighter and its opponent (kFar without one).
double gap_to_opponent(const Fighter& f);
// Shows one frame and holds it.
void hold_frame(Fighter& f, double frame);
// Puts the fighter `offset` px from the opponent's centre on its own side, the side it
// stands on (whatever its facing), inside the stage and clear of its walls, facing it.
void snap_to_opponent(Fighter& f, double offset = 55);
// The reach of every rush: beyond it the fighter runs, within it (exactly at it too) it
// snaps and strikes, so no rush can stall at the threshold.
inline constexpr double kRushReach = 110;
// The speed of a run at the opponent, in px per step.
inline constexpr double kRushSpeed = 110;
// The gap to the opponent below which a run-in has arrived and strikes.
inline constexpr double kStrikeGap = 35;
// The way to the opponent along x: +1 when it stands to the right (or at the same x), -1
// when to the left; the facing while there is none. Rushes run this way and not along the
// facing, which a special started while knocked down keeps from the fall: facing away, a
// rush along it would run to the wall and never end, the opponent left without control.
double toward_opponent(const Fighter& f);
// The run half of a rush: beyond the reach, hold `run_frame` and run at `speed` px per
// step toward the opponent, and answer false. Within the reach answer true (the caller then
// chooses its pose, snaps and strikes).
bool rush_in(Fighter& f, double run_frame, double speed = kRushSpeed);
// The strike step of a rush: put `offset` px from the opponent, a special hitbox 30 px
// ahead, the fighter held.
void close_strike(Fighter& f, double offset = 55);
// The pose of a rush's strike step: within `within` px of the opponent the hit frames
// `first`..`last` at 0.5, farther the one frame `far_frame` held.
void rush_pose(Fighter& f, double within, double first, double last, double far_frame);
// Sounds played together, and again whenever the first of them has ended.
void voices_together(Fighter& f, std::initializer_list<const char*> sounds);
// A voice latched by snd: played when snd is 0 and it is not already sounding, then snd 1.
void latched_voice(Fighter& f, const std::string& sound);
// A hitbox of the fighter's side ahead of it, with the fighter's facing as direction.
Hitbox& strike(Fighter& f, HitKind kind, double ahead, double xpawer = 0, double ypawer = 0);
// A blow of the fighter's side at the opponent's x, at the fighter's own height, along its
// facing: the knock-downs that have no range. None without an opponent.
void blow_at_opponent(Fighter& f, HitKind kind, double xpawer = 0, double ypawer = 0);
// The closing blow of a special: a fall hitbox of the fighter's side on the opponent's x
// (its own without one), at the fighter's own height, along `dir`; it is the fighter's hitbox.
void knock_down(Fighter& f, double dir, double xpawer, double ypawer);
// The run-in of the close-range specials: the run frames 4-9 at 0.3 and kRushSpeed
// toward the opponent while the gap is kStrikeGap or more; answers true once it is below.
bool run_at_opponent(Fighter& f);
// The start of a special that runs in first: held and staged while it runs at the
// opponent; there, the fighter stops and `start` hands on to `first` in the same step.
void run_in_start(Fighter& f, double special_damage, const std::string& start, const std::string& first);
// The finishing blow of a last phase: a fall hitbox ahead, only when the opponent's
// stagger is 3 (it was hit by the special within the last 20 steps); `hit_sound`, when
// given, is played once with the blow.
void finisher(Fighter& f, double ahead, double xpawer, double ypawer, const std::string& hit_sound = "");
// What a start phase sets in every step it runs: the fighter held (xspeed 0, can_att 0),
// the voice latch re-armed, the buffer emptied, the move's special_damage and the
// dimming colour (eng::kBlack or eng::kGrey).
void start_settings(Fighter& f, double special_damage, int dim_colour = eng::kBlack);
// The full-room tint: sets its colour and raises its strength by `step` up to `cap`.
void raise_tint(int colour, double step, double cap);
// End of a staged special: the opponent's control back, special_true 0, can_att 1, snd 0.
void end_staged(Fighter& f);
// The last phase of a special: the listed flags (its start flag, its last phase) go to 0,
// then the staged special ends (end_staged).
void end_special(Fighter& f, std::initializer_list<const char*> flags);
// The closing frames of a rush: the fighter comes 10 depth nearer the front in every step
// while it plays `first`..`last` at `speed`; answers true in the step the counter meets `last`.
bool play_in_front(Fighter& f, double first, double last, double speed = 0.5);
// Creates one of the side's effects at (x, y): own_type(kind).
eng::Instance* make_effect(Fighter& f, const std::string& kind, double x, double y);
// Whether one of the side's effects of a kind exists.
bool effect_exists(Fighter& f, const std::string& kind);
// Creates one of the side's effects at (x, y) unless one of its kind exists.
void make_effect_once(Fighter& f, const std::string& kind, double x, double y);
// Hands a phase on: clears `from` (a start flag or a phase flag) and sets `to`.
void hand_on(Fighter& f, const std::string& from, const std::string& to);
// The usual hand-on at the last frame of a phase: `from` handed on to `to`, the fighter
// held (xspeed 0) and the phase timer set to `delay`, the steps until its next hand-over.
void begin_phase(Fighter& f, const std::string& from, const std::string& to, double delay);
// The opponent's x and y; the fighter's own while there is no opponent.
double opp_x(const Fighter& f);
double opp_y(const Fighter& f);

// --- the breath: a special 1 that leaves the room's dimming as it is, winds up, holds
// its last wind-up frame while its breath effect lives for `delay` steps, and recovers.
struct BreathMove {
    double special_damage = 0;
    double first = 0, last = 0;          // the wind-up frames at 0.5; `last` is held
    double delay = 0;                    // the phase timer: the steps of breathing
    const char* voice = "";              // with snd_fire_2, restarted while the wind-up plays
    const char* voice_2 = "";            // the breath's voice, again whenever neither sounds
    const char* kind = "";               // the breath effect, made once
    double ahead = 0, up = 0;            // where: ahead along the facing, above the feet
    double end_first = 0, end_last = 0;  // the recovery frames at 0.5
};
// The start phase (special_1), the breathing phase (special_1_1) and the recovery
// (special_1_2, which ends the special).
void breath_start(Fighter& f, const BreathMove& b);
void breath_hold(Fighter& f, const BreathMove& b);
void breath_end(Fighter& f, const BreathMove& b);

// The side's fighter in the world (nullptr while none exists).
Fighter* side_fighter(eng::World& w, Side s);

}  // namespace game
