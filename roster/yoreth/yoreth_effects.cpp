// yoreth's effect objects, each defined once for both sides from one row of the effect
// shape (core/combat/special_effect.h): the wave and its ring, the gathering that
// releases shadow streaks, the damage source set on the opponent, the five figures, the
// large figure with its glow, and the bird.
//
// The computer side's wave leaves three knock-down boxes instead of five, and its
// gathering sends its streaks from 241 px behind the fighter instead of 110.
#include <memory>

#include "core/anim.h"
#include "core/combat/hitbox.h"
#include "core/combat/special_effect.h"
#include "core/combat/specials.h"
#include "engine/num.h"
#include "engine/world.h"
#include "roster/yoreth/yoreth.h"

namespace game {

namespace {

using eng::eq;
using eng::on;

// Facing of the effect's fighter as it stands now (the effect's own without a fighter).
double fighter_facing(const SpecialEffect& s) {
    const Fighter* f = s.fighter();
    return f ? f->facing() : s.facing();
}

eng::Instance* make_shared(SpecialEffect& s, const char* kind, double x, double y) {
    return s.world().create(side_type(s.side, kind), x, y);
}

// ---------------------------------------------------------------- special 1 and 3

// The wave: at counter 5 it leaves its knock-down boxes around itself and ends.
EffectSpec wave() {
    EffectSpec e;
    e.kind = "yoreth_olvest_vantro";
    e.sheet = "spr_yoreth_olvest_vantro";
    e.last = 5;
    e.speed = 0.5;
    e.on_step = [](SpecialEffect& s) {
        if (!at_frame(s, 5)) return;
        static const std::vector<double> player_ahead{60, 20, 0, -20, -60};
        static const std::vector<double> enemy_ahead{60, 0, -60};
        const double dir = fighter_facing(s);
        for (double a : s.side == Side::player ? player_ahead : enemy_ahead)
            make_hitbox(s.side, HitKind::fall, s.x + a * s.facing(), s.y, dir, 20, 15);
    };
    return e;
}

// The faint additive ring.
EffectSpec ring() {
    EffectSpec e;
    e.kind = "yoreth_olvest_vantro_2";
    e.sheet = "spr_olvest_vantro";
    e.last = 8;
    e.speed = 0.5;
    e.mirrored = false;
    e.engine_frame = true;
    e.additive = true;
    e.alpha = 0.2;
    return e;
}

// Whether the fighter is in one of the specials that set a damage source: the damage
// source lasts that long.
bool source_phase_runs(const Fighter& f) {
    static const char* const phases[] = {"special_3_1", "special_3_2", "special_4_3", "special_4_4",
                                         "special_4_5", "special_4_6", "special_4_7"};
    for (const char* p : phases)
        if (on(flag_or_zero(f, p))) return true;
    return false;
}

// ---------------------------------------------------------------- special 4

// The gathering behind the caster; its removal sends out the five shadow streaks.
EffectSpec gathering() {
    EffectSpec e;
    e.kind = "yoreth_morvath";
    e.sheet = "spr_yoreth_morvath";
    e.last = 3;
    e.speed = 0.6;
    e.loops = true;
    e.on_destroy = [](SpecialEffect& s) {
        const Fighter* f = s.fighter();
        const double behind = s.side == Side::player ? 110 : 241;
        const double x = (f ? f->x : s.x) - behind * s.facing();
        for (const char* kind :
             {"shadow_left_left", "shadow_left_up", "shadow", "shadow_right_up", "shadow_right_right"})
            make_shared(s, kind, x, s.y);
    };
    return e;
}

// A figure: it sounds a shadow when it appears and leaves a shadow streak where it goes.
EffectSpec figure(const char* kind, double last, bool held) {
    EffectSpec e;
    e.kind = kind;
    e.sheet = std::string("spr_") + kind;
    e.sound = "snd_shadow";
    e.last = last;
    e.speed = 0.5;
    e.hold_last = held;
    e.on_destroy = [](SpecialEffect& s) { make_shared(s, "shadow", s.x, s.y); };
    return e;
}

// Stands beyond the opponent looking back at the caster.
EffectSpec lurnel() {
    EffectSpec e = figure("yoreth_lurnel", 3, true);
    e.on_create = [](SpecialEffect& s) { s.xscale = -s.xscale; };
    return e;
}

// Ends with a large smoke ahead of itself and an explosion on the opponent.
EffectSpec fanwel() {
    EffectSpec e = figure("yoreth_fanwel", 7, false);
    e.on_step = [](SpecialEffect& s) {
        if (!at_frame(s, 7)) return;
        make_shared(s, "large_smoke", s.x + 15 * fighter_facing(s), s.y - 20);
        const Fighter* o = s.opponent();
        make_shared(s, "explosion", o ? o->x : s.x, s.y);
    };
    return e;
}

// Releases the bird when it goes.
EffectSpec durmog() {
    EffectSpec e = figure("yoreth_durmog", 13, false);
    e.on_destroy = [](SpecialEffect& s) {
        make_shared(s, "shadow", s.x, s.y);
        const Fighter* f = s.fighter();
        make_shared(s, "yoreth_bird", f ? f->x - 2 * f->facing() : s.x, s.y);
    };
    return e;
}

// The large figure: its frames 0-4 once, then frame 4 until the last phase removes it.
// At 0.3 per step the counter steps over 4 (3.9, 4.2), so it is caught there and held.
EffectSpec brannoch() {
    EffectSpec e;
    e.kind = "yoreth_brannoch";
    e.sheet = "spr_yoreth_brannoch";
    e.sound = "snd_yoreth_morvath_2";
    e.last = 4;
    e.speed = 0.3;
    e.hold_last = true;
    e.on_step = [](SpecialEffect& s) {
        if (eng::ge(s.animation_current, 4)) s.animation_current = 4;
    };
    e.on_destroy = [](SpecialEffect& s) { s.world().sound().stop(s.world().assets().sound("snd_yoreth_morvath_2")); };
    return e;
}

EffectSpec brannoch_glow() {
    EffectSpec e;
    e.kind = "yoreth_brannoch_glow";
    e.sheet = "spr_brannoch_glow";
    e.last = 3;
    e.speed = 0.5;
    e.loops = true;
    e.mirrored = false;
    e.engine_frame = true;
    e.additive = true;
    e.alpha = 1;
    return e;
}

// The bird flies 80 px per step along its fighter's facing of that step, facing that way
// too, after a big smoke above where it appeared, until it leaves the room.
EffectSpec bird() {
    EffectSpec e;
    e.kind = "yoreth_bird";
    e.sheet = "spr_bird";
    e.last = 1;
    e.speed = 0.2;
    e.loops = true;
    e.on_create = [](SpecialEffect& s) { make_shared(s, "big_smoke", s.x, s.y - 50); };
    // It turns with its fighter: drawn and moved along the fighter's facing of the step.
    e.on_step = [](SpecialEffect& s) {
        s.xscale = fighter_facing(s);
        s.x += 80 * s.xscale;
    };
    return e;
}

class Bird : public SpecialEffect {
public:
    using SpecialEffect::SpecialEffect;
    void on_outside_room() override { destroy(); }
};

const std::vector<EffectSpec>& specs() {
    static const std::vector<EffectSpec> all = {
        wave(),
        ring(),
        damage_source_spec("yoreth_morvath_dmg", source_phase_runs),
        gathering(),
        lurnel(),
        figure("yoreth_vexlin", 7, false),
        fanwel(),
        durmog(),
        figure("yoreth_ressak", 3, true),
        brannoch(),
        brannoch_glow(),
    };
    return all;
}

const EffectSpec& bird_spec() {
    static const EffectSpec spec = bird();
    return spec;
}

}  // namespace

void install_yoreth_effects(eng::World& w) {
    for (const EffectSpec& spec : specs()) define_special_effect(w, spec);
    define_effect_class<Bird>(w, bird_spec());
}

}  // namespace game
