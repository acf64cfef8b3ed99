// The effect objects of bruvik's specials. All four are the shared special effect shape;
// the dogs add their parting smoke, the wolf runs on its own rule, the vortex turns and
// draws subtractively, and the damage source strikes the opponent in every step.
#include "roster/bruvik/bruvik_effects.h"

#include <memory>

#include "core/anim.h"
#include "core/combat/special_effect.h"
#include "core/combat/specials.h"
#include "engine/colors.h"
#include "engine/draw.h"
#include "engine/num.h"
#include "engine/world.h"

namespace game {

namespace {

// ---------------------------------------------------------------- the dogs of special 1

// The pack stays where it was made, plays 0-13 and ends in its 27th step; where it
// vanishes it leaves a clone smoke 10 px above its fighter's feet (it brings no clone).
const EffectSpec& dogs_spec() {
    static const EffectSpec spec = [] {
        EffectSpec e;
        e.kind = kBruvikDogs;
        e.sheet = "spr_bruvik_dogs";
        e.last = 13;
        e.speed = 0.5;
        e.on_destroy = [](SpecialEffect& self) {
            self.world().create(side_type(self.side, "clone_smoke"), self.x, self.y - 55);
        };
        return e;
    }();
    return spec;
}

// ---------------------------------------------------------------- the wolf of special 3

const EffectSpec& wolf_spec() {
    static const EffectSpec spec = [] {
        EffectSpec e;
        e.kind = kBruvikWolf;
        e.sheet = "spr_bruvik_wolf";
        e.last = 10;
        e.speed = 0.5;
        return e;
    }();
    return spec;
}

// Runs 60 px a step along its facing until its box comes within the snap gap of the
// opponent's box, is then set on its target (10 px before the opponent on its fighter's
// side) and strikes: frames 7-10, ending when the counter reads 10. The gap is tested
// before each step, and a step that would carry the wolf past the opponent's box without
// a test finding it within the gap counts as reaching it: a 60 px step is longer than the
// gap, and an opponent close by would otherwise be run past and never struck. A wolf that
// has run out of the room without meeting the opponent (it passed under a jump) can never
// come back, so it ends there.
class Wolf : public SpecialEffect {
public:
    explicit Wolf(Side s) : SpecialEffect(s, wolf_spec()) {}

    void on_step() override {
        anim_check(*this);
        const Fighter* own = fighter();
        const Fighter* opp = opponent();
        const double face = own ? own->facing() : facing();
        const bool has_target = opp != nullptr;
        const double target = has_target ? opp->x - 10 * face : x;
        const bool running = !has_target || !eng::eq(x, target);
        if (running) {
            anim_numbs(*this, 0, 6, 0.5);
            const double next = x + 60 * facing();
            eng::World& w = world();
            const bool reaches = has_target && eng::lt(w.distance_swept(*this, next, y, w.type(side_names(other(side)).parent)),
                                                       wolf_snap_gap(side));
            x = reaches ? target : next;
        } else {
            anim_numbs(*this, 7, 10, 0.5);
        }
        if (at_frame(*this, 10)) destroy();
    }

    void on_outside_room() override { destroy(); }
};

// ---------------------------------------------------------------- the vortex of special 4

// Turns 3 degrees a step where the opponent stood; drawn subtractively at the engine's
// frame. It ends by itself only in its 151st step; its end lifts the tint, gives the
// opponent its control back and ends the staged special.
const EffectSpec& yelvor_spec() {
    static const EffectSpec spec = [] {
        EffectSpec e;
        e.kind = kBruvikYelvor;
        e.sheet = "spr_bruvik_yelvor";
        e.last = 15;
        e.speed = 0.1;
        e.mirrored = false;
        e.engine_frame = true;
        e.alpha = 1;
        e.ends_special = true;
        e.on_step = [](SpecialEffect& self) { self.angle += 3; };
        return e;
    }();
    return spec;
}

class Vortex : public SpecialEffect {
public:
    explicit Vortex(Side s) : SpecialEffect(s, yelvor_spec()) {}
    void on_draw() override {
        eng::Draw& d = world().draw();
        d.set_blend(eng::Blend::subtractive);
        d.sprite(sprite, frame, x, y, 1, 1, angle, eng::kWhite, alpha);
        d.set_blend(eng::Blend::normal);
    }
};

// ---------------------------------------------------------------- the damage source of special 4

// The release destroys it; it lasts while its fighter is in the warp or the release.
bool in_warp(const Fighter& f) {
    return eng::eq(flag_or_zero(f, "special_4_1"), 1) || eng::eq(flag_or_zero(f, "special_4_2"), 1);
}

const EffectSpec& damage_spec() {
    static const EffectSpec spec = damage_source_spec(kBruvikDamage, in_warp);
    return spec;
}

// Both sides of an effect kind of its own class.
template <typename T>
void define_effect(eng::World& w, const EffectSpec& spec) {
    for (Side s : {Side::player, Side::enemy})
        w.define({.name = side_type(s, spec.kind),
                  .sprite = spec.sheet,
                  .depth = spec.depth,
                  .make = [s] { return std::make_unique<T>(s); }});
}

}  // namespace

void install_bruvik_effects(eng::World& w) {
    define_special_effect(w, dogs_spec());
    define_effect<Wolf>(w, wolf_spec());
    define_effect<Vortex>(w, yelvor_spec());
    define_special_effect(w, damage_spec());
}

}  // namespace game
