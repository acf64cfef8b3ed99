// plovin's effect objects, each written once for both sides: the shadow that springs up
// ahead of it, the shadow line along the ground, the shadow that keeps the opponent down,
// and the gathering shadow that turns into the full shadow and bursts into explosions.
#include <memory>

#include "core/anim.h"
#include "core/combat/hitbox.h"
#include "core/combat/special_effect.h"
#include "core/combat/specials.h"
#include "engine/colors.h"
#include "engine/draw.h"
#include "engine/num.h"
#include "engine/world.h"
#include "roster/plovin/plovin.h"

namespace game {

namespace {

using eng::eq;

// The caster is beaten: its phases stop where they are, so nothing would remove what
// they made. A shadow that would otherwise wait for a phase ends instead of going on
// felling the winner.
bool caster_down(const SpecialEffect& s) {
    const Fighter* f = s.fighter();
    return !f || !eq(f->defeat, 0);
}

// ---------------------------------------------------------------- shadow 1, special 1

// Plays 0-8 and at its last frame leaves two fall boxes, 20 px ahead and at itself.
const EffectSpec& shadow_1_spec() {
    static const EffectSpec spec = [] {
        EffectSpec e;
        e.kind = kPlovinShadow1;
        e.sheet = "spr_plovin_shadow_1";
        e.last = 8;
        e.speed = 0.5;
        e.blows = {{.frame = 8, .kind = HitKind::fall, .ahead = {20, 0}, .xpawer = 10, .ypawer = 15}};
        return e;
    }();
    return spec;
}

// ---------------------------------------------------------------- the shadow line, specials 3 and 4

const EffectSpec& shadow_line_spec() {
    static const EffectSpec spec = [] {
        EffectSpec e;
        e.kind = kPlovinShadowLine;
        e.sheet = "spr_plovin_shadow_line";
        return e;
    }();
    return spec;
}

// Still: no animation and no step of its own. It draws the left part of its strip, as
// wide as its caster's measured line length, from its position toward the opponent.
class ShadowLine : public SpecialEffect {
public:
    using SpecialEffect::SpecialEffect;

    void on_step() override {
        if (caster_down(*this)) destroy();
    }

    void on_draw() override {
        const Fighter* caster = fighter();
        if (!caster) return;
        const double length = flag_or_zero(*caster, "special_3dtp");
        eng::Draw& d = world().draw();
        d.sprite_part(sprite, 0, 0, 0, length, d.sprite_height(sprite), x, y, facing(), 1, eng::kWhite, alpha);
    }
};

// ---------------------------------------------------------------- shadow 2, special 3

// Rises under the opponent (0-3), holds its last frame and from then on leaves a fall box
// at itself in every step, throwing the opponent straight up. Special 3's last phase
// removes it.
const EffectSpec& shadow_2_spec() {
    static const EffectSpec spec = [] {
        EffectSpec e;
        e.kind = kPlovinShadow2;
        e.sheet = "spr_plovin_shadow_2";
        e.last = 3;
        e.speed = 0.5;
        e.hold_last = true;
        e.on_step = [](SpecialEffect& s) {
            if (caster_down(s)) {
                s.destroy();
                return;
            }
            if (!at_frame(s, 3)) return;
            const Fighter* f = s.fighter();
            make_hitbox(s.side, HitKind::fall, s.x, s.y, f ? f->facing() : s.facing(), 0, 15);
        };
        return e;
    }();
    return spec;
}

// ---------------------------------------------------------------- shadow 3, special 4

// Gathers under the opponent (0-6) and becomes the full shadow where it ends.
const EffectSpec& shadow_3_spec() {
    static const EffectSpec spec = [] {
        EffectSpec e;
        e.kind = kPlovinShadow3;
        e.sheet = "spr_plovin_shadow_3";
        e.last = 6;
        e.speed = 0.5;
        e.on_destroy = [](SpecialEffect& s) { s.world().create(side_type(s.side, kPlovinShadow4), s.x, s.y); };
        return e;
    }();
    return spec;
}

// ---------------------------------------------------------------- shadow 4, special 4

// The full shadow loops 0-3. Thirty steps after it appears it lets special 4 close
// (special_4_3); the closing phase removes it, and as it goes it takes the shadow line
// with it and bursts into four explosions at fixed offsets whatever the facing.
constexpr int kCloseTimer = 0;  // lets special 4 close

const EffectSpec& shadow_4_spec() {
    static const EffectSpec spec = [] {
        EffectSpec e;
        e.kind = kPlovinShadow4;
        e.sheet = "spr_plovin_shadow_4";
        e.last = 3;
        e.speed = 0.5;
        e.loops = true;
        e.on_create = [](SpecialEffect& s) { s.timer[kCloseTimer] = 30; };
        e.on_step = [](SpecialEffect& s) {
            if (caster_down(s)) s.destroy();
        };
        e.on_destroy = [](SpecialEffect& s) {
            eng::World& w = s.world();
            w.destroy_all(w.type(side_type(s.side, kPlovinShadowLine)));
            const double offsets[4][2] = {{-16, -8}, {-24, 12}, {22, -13}, {28, 16}};
            for (const auto& o : offsets) w.create(side_type(s.side, "hadrel_explosion_2"), s.x + o[0], s.y + o[1]);
        };
        return e;
    }();
    return spec;
}

class FullShadow : public SpecialEffect {
public:
    using SpecialEffect::SpecialEffect;

    void on_timer(int index) override {
        if (index != kCloseTimer) return;
        if (Fighter* f = fighter()) flag(*f, "special_4_3") = 1;
    }
};

}  // namespace

void install_plovin_effects(eng::World& w) {
    define_special_effect(w, shadow_1_spec());
    define_effect_class<ShadowLine>(w, shadow_line_spec());
    define_special_effect(w, shadow_2_spec());
    define_special_effect(w, shadow_3_spec());
    define_effect_class<FullShadow>(w, shadow_4_spec());
}

}  // namespace game
