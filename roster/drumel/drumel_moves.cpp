// drumel's specials: 1 the fire breath, 2 the side-strike rush, 3 the black flames, 4 the
// illusion. Both sides run the same phases; the computer side plays the illusion at 0.5
// frames per step, runs in at kRushSpeed where the player jumps beside the
// opponent, and carries the extra guards of its frame.
#include "core/anim.h"
#include "core/combat/special_effect.h"
#include "core/combat/specials.h"
#include "core/globals.h"
#include "core/timers.h"
#include "engine/colors.h"
#include "engine/num.h"
#include "engine/world.h"
#include "roster/drumel/drumel.h"

namespace game {

namespace {

using eng::eq;

constexpr double kTintStep = 0.1, kTintCap = 0.3;

// Speed of the illusion's frames: the computer side plays them faster.
double illusion_speed(const Fighter& f) { return f.is_player() ? 0.3 : 0.5; }

// ---------------------------------------------------------------- special 1, the fire breath

// Neither the dimming colour nor the tint: the room stays as it is. 25 steps of
// breathing against a breath's 13: a second breath follows the first.
constexpr BreathMove kBreath = {.special_damage = 1000,
                                .first = 51,
                                .last = 55,
                                .delay = 25,
                                .voice = "snd_drumel_mulven",
                                .voice_2 = "snd_drumel_mulven_2",
                                .kind = "drumel_mulven",
                                .ahead = 75,
                                .up = 17,
                                .end_first = 56,
                                .end_last = 57};

void special_1_start(Fighter& f) { breath_start(f, kBreath); }
void special_1_1(Fighter& f) { breath_hold(f, kBreath); }
void special_1_2(Fighter& f) { breath_end(f, kBreath); }

// ---------------------------------------------------------------- special 2, the side-strike rush

// Its start flag stays up to the finish, so this block runs in every step of the special;
// the later phases replace its frames in the same step.
void special_2_start(Fighter& f) {
    start_settings(f, 2000);
    G().special_color = eng::kRed;
    anim_numbs(f, 33, 36, 0.5);
    if (!at_frame(f, 36)) return;
    raise_tint(eng::kRed, kTintStep, kTintCap);
    flag(f, "special_2_1") = 1;
    f.timer[kSpecialPhaseTimer] = 10;
    f.xspeed = 0;
}

void special_2_1(Fighter& f) {
    f.play_once("snd_drumel_ebbrin_cordla_no_wexa");
    f.special_true = 1;
    flag(f, "special_2_2") = 1;
    f.xspeed = 0;
}

// Ends by the phase timer only, 10 steps after frame 36.
void special_2_2(Fighter& f) {
    flag(f, "special_2_1") = 0;
    if (f.is_player()) {
        // The player's drumel does not run: he stands beside the opponent at once.
        if (eng::gt(gap_to_opponent(f), kRushReach)) {
            hold_frame(f, 37);
            snap_to_opponent(f, 35);
        }
        if (eng::gt(gap_to_opponent(f), kRushReach)) return;
    } else if (!rush_in(f, 37)) {
        return;
    }
    rush_pose(f, 35, 39, 41, 38);
    close_strike(f, 35);
}

void special_2_3(Fighter& f) {
    if (!play_in_front(f, 42, 44)) return;
    finisher(f, 30, 20, 10);
    G().special_alpha = 0;
    end_special(f, {"special_2", "special_2_3"});
}

// ---------------------------------------------------------------- special 3, the black flames

void special_3_start(Fighter& f) {
    start_settings(f, 1000);
    f.special_true = 1;
    G().special_color = eng::kRed;
    anim_numbs(f, 45, 46, 0.5);
    f.play_once("snd_drumel_brelloc");
    if (!at_frame(f, 46)) return;
    begin_phase(f, "special_3", "special_3_1", 20);
    raise_tint(eng::kRed, kTintStep, kTintCap);
}

void special_3_1(Fighter& f) {
    anim_numbs(f, 46, 46, 0.5);  // the counter stands at 46.5 from the next step on
    f.xspeed = 0;
    const Fighter* o = f.opponent();
    if (o && !effect_exists(f, "drumel_brelloc")) make_effect(f, "drumel_brelloc", o->x, o->y - 20);
    f.play_once("snd_fire");
}

// The counter comes back to 46 in the second step of this phase.
void special_3_2(Fighter& f) {
    anim_numbs(f, 46, 46, 0);
    if (!at_frame(f, 46)) return;
    const Fighter* o = f.opponent();
    make_hitbox(f.side, HitKind::fall, o ? o->x : f.x, f.y, f.facing());
    destroy_effects(f, "drumel_brelloc");
    G().special_alpha = 0;
    end_special(f, {"special_3_2"});
}

// ---------------------------------------------------------------- special 4, the illusion

void special_4_start(Fighter& f) {
    start_settings(f, 1000);
    f.special_true = 1;
    G().special_color = eng::kRed;
    anim_numbs(f, 0, 3, illusion_speed(f));
    f.play_once("snd_drumel_halvorn");
    if (!at_frame(f, 3)) return;
    hand_on(f, "special_4", "special_4_1");
    flag(f, "drumel_halvorn") = 1;  // the screen inverts from now on
    f.xspeed = 0;
    f.timer[kSpecialPhaseTimer] = 30;
    raise_tint(eng::kRed, kTintStep, kTintCap);
}

void special_4_1(Fighter& f) {
    anim_numbs(f, 3, 6, illusion_speed(f));
    f.xspeed = 0;
    const Fighter* o = f.opponent();
    if (o && !effect_exists(f, "drumel_halvorn")) make_effect(f, "drumel_halvorn", o->x, o->y - 20);
    latched_voice(f, "snd_drumel_halvorn_2");
}

void special_4_2(Fighter& f) {
    anim_numbs(f, 0, 6, illusion_speed(f));
    if (!at_frame(f, 6)) return;
    make_effect_once(f, "drumel_raven", f.x + 35 * f.facing(), f.y - 20);
    destroy_effects(f, "drumel_halvorn");
    G().special_alpha = 0;
    end_special(f, {"special_4_2"});
    flag(f, "drumel_halvorn") = 0;
}

// ---------------------------------------------------------------- effect objects

// The fire breath: 13 steps in place, then three fall hitboxes around it, and it ends.
const EffectSpec& mulven_spec() {
    static const EffectSpec spec = [] {
        EffectSpec e;
        e.kind = "drumel_mulven";
        e.sheet = "spr_kelmor_mulven";  // the same breath as kelmor's
        e.last = 6;
        e.speed = 0.5;
        e.blows = {{.frame = 6, .kind = HitKind::fall, .ahead = {15, 0, -15}, .xpawer = 5, .ypawer = 10}};
        return e;
    }();
    return spec;
}

// The black flames: a special hitbox on the opponent every step until special 3 ends.
const EffectSpec& brelloc_spec() {
    static const EffectSpec spec = [] {
        EffectSpec e;
        e.kind = "drumel_brelloc";
        e.sheet = "spr_brelloc";
        e.last = 0;
        e.hold_last = true;
        e.mirrored = false;
        e.engine_frame = true;
        e.xscale = e.yscale = 0.8;
        e.strikes_each_step = true;
        return e;
    }();
    return spec;
}

// The illusion's damage source: the flames' behaviour, never seen.
const EffectSpec& halvorn_spec() {
    static const EffectSpec spec = [] {
        EffectSpec e = brelloc_spec();
        e.kind = "drumel_halvorn";
        e.alpha = 0;
        return e;
    }();
    return spec;
}

// The crow that ends the illusion: it flies to the opponent at its frame 3 and fells it at
// frame 5 (its 11th step). It is drawn visibly so that the knock-down has a cause on screen.
const EffectSpec& raven_spec() {
    static const EffectSpec spec = [] {
        EffectSpec e;
        e.kind = "drumel_raven";
        e.sheet = "spr_raven";
        e.last = 5;
        e.speed = 0.5;
        e.engine_frame = true;
        e.blows = {{.frame = 5, .kind = HitKind::fall, .at_opponent = true, .xpawer = 0, .ypawer = 10}};
        e.on_step = [](SpecialEffect& r) {
            if (!at_frame(r, 3)) return;
            const Fighter* o = r.opponent();
            const Fighter* f = r.fighter();
            if (o) r.x = o->x + (f ? f->facing() : r.facing());
        };
        return e;
    }();
    return spec;
}

SpecialMoves drumel_moves() {
    SpecialMoves m;
    m.phases = {
        {.flag = "special_1", .guards = kStartGuards, .body = special_1_start},
        {.flag = "special_1_1", .guards = kOwnUp, .body = special_1_1},
        {.flag = "special_1_2", .guards = kOwnUp, .body = special_1_2},
        {.flag = "special_2",
         .guards = kStartGuards,
         .player_extra = kNoSpecial4,
         .ai_extra = kAiStartExtra,
         .body = special_2_start},
        {.flag = "special_2_1", .guards = kOwnUp | kOpponentUp, .ai_extra = kAiPhaseExtra, .body = special_2_1},
        {.flag = "special_2_2", .guards = kOwnUp, .ai_extra = kAiPhaseExtra, .body = special_2_2},
        {.flag = "special_2_3", .guards = kOwnUp, .body = special_2_3},
        {.flag = "special_3", .guards = kStartGuards, .ai_extra = kAiStartExtra, .body = special_3_start},
        {.flag = "special_3_1", .guards = kOwnUp, .ai_extra = kAiPhaseExtra, .body = special_3_1},
        {.flag = "special_3_2", .guards = kOwnUp, .body = special_3_2},
        {.flag = "special_4", .guards = kStartGuards, .ai_extra = kAiStartExtra, .body = special_4_start},
        {.flag = "special_4_1", .guards = kOwnUp, .body = special_4_1},
        {.flag = "special_4_2", .guards = kOwnUp, .body = special_4_2},
    };
    m.phase_handovers = {{.from = "special_1_1", .to = "special_1_2"},
                {.from = "special_2_2", .to = "special_2_3", .clear = {"special_2_1"}},
                {.from = "special_3_1", .to = "special_3_2"},
                {.from = "special_4_1", .to = "special_4_2"}};
    // The flames and the illusion strike the opponent every step and the illusion inverts
    // the screen; none of it may outlive a defeated drumel.
    m.defeat_removes = {"drumel_brelloc", "drumel_halvorn"};
    m.on_defeat = [](Fighter& f) { flag(f, "drumel_halvorn") = 0; };
    m.fall_only = {1};  // the fire breath fells without a special hitbox
    return m;
}

}  // namespace

void install_drumel_specials(eng::World& w) {
    register_specials("drumel", drumel_moves());
    define_special_effect(w, mulven_spec());
    define_special_effect(w, brelloc_spec());
    define_special_effect(w, halvorn_spec());
    define_special_effect(w, raven_spec());
}

}  // namespace game
