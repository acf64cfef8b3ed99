// ilvane's effect objects, each written once for both sides: the three paper leaves,
// the victory bird, the spear from below, the paper shuriken, the three spears of the
// paper dance and the two layers of its swarm.
//
// Leaves and the bird move by the engine's built-in motion: every step they draw a new
// direction, size and frame speed from the one generator, so they jitter as they rise.
#include <memory>
#include <string>

#include "core/anim.h"
#include "core/combat/hitbox.h"
#include "core/combat/special_effect.h"
#include "core/combat/specials.h"
#include "core/effects.h"
#include "engine/num.h"
#include "engine/world.h"
#include "roster/ilvane/ilvane.h"

namespace game {

namespace {

using eng::eq;

// ---------------------------------------------------------------- leaves and bird

// A paper leaf: rises at a random heading within its range, fades over 50 steps.
class PaperLeaf : public Effect {
public:
    PaperLeaf(Side s, int lowest, int highest) : Effect(s), lowest_(lowest), highest_(highest) {}

    void on_create() override {
        eng::Random& r = world().random();
        const std::string sheet =
            r.pick<std::string>({"spr_ilvane_leafs_1", "spr_ilvane_leafs_2", "spr_ilvane_leafs_3"});
        sprite = world().assets().sprite(sheet);
        alpha = 1;
        frame = 0;
    }

    void on_step() override {
        eng::Random& r = world().random();
        direction = r.whole_range(lowest_, highest_);
        const double size = r.real_range(3, 7);
        frame_speed = r.real_range(0.2, 0.4);
        alpha -= 0.02;
        if (eng::le(alpha, 0)) {
            destroy();
            return;
        }
        xscale = yscale = eng::ge(size, 4) ? size / 4 : size / 3;
        speed = 2 * size - 2;
    }

private:
    const int lowest_, highest_;  // heading range in whole degrees, both ends included
};

// The victory bird: flies off up and to the right and lives until the room ends.
class PaperBird : public Effect {
public:
    using Effect::Effect;

    void on_create() override { frame = 0; }

    void on_step() override {
        eng::Random& r = world().random();
        direction = r.whole(135);
        const double size = r.real_range(2, 4);
        frame_speed = r.real_range(0.2, 0.4);
        xscale = yscale = size / 3;
        speed = 2 * size - 2;
    }
};

struct LeafKind {
    const char* kind;
    int lowest, highest;
};
constexpr LeafKind kLeaves[] = {
    {"ilvane_leafs_1", 45, 180},  // up and to the left
    {"ilvane_leafs_2", 45, 135},  // straight up
    {"ilvane_leafs_3", 0, 135},   // up and to the right
};

// Leaves a burst of 1 to 5 leaves of a kind at (x, y).
void burst(eng::Instance& from, Side s, const char* kind, double x, double y) {
    eng::World& w = from.world();
    const int n = w.random().whole_range(1, 5);
    for (int i = 0; i < n; ++i) w.create(side_type(s, kind), x, y);
}

// ---------------------------------------------------------------- thrown papers

// The shuriken and the thrown spear: fly along their facing until they stand 10 px
// before the opponent (on the caster's side of it), play their hit frames there and end,
// leaving leaves. One that misses flies on until it leaves the room.
class ThrownPaper : public SpecialEffect {
public:
    ThrownPaper(Side s, const EffectSpec& effect_spec, double px_per_step, bool waits_for_launch)
        : SpecialEffect(s, effect_spec), px_per_step_(px_per_step), waits_(waits_for_launch) {}

    double start = 0;  // launch flag of the thrown spear (the shuriken flies at once)

    void on_step() override {
        anim_check(*this);
        if (at_frame(*this, 3)) {
            destroy();
            return;
        }
        Fighter* caster = fighter();
        Fighter* opp = opponent();
        if (waits_) {
            if (caster) caster->special_damage = eq(start, 1) ? 10000 : 0;
        }
        const bool flies = !waits_ || eq(start, 1);
        if (!opp) {
            if (flies) x += px_per_step_ * facing();
            return;
        }
        const double target = opp->x - 10 * (caster ? caster->facing() : facing());
        if (!eq(x, target)) {
            anim_numbs(*this, 0, 0, 0);
            if (flies) x += px_per_step_ * facing();
        } else {
            anim_numbs(*this, 2, 3, 0.5);
        }
        if (eng::lt(world().distance(*this, opp->ids().own), 10)) x = target;
    }

    void on_outside_room() override { destroy(); }

    void on_destroy() override { burst(*this, side, "ilvane_leafs_2", x, y); }

    void write_fields(eng::JsonWriter& j) const override {
        if (waits_) j.field("start", start);
    }

private:
    const double px_per_step_;
    const bool waits_;
};

EffectSpec spear_from_below() {
    EffectSpec e;
    e.kind = "ilvane_spear";
    e.sheet = "spr_ilvane_spear";
    e.last = 4;
    e.speed = 0.5;
    e.depth = -6;
    // Its throw: a fall hitbox at its own place when its counter stands at 2.
    e.blows = {{.frame = 2, .kind = HitKind::fall, .ahead = {0}, .xpawer = 0, .ypawer = 15}};
    return e;
}

EffectSpec shuriken() {
    EffectSpec e;
    e.kind = "ilvane_zorun_shuriken";
    e.sheet = "spr_ilvane_zorun_shuriken";
    e.last = 3;
    e.depth = -8;
    return e;
}

// The forming spear turns into the waiting spear at its frame 2.
EffectSpec forming_spear() {
    EffectSpec e;
    e.kind = "ilvane_ambrisk_spear";
    e.sheet = "spr_ilvane_ambrisk_spear";
    e.last = 2;
    e.speed = 0.5;
    e.depth = -8;
    e.on_step = [](SpecialEffect& s) {
        if (!at_frame(s, 2)) return;
        s.world().create(side_type(s.side, "ilvane_ambrisk_no_obrin_spear"), s.x, s.y);
        s.destroy();
    };
    return e;
}

// The waiting spear holds frame 0 until the dance removes it; it leaves the thrown spear.
EffectSpec waiting_spear() {
    EffectSpec e;
    e.kind = "ilvane_ambrisk_no_obrin_spear";
    e.sheet = "spr_ilvane_ambrisk_no_obrin_spear";
    e.last = 0;
    e.hold_last = true;
    e.depth = -8;
    e.on_destroy = [](SpecialEffect& s) {
        s.world().create(side_type(s.side, "ilvane_ambrisk_no_obrin_spear_2"), s.x, s.y);
    };
    return e;
}

EffectSpec thrown_spear() {
    EffectSpec e;
    e.kind = "ilvane_ambrisk_no_obrin_spear_2";
    e.sheet = "spr_ilvane_ambrisk_no_obrin_spear";
    e.last = 3;
    e.depth = -8;
    return e;
}

// The swarm: two looping layers around the opponent, at half size, never mirrored.
EffectSpec swarm_layer(const char* kind, double depth) {
    EffectSpec e;
    e.kind = kind;
    e.sheet = std::string("spr_") + kind;
    e.last = 19;
    e.speed = 0.9;
    e.loops = true;
    e.mirrored = false;
    e.xscale = e.yscale = 0.5;
    e.depth = depth;
    return e;
}

EffectSpec swarm_back() { return swarm_layer("ilvane_ambrisk_no_obrin_back", 0); }

// The front layer bursts into leaves of all three kinds when the dance removes it.
EffectSpec swarm_front() {
    EffectSpec e = swarm_layer("ilvane_ambrisk_no_obrin_front", -9);
    e.on_destroy = [](SpecialEffect& s) {
        burst(s, s.side, "ilvane_leafs_1", s.x + 10, s.y);
        burst(s, s.side, "ilvane_leafs_2", s.x, s.y);
        burst(s, s.side, "ilvane_leafs_3", s.x - 10, s.y);
    };
    return e;
}

const EffectSpec& keep(EffectSpec e) {
    static std::vector<std::unique_ptr<EffectSpec>> specs;
    specs.push_back(std::make_unique<EffectSpec>(std::move(e)));
    return *specs.back();
}

}  // namespace

void launch_thrown_spears(Fighter& f) {
    eng::World& w = f.world();
    w.each(w.type(f.own_type("ilvane_ambrisk_no_obrin_spear_2")),
           [](eng::Instance& spear) { static_cast<ThrownPaper&>(spear).start = 1; });
}

void install_ilvane_effects(eng::World& w) {
    for (const LeafKind& leaf : kLeaves)
        for (Side s : {Side::player, Side::enemy}) {
            const int lo = leaf.lowest, hi = leaf.highest;
            w.define({.name = side_type(s, leaf.kind),
                      .sprite = "spr_ilvane_leafs_1",
                      .depth = -6,
                      .make = [s, lo, hi] { return std::make_unique<PaperLeaf>(s, lo, hi); }});
        }
    for (Side s : {Side::player, Side::enemy})
        w.define({.name = side_type(s, "ilvane_bird"),
                  .sprite = "spr_ilvane_bird",
                  .depth = -6,
                  .make = [s] { return std::make_unique<PaperBird>(s); }});

    static const EffectSpec& spear = keep(spear_from_below());
    static const EffectSpec& star = keep(shuriken());
    static const EffectSpec& forming = keep(forming_spear());
    static const EffectSpec& waiting = keep(waiting_spear());
    static const EffectSpec& thrown = keep(thrown_spear());
    static const EffectSpec& back = keep(swarm_back());
    static const EffectSpec& front = keep(swarm_front());
    define_special_effect(w, spear);
    define_effect_class<ThrownPaper>(w, star, 40, false);
    define_special_effect(w, forming);
    define_special_effect(w, waiting);
    define_effect_class<ThrownPaper>(w, thrown, 60, true);
    define_special_effect(w, back);
    define_special_effect(w, front);
}

}  // namespace game
