/*
 * Runs an effect from its EffectSpec: creation sets the look, then the steps advance a counter,
 * make hitboxes at the listed frames and finally hold, repeat or destroy the effect. Instances
 * refer to their spec and only read it, so what changes during a life stays in the instance.
 * Removal can also end the staged special, whatever caused it.
 */
#include "core/combat/special_effect.h"

#include <cmath>

#include "core/anim.h"
#include "core/combat/specials.h"
#include "core/globals.h"
#include "engine/num.h"
#include "engine/world.h"

namespace game {

Fighter* SpecialEffect::fighter() const { return side_fighter(world(), side); }
Fighter* SpecialEffect::opponent() const { return side_fighter(world(), other(side)); }

void SpecialEffect::on_create() {
    anim_init(*this);
    sprite = world().assets().sprite(spec.sheet);
    frame_speed = spec.engine_frame ? 0.5 : 0;
    alpha = spec.alpha;
    const Fighter* f = fighter();
    // Facing is taken once, so the effect keeps its direction when its fighter turns later.
    xscale = spec.mirrored && f ? f->facing() : 1;
    if (!spec.sound.empty()) world().sound().play(world().assets().sound(spec.sound));
    if (spec.on_create) spec.on_create(*this);
}

void SpecialEffect::on_step() {
    anim_check(*this);
    if (spec.on_step) {
        spec.on_step(*this);
        // The hook may have destroyed the effect, which must then strike no more.
        if (!alive()) return;
    }
    const Fighter* own = fighter();
    const Fighter* opp = opponent();
    const double dir = own ? own->facing() : facing();
    // Stands before the held_ test, so a held effect goes on striking while its listed blows stop.
    if (spec.strikes_each_step && opp) make_hitbox(side, HitKind::special, opp->x, opp->y, dir);
    if (held_) return;
    for (const EffectBlow& b : spec.blows) {
        if (!at_frame(*this, b.frame)) continue;
        if (b.at_opponent && !opp) continue;
        const double px = b.at_opponent ? opp->x : x, py = (b.at_opponent ? opp->y : y) + b.down;
        // Offsets follow the effect's own facing, knock-back the fighter's present one: ahead 20
        // on a mirrored effect lands at px - 20.
        for (double a : b.ahead) make_hitbox(side, b.kind, px + a * facing(), py, dir, b.xpawer, b.ypawer);
    }
    // Comes after the blows, so one listed at the last frame is still struck.
    if (at_frame(*this, spec.last)) {
        if (spec.hold_last) {
            anim_numbs(*this, spec.last, spec.last, 0);
            held_ = true;
            return;
        }
        if (!spec.loops) {
            destroy();
            return;
        }
    }
    anim_numbs(*this, 0, spec.last, spec.speed);
}

void SpecialEffect::on_destroy() {
    if (spec.on_destroy) spec.on_destroy(*this);
    if (!spec.ends_special) return;
    G().special_alpha = 0;
    if (Fighter* o = opponent()) o->control = 1;
    if (Fighter* f = fighter()) f->special_true = 0;
}

void SpecialEffect::on_draw() {
    eng::Draw& d = world().draw();
    const double shown = spec.engine_frame ? frame : std::floor(animation_current);
    if (spec.additive) d.set_blend(eng::Blend::additive);
    for (int i = 0; i < spec.draws; ++i)
        d.sprite(sprite, shown, x, y, spec.xscale * xscale, spec.yscale, 0, spec.colour, alpha);
    // Blending is set back so that later drawing is not additive too.
    if (spec.additive) d.set_blend(eng::Blend::normal);
}

void define_special_effect(eng::World& w, const EffectSpec& spec) { define_effect_class<SpecialEffect>(w, spec); }

EffectSpec damage_source_spec(const std::string& kind, std::function<bool(const Fighter&)> lasts) {
    EffectSpec e;
    e.kind = kind;
    e.sheet = "spr_hitbox";
    e.last = 0;
    e.hold_last = true;
    e.mirrored = false;
    e.strikes_each_step = true;
    e.on_create = [](SpecialEffect& s) { s.visible = false; };
    // Runs before the strike in on_step, so a step in which the condition fails deals no hit. A
    // missing fighter is caught before lasts is called with it.
    e.on_step = [lasts = std::move(lasts)](SpecialEffect& s) {
        const Fighter* f = s.fighter();
        if (!f || !eng::eq(f->defeat, 0) || !lasts(*f)) s.destroy();
    };
    return e;
}

bool while_staged(const Fighter& f) { return eng::eq(f.special_true, 1); }

void destroy_effects(Fighter& f, const std::string& kind) { f.world().destroy_all(f.world().type(f.own_type(kind))); }

bool ending_effect_alive(const Fighter& f) {
    for (const auto& i : f.world().instances()) {
        const auto* e = dynamic_cast<const SpecialEffect*>(i.get());
        // Looks at the spec instead of a type name, so it finds ending effects of any kind.
        if (e && e->alive() && e->side == f.side && e->spec.ends_special) return true;
    }
    return false;
}

}  // namespace game
