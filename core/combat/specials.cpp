// The special-move machine: the phase blocks, the input-clear and hand-over timers, the
// attack-key input of the player side with its payment, and the shapes the characters'
// phases are built from.
#include "core/combat/specials.h"

#include <map>
#include <stdexcept>

#include "core/anim.h"
#include "core/character.h"
#include "core/combat/hooks.h"
#include "core/combat/special_effect.h"
#include "core/combat/start_flags.h"
#include "core/globals.h"
#include "core/timers.h"
#include "engine/num.h"
#include "engine/world.h"

namespace game {

namespace {

// A static inside the function is built at the first call, so registration works whatever the
// start-up order. Map entries do not move, so pointers from find_specials stay valid when more
// characters are added.
std::map<std::string, SpecialMoves>& registry() {
    static std::map<std::string, SpecialMoves> table;
    return table;
}

// These names are plain members of Fighter; null tells the caller to look in the character's own
// flags instead.
double* builtin_flag(Fighter& f, const std::string& name) {
    if (name == "special_1") return &f.special_1;
    if (name == "special_2") return &f.special_2;
    if (name == "special_3") return &f.special_3;
    if (name == "special_4") return &f.special_4;
    if (name == "special_true") return &f.special_true;
    if (name == "cam_shake") return &f.cam_shake;
    return nullptr;
}

// Entries run in list order and see each other's writes: with a to b followed by b to c, one call
// carries a set a through to c. An empty `from` makes the entry unconditional. `to` is raised
// after the clears, so a name in both ends at 1.
void run_handovers(Fighter& f, const std::vector<Handover>& list) {
    for (const Handover& h : list) {
        if (!h.from.empty() && !eng::eq(flag_or_zero(f, h.from), 1)) continue;
        if (!h.from.empty()) flag(f, h.from) = 0;
        for (const auto& c : h.clear) flag(f, c) = 0;
        if (!h.to.empty()) flag(f, h.to) = 1;
    }
}

}  // namespace

void register_specials(const std::string& key, SpecialMoves moves) { registry()[key] = std::move(moves); }

const SpecialMoves& find_specials(const std::string& key) {
    auto it = registry().find(key);
    if (it == registry().end()) throw std::logic_error("character '" + key + "' has no specials registered");
    return it->second;
}

bool has_specials(const std::string& key) { return registry().count(key) != 0; }

double& flag(Fighter& f, const std::string& name) {
    if (double* p = builtin_flag(f, name)) return *p;
    return f.flags.at(name);
}

// For reading flags that a character may not have: a missing one counts as 0, so special_key can
// ask for special_2_1 on any fighter.
double flag_or_zero(const Fighter& f, const std::string& name) {
    if (double* p = builtin_flag(const_cast<Fighter&>(f), name)) return *p;
    const int slot = f.flags.find(name);
    return slot < 0 ? 0 : f.flags[slot];
}

// Every bit set in g must hold, and 0 asks for nothing. A missing opponent passes kOpponentUp.
bool guards_hold(const Fighter& f, unsigned g) {
    if ((g & kOnGround) && !eng::eq(f.ground, 1)) return false;
    if ((g & kOwnUp) && !eng::eq(f.defeat, 0)) return false;
    if (g & kOpponentUp) {
        const Fighter* o = f.opponent();
        if (o && !eng::eq(o->defeat, 0)) return false;
    }
    if ((g & kNoSpecial4) && !eng::eq(f.special_4, 0)) return false;
    if ((g & kNotCharging) && !eng::eq(f.chakra_charge, 0)) return false;
    if ((g & kHasHp) && !eng::gt(f.hp, 0)) return false;
    return true;
}

unsigned side_guards(const Phase& p, const Fighter& f) {
    return p.guards | (f.is_player() ? p.player_extra : p.ai_extra);
}

bool fall_hits_score(const Fighter& f) {
    if (f.last_special == 0) return false;
    for (int n : find_specials(f.ch.key).fall_only)
        if (n == f.last_special) return true;
    return false;
}

// ---------------------------------------------------------------- the blocks

namespace {
// Whether any part of a special is set: the staged state, the shake, a start flag or one
// of the character's phase flags.
bool special_under_way(const Fighter& f) {
    if (eng::eq(f.special_true, 1) || eng::eq(f.cam_shake, 1)) return true;
    for (double s : {f.special_1, f.special_2, f.special_3, f.special_4})
        if (eng::eq(s, 1)) return true;
    for (const auto& name : f.ch.phase_flags)
        if (eng::eq(flag_or_zero(f, name), 1)) return true;
    return false;
}
}  // namespace

void special_blocks(Fighter& f) {
    const SpecialMoves& moves = find_specials(f.ch.key);
    Fighter::StartBook& book = f.starts;
    for (const Phase& p : moves.phases) {
        if (!eng::eq(flag_or_zero(f, p.flag), 1)) continue;
        if (!guards_hold(f, side_guards(p, f))) continue;
        // Which start phase runs, so that a smoke it makes ends it as its hand-on and
        // not as a drop, and so that a later drop knows it had raised its settings.
        const int start = start_flag_number(p.flag);
        if (start) {
            book.started |= 1u << start;
            f.last_special = start;
        }
        book.running_start = start;
        p.body(f);
        book.running_start = 0;
    }
    const double starts[] = {f.special_1, f.special_2, f.special_3, f.special_4};
    for (int n = 1; n <= 4; ++n)
        if (!eng::eq(starts[n - 1], 1)) book.started &= ~(1u << n);
    settle_dropped_starts(f, moves);
    if (eng::eq(f.defeat, 1) && special_under_way(f)) lift_at_defeat(f, moves);
}

void lift_at_defeat(Fighter& f, const SpecialMoves& moves) {
    // Read before special_true is cleared. The tint is shared by both sides, so a defeated fighter
    // clears it only if its own special was staged.
    const bool staged = eng::eq(f.special_true, 1);
    f.special_true = 0;
    f.cam_shake = 0;
    if (staged) G().special_alpha = 0;
    for (const auto& kind : moves.defeat_removes) destroy_effects(f, kind);
    if (moves.on_defeat) moves.on_defeat(f);
}

void special_timer(Fighter& f, int index) {
    if (index == kInputClearTimer) {
        f.special.clear();
        return;
    }
    const SpecialMoves& moves = find_specials(f.ch.key);
    if (index == kSpecial4Timer) run_handovers(f, moves.special4_handovers);
    if (index == kSpecialPhaseTimer) run_handovers(f, moves.phase_handovers);
}

// ---------------------------------------------------------------- input and payment

void pay_special(Fighter& f, int n, double cost) {
    eng::World& w = f.world();
    f.cha -= cost;
    if (eng::Instance* hud = w.first(w.type(side_names(f.side).hud_drop))) hud->timer[kChakraDropTimer] = kHudDropDelay;
    f.dropChakra = 0;
    f.timer[kInputClearTimer] = 30;
    flag(f, "special_" + std::to_string(n)) = 1;
}

// The attack key: four independent checks, specials 1 to 4, each matching the buffer
// exactly against its two texts for the side on which the opponent stands.
void special_key(Fighter& f) {
    if (!f.is_player()) return;
    Fighter* opp = f.opponent();
    const bool right = opp && opp->x > f.x;
    const std::string back = right ? "a" : "d", fore = right ? "d" : "a";
    const bool take_control = f.ch.specials_take_control;
    struct Check {
        std::string one, two;
        std::vector<std::string> busy;
    };
    const Check checks[5] = {
        {},
        {"s" + back, back + "s", {"special_1"}},
        {"s" + fore, fore + "s", {"special_2", "special_2_1"}},
        {"ss" + fore, fore + "ss", {"special_3", "special_3_1"}},
        {back + "ss", "ss" + back, take_control ? std::vector<std::string>{"special_4"}
                                             : std::vector<std::string>{"special_4", "special_4_1"}},
    };
    for (int n = 1; n <= 4; ++n) {
        const Check& c = checks[n];
        if (f.special != c.one && f.special != c.two) continue;
        if (eng::lt(f.cha, kSpecialCost[n])) continue;
        bool busy = false;
        for (const auto& b : c.busy) busy = busy || eng::eq(flag_or_zero(f, b), 1);
        if (busy) continue;
        pay_special(f, n, kSpecialCost[n]);
        if (payment_takes_control(f, n)) {
            f.xspeed = 0;
            if (opp) opp->control = 0;
        } else {
            f.special = "sasasa";  // matches no sequence until the input-clear timer empties it
        }
    }
}

// ---------------------------------------------------------------- shapes

double gap_to_opponent(const Fighter& f) { return f.world().distance(f, f.ids().opponent); }

void hold_frame(Fighter& f, double frame) { anim_numbs(f, frame, frame, 0); }

namespace {
// The longest slide of a snap out of a wall, in px: wider than any stage of the game.
constexpr int kMaxSlide = 8192;

// Whether the fighter's box at x stands inside the stage and in no wall.
bool clear_at(const Fighter& f, double x) {
    const eng::World& w = f.world();
    const eng::Box b = f.box_at(x, f.y);
    return !b.valid || (b.left >= 0 && b.right <= w.room_width() && !w.meeting(f, x, f.y, f.ids().wall));
}
}  // namespace

// The side comes from where the fighter stands, not from its facing: a fighter that lies
// facing away keeps that facing, and along it the snap would put it on the opponent's far
// side, inside the wall the opponent stands against. A spot in a wall or beyond the stage
// (a fighter between the opponent and a wall) is left 1 px at a time toward the
// opponent, which stands clear of them; failing that the fighter stays where it is. The
// slide goes at most the room's width, and never more than kMaxSlide px whatever the room
// files say, so that no stage can make a step endless. The fighter ends up facing the
// opponent, so that the blow that follows the snap, struck along the facing, goes at it and
// not behind the fighter.
void snap_to_opponent(Fighter& f, double offset) {
    const Fighter* o = f.opponent();
    if (!o) return;
    const double way = toward_opponent(f);
    f.set_facing(way);  // first, so that the wall test sees the box as it will stand
    const double room = f.world().room_width();
    double x = o->x - offset * way;
    for (int moved = 0; !clear_at(f, x); ++moved, x += way)
        if (moved > room || moved >= kMaxSlide) return;
    f.x = x;
}

double toward_opponent(const Fighter& f) {
    const Fighter* o = f.opponent();
    // The 0.1 keeps the sign from being 0 when both stand at the same x; the fighter then runs
    // right.
    return o ? eng::sign(o->x - f.x + 0.1) : f.facing();
}

// Meant to be called in each step until it answers true. On arrival it leaves xspeed alone, so the
// caller has to stop the run, as close_strike does.
bool rush_in(Fighter& f, double run_frame, double speed) {
    if (eng::gt(gap_to_opponent(f), kRushReach)) {
        hold_frame(f, run_frame);
        f.xspeed = speed * toward_opponent(f);
        return false;
    }
    return true;
}

// The snap must come first, because the hitbox is placed from the new x. With offset 30 it lands
// exactly on the opponent: 200 - 30 + 30.
void close_strike(Fighter& f, double offset) {
    snap_to_opponent(f, offset);
    strike(f, HitKind::special, 30);
    f.xspeed = 0;
}

void rush_pose(Fighter& f, double within, double first, double last, double far_frame) {
    if (eng::lt(gap_to_opponent(f), within)) {
        anim_numbs(f, first, last, 0.5);
    } else {
        hold_frame(f, far_frame);
    }
}

// Only the first sound is tested, so it paces the whole group: the others start again whenever it
// has ended.
void voices_together(Fighter& f, std::initializer_list<const char*> sounds) {
    if (sounds.size() == 0 || f.playing(*sounds.begin())) return;
    for (const char* s : sounds) f.play(s);
}

// Plays once per latch: snd stays 1 until start_settings or end_staged clears it. If the sound is
// already running, the latch is left open.
void latched_voice(Fighter& f, const std::string& sound) {
    if (!eng::eq(f.snd, 0) || f.playing(sound)) return;
    f.play(sound);
    f.snd = 1;
}

Hitbox& strike(Fighter& f, HitKind kind, double ahead, double xpawer, double ypawer) {
    Hitbox& h = make_hitbox(f.side, kind, f.x + ahead * f.facing(), f.y, f.facing(), xpawer, ypawer);
    f.hitbox = &h;
    return h;
}

// Uses the opponent's x but the fighter's own y, so the blow lands at the caster's height. Unlike
// strike, it does not record the hitbox in f.hitbox.
void blow_at_opponent(Fighter& f, HitKind kind, double xpawer, double ypawer) {
    if (const Fighter* o = f.opponent()) make_hitbox(f.side, kind, o->x, f.y, f.facing(), xpawer, ypawer);
}

void knock_down(Fighter& f, double dir, double xpawer, double ypawer) {
    f.hitbox = &make_hitbox(f.side, HitKind::fall, opp_x(f), f.y, dir, xpawer, ypawer);
}

bool run_at_opponent(Fighter& f) {
    if (eng::lt(gap_to_opponent(f), kStrikeGap)) return true;
    anim_numbs(f, 4, 9, 0.3);
    f.xspeed = kRushSpeed * toward_opponent(f);
    return false;
}

void run_in_start(Fighter& f, double special_damage, const std::string& start, const std::string& first) {
    // Repeated in every step of the run. It zeroes xspeed, so it has to come before
    // run_at_opponent sets the speed.
    start_settings(f, special_damage);
    f.special_true = 1;
    if (!run_at_opponent(f)) return;
    f.xspeed = 0;
    hand_on(f, start, first);
}

void finisher(Fighter& f, double ahead, double xpawer, double ypawer, const std::string& hit_sound) {
    const Fighter* o = f.opponent();
    // hurt 3 is what special_hit leaves behind, so the close strikes have to land before the
    // finisher can.
    if (!o || !eng::eq(o->hurt, 3)) return;
    strike(f, HitKind::fall, ahead, xpawer, ypawer);
    if (!hit_sound.empty()) f.play_once(hit_sound);
}

// The start shapes call this in each step of their phase, so the input buffer stays empty and the
// voice latch open until they hand on.
void start_settings(Fighter& f, double special_damage, int dim_colour) {
    f.xspeed = 0;
    f.can_att = 0;
    f.snd = 0;
    f.special.clear();
    f.special_damage = special_damage;
    G().color = dim_colour;
}

void raise_tint(int colour, double step, double cap) {
    G().special_color = colour;
    // The cap is tested before the step is added: with step 0.2 and cap 0.5, alpha goes 0.2, 0.4,
    // 0.6 and stops there.
    if (eng::lt(G().special_alpha, cap)) G().special_alpha += step;
}

// Gives back what the start took: the opponent's control and the fighter's can_att. The tint is
// left to others, such as an effect with ends_special.
void end_staged(Fighter& f) {
    if (Fighter* o = f.opponent()) o->control = 1;
    f.special_true = 0;
    f.can_att = 1;
    f.snd = 0;
}

// The list must name the flag of the running phase, or special_blocks would run that phase again
// in the next step.
void end_special(Fighter& f, std::initializer_list<const char*> flags) {
    for (const char* name : flags) flag(f, name) = 0;
    end_staged(f);
}

bool play_in_front(Fighter& f, double first, double last, double speed) {
    f.depth -= 10;
    anim_numbs(f, first, last, speed);
    return at_frame(f, last);
}

eng::Instance* make_effect(Fighter& f, const std::string& kind, double x, double y) {
    return f.world().create(f.own_type(kind), x, y);
}

bool effect_exists(Fighter& f, const std::string& kind) {
    eng::World& w = f.world();
    return w.exists(w.type(f.own_type(kind)));
}

// The type name carries the side, so a phase may call this in each step and each side still has at
// most one.
void make_effect_once(Fighter& f, const std::string& kind, double x, double y) {
    if (!effect_exists(f, kind)) make_effect(f, kind, x, y);
}

void hand_on(Fighter& f, const std::string& from, const std::string& to) {
    flag(f, from) = 0;
    flag(f, to) = 1;
}

void begin_phase(Fighter& f, const std::string& from, const std::string& to, double delay) {
    hand_on(f, from, to);
    f.xspeed = 0;
    f.timer[kSpecialPhaseTimer] = delay;
}

double opp_x(const Fighter& f) {
    const Fighter* o = f.opponent();
    // Without an opponent the fighter's own place is used, so an effect still gets a usable
    // position.
    return o ? o->x : f.x;
}

double opp_y(const Fighter& f) {
    const Fighter* o = f.opponent();
    return o ? o->y : f.y;
}

void breath_start(Fighter& f, const BreathMove& b) {
    const int dimming = G().color;
    start_settings(f, b.special_damage);
    // start_settings writes its dim colour; putting the old value back lets the breath start
    // without changing the screen's dimming.
    G().color = dimming;
    f.special_true = 1;
    anim_numbs(f, b.first, b.last, 0.5);
    voices_together(f, {b.voice, "snd_fire_2"});
    if (!at_frame(f, b.last)) return;
    // The flag names are fixed here and in breath_end, so the breath shapes serve special 1 only.
    begin_phase(f, "special_1", "special_1_1", b.delay);
}

void breath_hold(Fighter& f, const BreathMove& b) {
    anim_numbs(f, b.last, b.last, 0.5);
    f.xspeed = 0;
    make_effect_once(f, b.kind, f.x + b.ahead * f.facing(), f.y - b.up);
    // Waits for the opening voice to end, then starts the second one again each time it runs out
    // while the hold lasts.
    if (!f.playing(b.voice) && !f.playing(b.voice_2)) f.play(b.voice_2);
}

void breath_end(Fighter& f, const BreathMove& b) {
    anim_numbs(f, b.end_first, b.end_last, 0.5);
    if (!at_frame(f, b.end_last)) return;
    // Started by breath_start, this sound may still be running when the closing frames are done.
    f.stop_sound("snd_fire_2");
    end_special(f, {"special_1_2"});
}

Fighter* side_fighter(eng::World& w, Side s) {
    return static_cast<Fighter*>(w.first(w.type(side_names(s).parent)));
}

}  // namespace game
