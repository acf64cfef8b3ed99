// feskar's specials: 1 the hidden snakes, 2 the snake strike rush, 3 the extending
// sword, 4 the giant snake, with their effect objects on both sides.
//
// Both sides run the same phases; the computer side adds guards (not charging, hit
// points left, the ground) and runs in from afar where the player is placed before the
// opponent. Special 2 keeps its start flag up to its last phase, so its start block runs
// under the phases and re-applies its settings every step. A defeat in the middle of a
// staged special stops its phases where they are; the last block then lifts the staged
// state and removes the blade and the giant snakes, so they do not strike the winner
// and the end of the fight is neither dimmed nor tinted.
#include "core/anim.h"
#include "core/combat/special_effect.h"
#include "core/combat/specials.h"
#include "core/globals.h"
#include "core/timers.h"
#include "engine/colors.h"
#include "engine/num.h"
#include "engine/world.h"
#include "roster/feskar/feskar.h"

namespace game {

namespace {

using eng::eq;
using eng::gt;
using eng::lt;

constexpr int kPurple = 8388736;


// ---------------------------------------------------------------- special 1, the hidden snakes

void special_1_start(Fighter& f) {
    // The snakes leave the dimming colour as the last special set it.
    const int dimming = G().color;
    start_settings(f, 1000);
    G().color = dimming;
    f.special_true = 1;
    anim_numbs(f, 30, 32, 0.5);
    voices_together(f, {"snd_feskar_snakes_1", "snd_feskar_snakes_2"});
    if (!at_frame(f, 32)) return;
    begin_phase(f, "special_1", "special_1_1", 10);
}

// A snake is always out during the phase: a new one follows each that has struck.
void special_1_1(Fighter& f) {
    hold_frame(f, 32);
    f.xspeed = 0;
    make_effect_once(f, "feskar_snake", f.x + 1 * f.facing(), f.y - 15);
    f.play_once("snd_snakes");
}

void special_1_2(Fighter& f) {
    anim_numbs(f, 33, 34, 0.5);
    if (!at_frame(f, 34)) return;
    f.stop_sound("snd_feskar_snakes_2");
    end_special(f, {"special_1_2"});
}

// ---------------------------------------------------------------- special 2, the snake strike rush

void special_2_start(Fighter& f) {
    start_settings(f, 2000);
    anim_numbs(f, 35, 37, 0.5);
    if (!at_frame(f, 37)) return;
    flag(f, "special_2_1") = 1;  // special_2 stays up until the last phase
    f.timer[kSpecialPhaseTimer] = 10;
    f.xspeed = 0;
}

void special_2_1(Fighter& f) {
    voices_together(f, {"snd_feskar_special_2_1", "snd_feskar_special_2_2"});
    anim_numbs(f, 37, 37, 0.5);
    f.special_true = 1;
    f.xspeed = 0;
    if (at_frame(f, 37)) flag(f, "special_2_2") = 1;
}

// Beyond the reach the player is placed 35 px before the opponent and the computer runs
// at kRushSpeed; within it (exactly at it too, so the rush never stalls) it strikes
// every step.
void special_2_2(Fighter& f) {
    flag(f, "special_2_1") = 0;
    if (gt(gap_to_opponent(f), kRushReach)) {
        anim_numbs(f, 38, 41, 0.5);
        if (f.is_player()) {
            snap_to_opponent(f, 35);
        } else {
            f.xspeed = kRushSpeed * toward_opponent(f);
        }
    }
    if (gt(gap_to_opponent(f), kRushReach)) return;
    anim_numbs(f, 38, 41, 0.5);
    if (lt(gap_to_opponent(f), kStrikeGap)) anim_numbs(f, 42, 46, 0.5);
    if (!f.playing("snd_combo_3") && eq(f.snd, 0)) {
        f.play("snd_combo_3");
        f.play("snd_snakes");
        f.snd = 1;
    }
    close_strike(f, 35);
}

void special_2_3(Fighter& f) {
    if (!play_in_front(f, 47, 48)) return;
    finisher(f, 30, 20, 10);
    f.stop_sound("snd_feskar_special_2_2");
    end_special(f, {"special_2", "special_2_3"});
}

// ---------------------------------------------------------------- special 3, the extending sword

void special_3_start(Fighter& f) {
    start_settings(f, 10000);
    f.special_true = 1;
    anim_numbs(f, 49, 51, 0.5);
    voices_together(f, {"snd_feskar_lomast_1", "snd_feskar_lomast_2"});
    if (!at_frame(f, 51)) return;
    begin_phase(f, "special_3", "special_3_1", 20);
}

// The blade is as long as the gap when it is made; while the fighters touch no blade is
// made and the gap is measured again every step. The tip stands just past the opponent.
void special_3_1(Fighter& f) {
    hold_frame(f, 52);
    f.xspeed = 0;
    f.depth = -30;
    if (!effect_exists(f, "feskar_sword_1")) {
        const double gap = gap_to_opponent(f);
        flag(f, "special_3dtp") = gap;
        if (gt(gap, 1)) make_effect(f, "feskar_sword_1", f.x + 38 * f.facing(), f.y - 12);
    }
    const Fighter* o = f.opponent();
    if (!o) return;
    make_effect_once(f, "feskar_sword_2", o->x + 10 * f.facing(), f.y - 10);
    if (!eq(o->hurt, 3)) return;
    if (f.is_player()) {
        if (!f.playing("snd_feskar_lomast_3") && !f.playing("snd_drumel_mulven_2")) f.play("snd_feskar_lomast_3");
    } else {
        f.play_once("snd_feskar_lomast_3");
    }
}

// The depth stays at -30 after the move, until the combo-reset timer next sets -5.
void special_3_2(Fighter& f) {
    destroy_effects(f, "feskar_sword_1");
    destroy_effects(f, "feskar_sword_2");
    anim_numbs(f, 53, 56, 0.5);
    if (!at_frame(f, 56)) return;
    end_special(f, {"special_3_2"});
}

// ---------------------------------------------------------------- special 4, the giant snake

void special_4_start(Fighter& f) {
    start_settings(f, 2000);
    f.special_true = 1;
    f.cam_shake = 1;
    G().special_color = kPurple;
    anim_numbs(f, 57, 59, 0.5);
    f.play_once("snd_feskar_big_snake_1");
    if (!at_frame(f, 59)) return;
    begin_phase(f, "special_4", "special_4_1", 20);
    f.depth = -15;
    raise_tint(kPurple, 0.1, 0.3);
}

void special_4_1(Fighter& f) {
    anim_numbs(f, 60, 60, 0.5);
    f.xspeed = 0;
    f.depth = -15;
    if (const Fighter* o = f.opponent()) {
        const double sx = o->x - 1 * f.facing(), sy = o->y - 35;
        make_effect_once(f, "feskar_big_snake_1", sx, sy);
        make_effect_once(f, "feskar_big_snake_2", sx, sy);
    }
    voices_together(f, {"snd_feskar_big_snake_2", "snd_feskar_big_snake_3"});
}

// The knock-down in place, on the phase's second step (the held counter reaches 60).
void special_4_2(Fighter& f) {
    hold_frame(f, 60);
    if (!at_frame(f, 60)) return;
    Fighter* o = f.opponent();
    blow_at_opponent(f, HitKind::fall);
    f.depth = -15;
    if (o) o->alpha = 1;
    destroy_effects(f, "feskar_big_snake_1");
    destroy_effects(f, "feskar_big_snake_2");
    G().special_alpha = 0;
    f.cam_shake = 0;
    end_special(f, {"special_4_2"});
    f.depth = -5;
}

// ---------------------------------------------------------------- the effect objects

// The hidden snake: three fall hitboxes in a row at its last frame, throwing up.
const EffectSpec& snake_spec() {
    static const EffectSpec spec = [] {
        EffectSpec e;
        e.kind = "feskar_snake";
        e.sheet = "spr_feskar_snake";
        e.last = 4;
        e.speed = 0.5;
        e.blows = {{.frame = 4, .kind = HitKind::fall, .ahead = {45, 0, -45}, .xpawer = 0, .ypawer = 15}};
        return e;
    }();
    return spec;
}

// The blade: no Step; drawn as the first `special_3dtp` px of its strip.
const EffectSpec& blade_spec() {
    static const EffectSpec spec = [] {
        EffectSpec e;
        e.kind = "feskar_sword_1";
        e.sheet = "spr_feskar_sword_1";
        return e;
    }();
    return spec;
}

class Blade : public SpecialEffect {
public:
    using SpecialEffect::SpecialEffect;

    void on_step() override {}

    void on_draw() override {
        const Fighter* caster = fighter();
        if (!caster) return;
        const double length = flag_or_zero(*caster, "special_3dtp");
        const double height = world().assets().sprite_at(sprite).height;
        world().draw().sprite_part(sprite, 0, 0, 0, length, height, x, y, facing(), yscale, eng::kWhite, alpha);
    }
};

// The blade's tip: a fall hitbox at itself in every step, until special 3 removes it.
const EffectSpec& tip_spec() {
    static const EffectSpec spec = [] {
        EffectSpec e;
        e.kind = "feskar_sword_2";
        e.sheet = "spr_feskar_sword_2";
        e.last = 0;
        e.hold_last = true;
        e.on_step = [](SpecialEffect& self) {
            const Fighter* caster = self.fighter();
            const double dir = caster ? caster->facing() : self.facing();
            make_hitbox(self.side, HitKind::fall, self.x, self.y, dir, 0, 15);
        };
        return e;
    }();
    return spec;
}

// The giant snakes rise through frames 0-6 at one per step and hold frame 6 until
// special 4 removes them; the first leaves a big smoke, the second bites the opponent
// in every step once it holds.
EffectSpec big_snake(const char* kind, const char* sheet) {
    EffectSpec e;
    e.kind = kind;
    e.sheet = sheet;
    e.last = 6;
    e.speed = 1;
    e.hold_last = true;
    e.xscale = e.yscale = 1.5;
    return e;
}

const EffectSpec& big_snake_1_spec() {
    static const EffectSpec spec = [] {
        EffectSpec e = big_snake("feskar_big_snake_1", "spr_feskar_big_snake_1");
        e.on_destroy = [](SpecialEffect& self) {
            self.world().create(side_type(self.side, "big_smoke"), self.x, self.y);
        };
        return e;
    }();
    return spec;
}

const EffectSpec& big_snake_2_spec() {
    static const EffectSpec spec = [] {
        EffectSpec e = big_snake("feskar_big_snake_2", "spr_feskar_big_snake_2");
        e.on_step = [](SpecialEffect& self) {
            if (!at_frame(self, 6)) return;
            const Fighter* caster = self.fighter();
            const Fighter* opp = self.opponent();
            if (!opp) return;
            make_hitbox(self.side, HitKind::special, opp->x, opp->y, caster ? caster->facing() : self.facing());
            if (caster) caster->play_once("snd_feskar_big_snake_4");
        };
        return e;
    }();
    return spec;
}

SpecialMoves feskar_moves() {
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
        {.flag = "special_4_1",
         .guards = kOwnUp,
         .ai_extra = kAiPhaseExtra | kOpponentUp | kHasHp,
         .body = special_4_1},
        {.flag = "special_4_2", .guards = kOwnUp, .body = special_4_2},
    };
    m.phase_handovers = {{.from = "special_1_1", .to = "special_1_2"},
                {.from = "special_2_2", .to = "special_2_3", .clear = {"special_2_1"}},
                {.from = "special_3_1", .to = "special_3_2"},
                {.from = "special_4_1", .to = "special_4_2"}};
    m.defeat_removes = {"feskar_sword_1", "feskar_sword_2", "feskar_big_snake_1", "feskar_big_snake_2"};
    m.fall_only = {1, 3};  // the hidden snakes and the sword tip fell without a special hitbox
    return m;
}

}  // namespace

void install_feskar_specials(eng::World& w) {
    register_specials("feskar", feskar_moves());
    define_special_effect(w, snake_spec());
    define_effect_class<Blade>(w, blade_spec());
    define_special_effect(w, tip_spec());
    define_special_effect(w, big_snake_1_spec());
    define_special_effect(w, big_snake_2_spec());
}

}  // namespace game
