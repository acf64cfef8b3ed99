// zevrin's effect objects, each written once for both sides: the wood spikes and the
// ground crack, the armour flash with its companion, the fire blast with its damage
// source, the two aura layers of the meteor, the meteor and its fragments.
#include <memory>

#include "core/anim.h"
#include "core/combat/hitbox.h"
#include "core/combat/special_effect.h"
#include "core/combat/specials.h"
#include "engine/colors.h"
#include "engine/num.h"
#include "engine/world.h"
#include "roster/zevrin/zevrin.h"

namespace game {

namespace {

// A short effect that plays frames 0..last at 0.5 and removes itself on its last frame.
EffectSpec burst(const char* kind, double last, bool additive, double depth) {
    EffectSpec e;
    e.kind = kind;
    e.sheet = std::string("spr_") + kind;
    e.last = last;
    e.speed = 0.5;
    e.mirrored = true;
    e.additive = additive;
    e.colour = eng::kWhite;
    e.depth = depth;
    return e;
}

// ---------------------------------------------------------------- the wood spikes

// On its last frame, its 15th step, it leaves a fall hitbox 4 px ahead along its caster's
// facing at that moment (the caster may have turned since), then removes itself.
EffectSpec brivel() {
    EffectSpec e = burst("zevrin_brivel", 7, false, -8);
    e.on_step = [](SpecialEffect& s) {
        if (!at_frame(s, 7)) return;
        const Fighter* caster = s.fighter();
        const double dir = caster ? caster->facing() : s.facing();
        make_hitbox(s.side, HitKind::fall, s.x + 4 * dir, s.y, dir, 10, 15);
    };
    return e;
}

// ---------------------------------------------------------------- the fire's damage source

// ---------------------------------------------------------------- the aura layers

// Twice the sheet's size along the caster's facing, frames 0-5 then 5 held, fading by
// 0.005 in every step after the one that made it, until the meteor's last phase removes
// it.
EffectSpec aura(const char* kind, bool additive, double depth) {
    EffectSpec e = burst(kind, 5, additive, depth);
    e.hold_last = true;
    e.xscale = e.yscale = 2;
    e.on_step = [](SpecialEffect& s) { s.alpha -= 0.005; };
    return e;
}

// ---------------------------------------------------------------- the meteor

// Falls 50 px per step from far above the opponent; in the step in which its y reaches
// 350 it bursts into ten fragments, each 50 px off its centre on both axes with each sign
// drawn apart, then removes itself. Frame 0 at twice the sheet's size.
EffectSpec meteor() {
    EffectSpec e;
    e.kind = "zevrin_meteor";
    e.sheet = "spr_zevrin_meteor";
    e.last = 0;
    e.hold_last = true;
    e.mirrored = true;
    e.xscale = e.yscale = 2;
    e.depth = -9;
    e.on_step = [](SpecialEffect& s) {
        s.y += 50;
        if (eng::lt(s.y, 350)) return;
        eng::World& w = s.world();
        const eng::TypeId parts = w.type(side_type(s.side, "zevrin_meteor_parts"));
        for (int i = 0; i < 10; ++i) {
            const double px = s.x + w.random().pick({-50.0, 50.0});
            const double py = s.y + w.random().pick({-50.0, 50.0});
            w.create(parts, px, py);
        }
        w.sound().play(w.assets().sound("snd_zevrin_meteor_1"));
        s.destroy();
    };
    return e;
}

// A fragment of the meteor: a random frame of its sheet, turned by a random whole angle
// and flung 50 px per step along a random whole direction by the engine's motion; it
// fades by 0.07 per step and goes at alpha 0, on its 15th step. It refers to neither
// fighter, so both sides' fragments behave alike.
class MeteorPart : public eng::Instance {
public:
    void on_create() override {
        eng::World& w = world();
        frame_speed = 0;
        angle = w.random().whole(360);
        direction = w.random().whole(360);
        frame = w.random().whole(3);
        speed = 50;
        w.sound().play(w.assets().sound("snd_zevrin_meteor_2"));
    }
    void on_step() override {
        alpha -= 0.07;
        if (eng::le(alpha, 0)) destroy();
    }
};

// Rows live for the whole run: the types keep references to them.
const std::vector<EffectSpec>& specs() {
    static const std::vector<EffectSpec> all = {
        brivel(),
        burst("zevrin_earth_shake", 7, false, -6),
        burst("zevrin_galvorn_1", 5, true, -8),
        // The flash's companion ends by itself after its own eight frames.
        burst("zevrin_galvorn_2", 7, true, -8),
        burst("zevrin_mulven_fennet_oskren", 14, true, -8),
        damage_source_spec("zevrin_mulven_damage", while_staged),
        aura("zevrin_galvorn_3", true, -2),
        aura("zevrin_galvorn_4", false, -2),
        meteor(),
    };
    return all;
}

}  // namespace

void install_zevrin_effects(eng::World& w) {
    for (const EffectSpec& spec : specs()) define_special_effect(w, spec);
    for (Side s : {Side::player, Side::enemy})
        w.define({.name = side_type(s, "zevrin_meteor_parts"),
                  .sprite = "spr_zevrin_meteor_parts",
                  .depth = -9,
                  .make = [] { return std::make_unique<MeteorPart>(); }});
}

}  // namespace game
