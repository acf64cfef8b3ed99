// wenlo's ink effects, each defined once for both sides: the two splashes of the brush,
// the lion that runs at the opponent and bites, the snake that slides to it and coils
// around it, and the bird that climbs high and dives on it. The lion leaves a big ink
// splash where it ends, the coil and the bird a grand one.
//
// The lion, the snake and the bird each move themselves; two lions alive at once (a
// special 4 started while the lion of a special 2 still bites) run and bite apart.
#include <memory>

#include "core/anim.h"
#include "core/combat/hitbox.h"
#include "core/combat/special_effect.h"
#include "core/combat/specials.h"
#include "engine/num.h"
#include "engine/world.h"
#include "roster/wenlo/wenlo.h"

namespace game {

namespace {

using eng::eq;

// Facing of the effect's caster as it stands now (the effect's own without a caster).
double caster_facing(const SpecialEffect& s) {
    const Fighter* f = s.fighter();
    return f ? f->facing() : s.facing();
}

// Bounding-box gap between the effect and its opponent (far without one).
double effect_gap(const SpecialEffect& s) {
    eng::World& w = s.world();
    return w.distance(s, w.type(side_names(other(s.side)).parent));
}

// The point where the lion and the snake stop: just short of the opponent's x on the
// caster's side.
double target_point(const SpecialEffect& s) {
    const Fighter* o = s.opponent();
    return o ? o->x - 10 * caster_facing(s) : s.x;
}

void leave_shared(SpecialEffect& s, const char* kind, double x, double y) {
    s.world().create(side_type(s.side, kind), x, y);
}

// ---------------------------------------------------------------- the splashes

// The splash of special 1: three special hitboxes across its front in its first step,
// three fall hitboxes at the same points in its seventh, when it ends.
const EffectSpec& ink_splash_spec() {
    static const EffectSpec spec = [] {
        EffectSpec e;
        e.kind = "wenlo_ink_splash";
        e.sheet = "spr_ink_splash";
        e.sound = "snd_ink_splash";
        e.last = 3;
        e.speed = 0.5;
        e.blows = {{.frame = 0, .kind = HitKind::special, .ahead = {15, 0, -15}, .xpawer = 5, .ypawer = 10},
                   {.frame = 3, .kind = HitKind::fall, .ahead = {15, 0, -15}, .xpawer = 5, .ypawer = 10}};
        return e;
    }();
    return spec;
}

// The splash under the brush of specials 2 to 4; it strikes nothing.
const EffectSpec& ink_splash_2_spec() {
    static const EffectSpec spec = [] {
        EffectSpec e;
        e.kind = "wenlo_ink_splash_2";
        e.sheet = "spr_ink_splash";
        e.sound = "snd_ink_splash";
        e.last = 3;
        e.speed = 0.5;
        return e;
    }();
    return spec;
}

// ---------------------------------------------------------------- the lion

const EffectSpec& lion_spec() {
    static const EffectSpec spec = [] {
        EffectSpec e;
        e.kind = "wenlo_lion";
        e.sheet = "spr_wenlo_lion";
        e.sound = "snd_wenlo_lion";
        e.last = 8;
        e.on_destroy = [](SpecialEffect& s) { leave_shared(s, "big_ink_splash", s.x, s.y); };
        return e;
    }();
    return spec;
}

// Runs 40 px per step along its facing until it stands at the target point, then bites
// (frames 5-8) and ends at frame 8. Whenever the target moves away it runs again and
// its bite starts over. It strikes nothing.
class Lion : public SpecialEffect {
public:
    using SpecialEffect::SpecialEffect;

    void on_step() override {
        anim_check(*this);
        const double target = target_point(*this);
        if (!eq(x, target)) {
            anim_numbs(*this, 0, 4, 0.5);
            x += 40 * facing();
        } else {
            anim_numbs(*this, 5, 8, 0.5);
        }
        if (eng::lt(effect_gap(*this), 10)) x = target;
        if (at_frame(*this, 8)) destroy();
    }

    void on_outside_room() override { destroy(); }
};

// ---------------------------------------------------------------- the snake and its coil

const EffectSpec& snake_spec() {
    static const EffectSpec spec = [] {
        EffectSpec e;
        e.kind = "wenlo_snake";
        e.sheet = "spr_wenlo_snake";
        e.last = 2;
        return e;
    }();
    return spec;
}

// Slides 40 px per step along its facing and ends at the target point, where it coils
// around an opponent that still stands. A snake that slid past an opponent in the air
// ends when it leaves the room, without a coil: otherwise it would slide on for ever
// and no later special 3 could make another.
class Snake : public SpecialEffect {
public:
    using SpecialEffect::SpecialEffect;

    void on_step() override {
        anim_check(*this);
        anim_numbs(*this, 0, 2, 0.5);
        const double target = target_point(*this);
        if (!eq(x, target)) x += 40 * facing();
        if (eng::lt(effect_gap(*this), 10)) x = target;
        if (eq(x, target)) destroy();
    }

    void on_outside_room() override {
        missed_ = true;
        destroy();
    }

    void on_destroy() override {
        const Fighter* o = opponent();
        if (!missed_ && o && eq(o->fall, 0)) world().create(side_type(side, "wenlo_snake_2"), x + 5 * facing(), y - 25);
    }

private:
    bool missed_ = false;  // left the room without reaching its target
};

const EffectSpec& coil_spec() {
    static const EffectSpec spec = [] {
        EffectSpec e;
        e.kind = "wenlo_snake_2";
        e.sheet = "spr_wenlo_snake_2";
        e.last = 6;
        e.on_destroy = [](SpecialEffect& s) { leave_shared(s, "grand_ink_splash", s.x, s.y - 10); };
        return e;
    }();
    return spec;
}

// The coil: frames 0-4, frame 5 for one step (with its squeeze sound), and again, a loop
// of 9 steps, until the end of special 3 removes it.
class Coil : public SpecialEffect {
public:
    using SpecialEffect::SpecialEffect;

    void on_step() override {
        anim_check(*this);
        if (at_frame(*this, 4)) {
            anim_numbs(*this, 5, 6, 0.5);
            world().sound().play(world().assets().sound("snd_wenlo_snake"));
        } else {
            anim_numbs(*this, 0, 4, 0.5);
        }
    }
};

// ---------------------------------------------------------------- the bird

const EffectSpec& bird_spec() {
    static const EffectSpec spec = [] {
        EffectSpec e;
        e.kind = "wenlo_bird";
        e.sheet = "spr_wenlo_bird";
        e.sound = "snd_wenlo_bird_1";
        e.last = 8;
        e.on_destroy = [](SpecialEffect& s) { leave_shared(s, "grand_ink_splash", s.x, s.y); };
        return e;
    }();
    return spec;
}

// Climbs 30 px per step (drifting 10 px along its facing toward the opponent's x); at the
// top of the room it moves over the opponent. Over the opponent it drops 80 px in each
// step on frame 8 with its dive sound, a dive of 50 px per step with the climb, and it
// ends at y 400.
class Bird : public SpecialEffect {
public:
    using SpecialEffect::SpecialEffect;

    void on_step() override {
        anim_check(*this);
        anim_numbs(*this, 0, 7, 0.5);
        const Fighter* o = opponent();
        const double ox = o ? o->x : x;
        if (eng::gt(y, 10)) {
            if (!eq(x, ox)) x += 10 * facing();
            y -= 30;
        }
        if (eng::le(y, 10)) x = ox;
        if (eq(x, ox)) {
            animation_current = 8;
            world().sound().play(world().assets().sound("snd_wenlo_bird_2"));
            y += 80;
        }
        if (eng::ge(y, 400)) destroy();
    }
};

}  // namespace

void install_wenlo_effects(eng::World& w) {
    define_special_effect(w, ink_splash_spec());
    define_special_effect(w, ink_splash_2_spec());
    define_effect_class<Lion>(w, lion_spec());
    define_effect_class<Snake>(w, snake_spec());
    define_effect_class<Coil>(w, coil_spec());
    define_effect_class<Bird>(w, bird_spec());
}

}  // namespace game
