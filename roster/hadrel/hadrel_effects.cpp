// hadrel's effect objects, each written once for both sides: the clay explosion with its
// small smoke, the homing figure and bird, the blast of the self-detonation, the damage
// source it sets on the opponent, and the plain explosion the figure and the bird leave
// (other characters leave that one too).
#include <memory>

#include "core/anim.h"
#include "core/combat/hitbox.h"
#include "core/combat/special_effect.h"
#include "core/combat/specials.h"
#include "engine/colors.h"
#include "engine/num.h"
#include "engine/world.h"
#include "roster/hadrel/hadrel.h"

namespace game {

namespace {

using eng::eq;

// ---------------------------------------------------------------- the explosions

// An explosion faces its fighter for the boxes it leaves but is drawn unmirrored at half
// size, added to what lies beneath.
class Explosion : public SpecialEffect {
public:
    using SpecialEffect::SpecialEffect;
    void on_draw() override {
        eng::Draw& d = world().draw();
        d.set_blend(eng::Blend::additive);
        d.sprite(sprite, drawn_frame(animation_current), x, y, 0.5, 0.5, 0, eng::kWhite, 1);
        d.set_blend(eng::Blend::normal);
    }
};

EffectSpec explosion(const char* kind, bool knocks_down) {
    EffectSpec e;
    e.kind = kind;
    e.sheet = "spr_explosion";
    e.sound = "snd_explosion";
    e.last = 8;
    e.speed = 1;
    e.mirrored = true;
    e.on_create = [](SpecialEffect& s) { s.world().create(side_type(s.side, "hadrel_smoke"), s.x, s.y); };
    // At its ninth step: one box 30 px ahead, one 20 px behind, along the caster's facing.
    if (knocks_down) e.blows = {{.frame = 8, .kind = HitKind::fall, .ahead = {30, -20}, .xpawer = 10, .ypawer = 15}};
    return e;
}

// The small smoke puff under an explosion.
EffectSpec smoke() {
    EffectSpec e;
    e.kind = "hadrel_smoke";
    e.sheet = "spr_big_smoke";
    e.last = 3;
    e.speed = 0.5;
    e.mirrored = true;
    e.xscale = e.yscale = 0.4;
    e.alpha = 0.4;
    return e;
}

// ---------------------------------------------------------------- the homing figures

// Flies along the facing it was made with, 40 px per step, at a point 15 px short of the
// opponent; once its box comes within 10 px of the opponent's it stops there and bursts
// into an explosion at its last frame. It goes without a burst on leaving the room, so
// one that misses cannot fly on for ever.
class Homing : public SpecialEffect {
public:
    Homing(Side s, const EffectSpec& effect_spec, double flight_last)
        : SpecialEffect(s, effect_spec), flight_last_(flight_last) {}

    void on_step() override {
        anim_check(*this);
        const Fighter* caster = fighter();
        const Fighter* opp = opponent();
        const double target = opp ? opp->x - 15 * (caster ? caster->facing() : facing()) : x;
        if (!eq(x, target)) {
            anim_numbs(*this, 0, flight_last_, 0.5);
            x += 40 * facing();
        } else {
            anim_numbs(*this, flight_last_, spec.last, 0.5);
        }
        if (opp && eng::lt(world().distance(*this, world().type(side_names(other(side)).parent)), 10)) x = target;
        if (at_frame(*this, spec.last)) {
            world().create(side_type(side, "hadrel_explosion_2"), x, y);
            destroy();
        }
    }

    void on_outside_room() override { destroy(); }

private:
    const double flight_last_;  // last frame of the flight; the burst runs from it to spec.last
};

EffectSpec homing(const char* kind, double last) {
    EffectSpec e;
    e.kind = kind;
    e.sheet = std::string("spr_") + kind;
    e.last = last;
    e.speed = 0.5;
    e.mirrored = true;
    return e;
}

// ---------------------------------------------------------------- the self-detonation

// The blast on the caster: 21 frames at one per step, unmirrored, additive.
EffectSpec vekt() {
    EffectSpec e;
    e.kind = "hadrel_vekt";
    e.sheet = "spr_hadrel_vekt";
    e.last = 20;
    e.speed = 1;
    e.mirrored = false;
    e.additive = true;
    return e;
}

// Rows live for the whole run: the types keep references to them.
const EffectSpec& explosion_spec() {
    static const EffectSpec e = explosion("hadrel_explosion", true);
    return e;
}
const EffectSpec& explosion_2_spec() {
    static const EffectSpec e = explosion("hadrel_explosion_2", false);
    return e;
}
const EffectSpec& tolm_spec() {
    static const EffectSpec e = homing("hadrel_tolm", 3);
    return e;
}
const EffectSpec& eagle_spec() {
    static const EffectSpec e = homing("hadrel_tolm_eagle", 6);
    return e;
}
const std::vector<EffectSpec>& plain_specs() {
    static const std::vector<EffectSpec> all = {smoke(), vekt(),
                                                damage_source_spec("hadrel_vekt_dmg", while_staged)};
    return all;
}

}  // namespace

void install_hadrel_effects(eng::World& w) {
    for (const EffectSpec& spec : plain_specs()) define_special_effect(w, spec);
    define_effect_class<Explosion>(w, explosion_spec());
    define_effect_class<Explosion>(w, explosion_2_spec());
    define_effect_class<Homing>(w, tolm_spec(), 2.0);
    define_effect_class<Homing>(w, eagle_spec(), 5.0);
}

}  // namespace game
