// sorvel's specials: 1 the air palm, 2 the twin lion fists, 3 the palm flurry on the
// circle, 4 the palm dome, with their effect objects on both sides.
//
// Both sides run the same phases; the computer side only adds guards (the ground, not
// charging, hit points left). Damage comes only from special hitboxes; the fall hitboxes
// of the finishers only fell. A defeat in the middle of a move stops its phases where
// they are, and what it had laid stays until the stage room ends.
#include "core/anim.h"
#include "core/combat/special_effect.h"
#include "core/combat/specials.h"
#include "core/globals.h"
#include "core/timers.h"
#include "engine/colors.h"
#include "engine/num.h"
#include "engine/world.h"
#include "roster/sorvel/sorvel.h"

namespace game {

namespace {

using eng::eq;
using eng::gt;
using eng::lt;
using eng::on;

// ---------------------------------------------------------------- the lion glows

struct Glow {
    const char* kind;
    const char* sheet;
    double dx, dy;
    bool mirrored;
};
constexpr Glow kGlows[] = {
    {"sorvel_lion_1_1", "spr_sorvel_lion_1", -5, 8, false},
    {"sorvel_lion_1_2", "spr_sorvel_lion_1", 15, 8, true},
    {"sorvel_lion_2_1", "spr_sorvel_lion_1", -20, -15, false},
    {"sorvel_lion_2_2", "spr_sorvel_lion_1", 25, -15, true},
    {"sorvel_lion_3_1", "spr_sorvel_lion_3", -10, 0, false},
    {"sorvel_lion_3_2", "spr_sorvel_lion_3", 35, -5, true},
};
enum GlowIndex { kGlow11, kGlow12, kGlow21, kGlow22, kGlow31, kGlow32 };

// Makes glow `g` where its Step keeps it, on the caster at its offset, unless one exists.
void glow(Fighter& f, int g) {
    const Glow& d = kGlows[g];
    make_effect_once(f, d.kind, f.x + d.dx * f.facing(), f.y + d.dy);
}
void unglow(Fighter& f, int g) { destroy_effects(f, kGlows[g].kind); }

// ---------------------------------------------------------------- special 1, the air palm

// The start flag stays 1 through the whole move, so this block runs on every step of it.
// Its frames reach 33 once; the phases then hold that frame, so the hand-on at 33 is
// taken only while none of the move's phases runs: taken again on every held step, it
// would re-arm the phase timer for ever and the move would never end.
void special_1_start(Fighter& f) {
    start_settings(f, 1000);
    f.special_true = 1;
    anim_numbs(f, 30, 33, 0.5);
    const bool in_phase =
        on(flag(f, "special_1_1")) || on(flag(f, "special_1_2")) || on(flag(f, "special_1_3"));
    if (in_phase || !at_frame(f, 33)) return;
    make_effect_once(f, "sorvel_air_dust", f.x - 30 * f.facing(), f.y - 30);
    latched_voice(f, "snd_sorvel_special_1_1");
    flag(f, "special_1_1") = 1;
    f.timer[kSpecialPhaseTimer] = 5;
    f.xspeed = 0;
}

void special_1_1(Fighter& f) {
    f.play_once("snd_sorvel_special_1_2");
    hold_frame(f, 33);
    f.special_true = 1;
    flag(f, "special_1_2") = 1;
    f.xspeed = 0;
}

void special_1_2(Fighter& f) {
    flag(f, "special_1_1") = 0;
    hold_frame(f, 33);
    blow_at_opponent(f, HitKind::special);
    f.xspeed = 0;
    f.snd = 0;
}

void special_1_3(Fighter& f) {
    const Fighter* o = f.opponent();
    if (o && eq(o->hurt, 3)) blow_at_opponent(f, HitKind::fall, 25, 10);
    if (!play_in_front(f, 0, 3, 0.3)) return;
    G().special_alpha = 0;
    if (Fighter* opp = f.opponent()) opp->control = 1;
    f.special_1 = 0;
    flag(f, "special_1_3") = 0;
    f.special_true = 0;
    f.can_att = 1;
}

// ---------------------------------------------------------------- special 2, the twin lion fists

// special_true is raised only by phase 2_1: the start frames are not dimmed.
void special_2_start(Fighter& f) {
    start_settings(f, 2000);
    anim_numbs(f, 37, 44, 0.5);
    if (at_frame(f, 42) && !effect_exists(f, kGlows[kGlow11].kind)) {
        glow(f, kGlow11);
        glow(f, kGlow12);
    }
    if (!at_frame(f, 44)) return;
    begin_phase(f, "special_2", "special_2_1", 30);
}

void special_2_1(Fighter& f) {
    if (!f.playing("snd_sorvel_special_2_2")) {
        f.play("snd_sorvel_special_2_1");
        f.play("snd_sorvel_special_2_2");
    }
    anim_numbs(f, 42, 46, 0.5);
    f.special_true = 1;
    f.xspeed = 0;
}

// The fist runs in beyond the reach with glow 3_1 trailing; within it (exactly at it too)
// it is put 35 px from the opponent's x and strikes every step; the flurry frames play
// only below kStrikeGap, and their last frame ends the phase.
void special_2_2(Fighter& f) {
    flag(f, "special_2_1") = 0;
    unglow(f, kGlow11);
    unglow(f, kGlow12);
    if (!rush_in(f, 47)) {
        glow(f, kGlow31);
        return;
    }
    hold_frame(f, 48);
    if (lt(gap_to_opponent(f), kStrikeGap)) {
        if (!effect_exists(f, kGlows[kGlow21].kind)) {
            glow(f, kGlow21);
            glow(f, kGlow22);
        }
        f.play_once("snd_sorvel_special_2_3");
        anim_numbs(f, 49, 51, 0.5);
        unglow(f, kGlow31);
    }
    latched_voice(f, "snd_sorvel_special_2_4");
    close_strike(f, 35);
    if (at_frame(f, 51)) hand_on(f, "special_2_2", "special_2_3");
}

void special_2_3(Fighter& f) {
    f.depth -= 10;
    glow(f, kGlow32);
    unglow(f, kGlow21);
    unglow(f, kGlow22);
    anim_numbs(f, 52, 54, 0.5);
    if (!at_frame(f, 54)) return;
    finisher(f, 30, 20, 10);
    unglow(f, kGlow32);
    end_special(f, {"special_2", "special_2_3"});
}

// ---------------------------------------------------------------- special 3, the palm flurry

void special_3_start(Fighter& f) { run_in_start(f, 200, "special_3", "special_3_1"); }

void special_3_1(Fighter& f) {
    anim_numbs(f, 55, 57, 0.5);
    if (!at_frame(f, 57)) return;
    begin_phase(f, "special_3_1", "special_3_2", 30);
}

void special_3_2(Fighter& f) {
    hold_frame(f, 57);
    f.xspeed = 0;
    lay_palm_circle(f);
    f.play_once("snd_sorvel_special_quelt");
}

void special_3_3(Fighter& f) {
    flag(f, "special_3_2") = 0;
    anim_numbs(f, 59, 130, 0.5);
    latched_voice(f, "snd_sorvel_chakra_charge");
    for (const char* hits : {"snd_sorvel_special_hits_1", "snd_sorvel_special_hits_2"})
        if (!f.playing(hits)) {
            f.play(hits);
            f.play("snd_tavrin_combo");
        }
    close_strike(f, 35);
    if (at_frame(f, 130)) hand_on(f, "special_3_3", "special_3_4");
}

void special_3_4(Fighter& f) {
    if (!play_in_front(f, 131, 138)) return;
    finisher(f, 30, 20, 10);
    f.play_once("snd_sorvel_special_hits_3");
    clear_palm_circles(f);
    end_special(f, {"special_3", "special_3_4"});
}

// ---------------------------------------------------------------- special 4, the palm dome

void special_4_start(Fighter& f) { run_in_start(f, 800, "special_4", "special_4_1"); }

void special_4_1(Fighter& f) {
    anim_numbs(f, 138, 142, 0.5);
    if (!at_frame(f, 142)) return;
    begin_phase(f, "special_4_1", "special_4_2", 30);
}

void special_4_2(Fighter& f) {
    if (gt(gap_to_opponent(f), kRushReach)) f.xspeed = kRushSpeed * toward_opponent(f);
    hold_frame(f, 142);
    lay_palm_circle(f);
    voices_together(f, {"snd_sorvel_special_quelt", "snd_sorvel_special_4_1"});
}

// The dome's striking layer makes the special hits; the glow layer only shines.
void special_4_3(Fighter& f) {
    anim_numbs(f, 143, 169, 0.5);
    f.xspeed = 0;
    if (!effect_exists(f, "sorvel_marvosk_1")) {
        make_effect(f, "sorvel_marvosk_1", f.x, f.y - 50);
        make_effect(f, "sorvel_marvosk_2", f.x, f.y);
    }
    f.play("snd_tavrin_combo");  // a new one on every step
    if (at_frame(f, 160)) hand_on(f, "special_4_3", "special_4_4");
}

void special_4_4(Fighter& f) {
    anim_numbs(f, 161, 166, 0.5);
    if (!at_frame(f, 166)) return;
    blow_at_opponent(f, HitKind::fall);
    clear_palm_circles(f);
    destroy_effects(f, "sorvel_marvosk_1");
    destroy_effects(f, "sorvel_marvosk_2");
    G().special_alpha = 0;
    end_special(f, {"special_4_4"});
}

// ---------------------------------------------------------------- the effect objects

// The air dust: frames 0, 1, 2, 4 and 5 at 1.4 per step, gone when the counter meets 7.
const EffectSpec& air_dust_spec() {
    static const EffectSpec spec = [] {
        EffectSpec e;
        e.kind = "sorvel_air_dust";
        e.sheet = "spr_qorran_air_dust";
        e.last = 7;
        e.speed = 1.4;
        e.mirrored = true;
        e.additive = true;
        return e;
    }();
    return spec;
}

// A lion glow: loops its four frames and follows the caster at its offset; its facing,
// the caster's or its mirror, is fixed at creation. The caster's phases remove it.
std::vector<EffectSpec> glow_specs() {
    std::vector<EffectSpec> specs;
    for (const Glow& g : kGlows) {
        EffectSpec e;
        e.kind = g.kind;
        e.sheet = g.sheet;
        e.last = 3;
        e.speed = 0.6;
        e.loops = true;
        e.mirrored = true;
        e.additive = true;
        e.draws = 2;
        const Glow* d = &g;
        if (g.mirrored) e.on_create = [](SpecialEffect& self) { self.xscale = -self.xscale; };
        e.on_step = [d](SpecialEffect& self) {
            if (const Fighter* c = self.fighter()) {
                self.x = c->x + d->dx * c->facing();
                self.y = c->y + d->dy;
            }
        };
        specs.push_back(std::move(e));
    }
    return specs;
}
const std::vector<EffectSpec>& glows() {
    static const std::vector<EffectSpec> specs = glow_specs();
    return specs;
}

// The dome's glow layer: 1.6 times its size, unmirrored, half transparent, drawn twice.
const EffectSpec& dome_glow_spec() {
    static const EffectSpec spec = [] {
        EffectSpec e;
        e.kind = "sorvel_marvosk_1";
        e.sheet = "spr_sorvel_marvosk";
        e.last = 3;
        e.speed = 0.5;
        e.loops = true;
        e.mirrored = false;
        e.additive = true;
        e.draws = 2;
        e.xscale = e.yscale = 1.6;
        e.alpha = 0.5;
        return e;
    }();
    return spec;
}

// The dome's striking layer: a special hitbox on the opponent in every step it exists.
const EffectSpec& dome_strike_spec() {
    static const EffectSpec spec = [] {
        EffectSpec e;
        e.kind = "sorvel_marvosk_2";
        e.sheet = "spr_sorvel_marvosk_2";
        e.last = 3;
        e.speed = 0.9;
        e.loops = true;
        e.mirrored = true;
        e.strikes_each_step = true;
        return e;
    }();
    return spec;
}

// The palm circle: a flattened glow on the floor, frame 0 for 15 steps then frame 1 (the
// built-in frame, which does not run by itself here). It neither moves nor ends by itself;
// its caster's move removes every circle of its side.
class PalmCircle : public eng::Instance {
public:
    static constexpr int kFrameTimer = 0;  // turns it to frame 1

    void on_create() override {
        xscale = 0.9;
        yscale = 0.15;
        alpha = 0.6;
        frame_speed = 0;
        frame = 0;
        timer[kFrameTimer] = 15;
    }
    void on_timer(int index) override {
        if (index == kFrameTimer) frame = 1;
    }
    void on_draw() override {
        eng::Draw& d = world().draw();
        d.set_blend(eng::Blend::additive);
        for (int i = 0; i < 3; ++i) d.sprite(sprite, std::floor(frame), x, y, 0.9, 0.15, 0, eng::kWhite, 0.6);
        d.set_blend(eng::Blend::normal);
    }
};

// Under the fighters (they stand at -5 and come forward from there), over the floor.
constexpr double kCircleDepth = -2;

void define_palm_circle(eng::World& w) {
    for (Side s : {Side::player, Side::enemy})
        w.define({.name = side_type(s, "sorvel_quelt"),
                  .sprite = "spr_sorvel_quelt",
                  .depth = kCircleDepth,
                  .make = [] { return std::make_unique<PalmCircle>(); }});
}

SpecialMoves sorvel_moves() {
    SpecialMoves m;
    m.phases = {
        {.flag = "special_1", .guards = kStartGuards, .player_extra = kNoSpecial4, .body = special_1_start},
        {.flag = "special_1_1", .guards = kOwnUp, .player_extra = kOpponentUp, .body = special_1_1},
        {.flag = "special_1_2", .guards = kOwnUp, .body = special_1_2},
        {.flag = "special_1_3", .guards = kOwnUp, .body = special_1_3},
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
        {.flag = "special_3_3", .guards = kOwnUp, .body = special_3_3},
        {.flag = "special_3_4", .guards = kOwnUp, .body = special_3_4},
        {.flag = "special_4", .guards = kStartGuards, .ai_extra = kAiStartExtra, .body = special_4_start},
        {.flag = "special_4_1",
         .guards = kOwnUp,
         .ai_extra = kAiPhaseExtra | kOpponentUp | kHasHp,
         .body = special_4_1},
        {.flag = "special_4_2", .guards = kOwnUp, .body = special_4_2},
        {.flag = "special_4_3", .guards = kOwnUp, .body = special_4_3},
        {.flag = "special_4_4", .guards = kOwnUp, .body = special_4_4},
    };
    m.phase_handovers = {{.from = "special_1_2", .to = "special_1_3", .clear = {"special_1_1"}},
                {.from = "special_2_1", .to = "special_2_2"},
                {.from = "special_3_2", .to = "special_3_3"},
                {.from = "special_4_2", .to = "special_4_3"}};
    // The dome strikes the opponent every step it stands; it must not go on striking the
    // winner after sorvel is defeated under it.
    m.defeat_removes = {"sorvel_marvosk_1", "sorvel_marvosk_2"};
    return m;
}

}  // namespace

void lay_palm_circle(Fighter& f) { make_effect_once(f, "sorvel_quelt", f.x, f.y + 35); }

void clear_palm_circles(Fighter& f) { destroy_effects(f, "sorvel_quelt"); }

void install_sorvel_specials(eng::World& w) {
    register_specials("sorvel", sorvel_moves());
    define_special_effect(w, air_dust_spec());
    for (const EffectSpec& e : glows()) define_special_effect(w, e);
    define_special_effect(w, dome_glow_spec());
    define_special_effect(w, dome_strike_spec());
    define_palm_circle(w);
}

}  // namespace game
