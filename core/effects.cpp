// The shared effects. Most are one-shot animations: created, they play frames 0 to L
// once at their speed and remove themselves when the counter reaches L (so L is never
// drawn). The aura layers live as long as their fighter charges.
#include "core/effects.h"

#include <cmath>
#include <functional>
#include <string>

#include "core/anim.h"
#include "core/combat/start_flags.h"
#include "engine/colors.h"
#include "engine/num.h"
#include "engine/world.h"

namespace game {

Fighter* Effect::fighter() const {
    eng::World& w = world();
    return static_cast<Fighter*>(w.first(w.type(side_names(side).parent)));
}

namespace {

using eng::eq;

// How a one-shot effect moves each step, in px along y and along its fighter's facing.
struct Drift {
    double up = 0;       // px up per step
    double forward = 0;  // px forward per step (+ = along the fighter's facing)
};

struct OneShotSpec {
    const char* kind;    // type name without the side prefix
    const char* sheet;
    const char* sound;   // "" = none
    double last;         // last frame L
    double speed;        // frames per step
    Drift drift;
    bool additive = false;      // the explosion: additive, half size, the engine's frame counter, unmirrored
    int clears = 0;             // start flags cleared at creation: 0 none, 1 smoke, 2 large smoke
    bool brings_clone = false;  // the smoke: creates the fighter's clone where it vanishes
};

// The one-shot effects of both sides. The run dust and the block spark follow the
// back-dash dust's pattern; their sheets have more frames than they use.
const OneShotSpec kOneShots[] = {
    {"dash", "spr_dash", "", 3, 0.6, {}},
    {"rush", "spr_rush", "", 3, 0.6, {}},
    {"block", "spr_block", "", 3, 0.6, {}},
    {"smoke", "spr_smoke", "snd_smoke", 4, 0.4, {}, false, 1, true},
    {"large_smoke", "spr_large_smoke", "snd_smoke", 3, 0.5, {}, false, 2},
    {"big_smoke", "spr_big_smoke", "snd_smoke", 3, 0.5, {}},
    {"big_ink_splash", "spr_big_ink_splash", "snd_ink_splash", 3, 0.5, {}},
    {"grand_ink_splash", "spr_grand_ink_splash", "snd_ink_splash", 5, 0.5, {}},
    {"explosion", "spr_explosion", "snd_explosion", 7, 0.5, {}, true},
    {"shadow", "spr_shadow", "snd_shadow", 4, 0.5, {40, 0}},
    {"shadow_left_up", "spr_shadow_left_up", "snd_shadow", 4, 0.5, {40, -40}},
    {"shadow_right_up", "spr_shadow_right_up", "snd_shadow", 4, 0.5, {40, 40}},
    {"shadow_left_left", "spr_shadow_left_left", "snd_shadow", 4, 0.5, {0, -40}},
    {"shadow_right_right", "spr_shadow_right_right", "snd_shadow", 4, 0.5, {0, 40}},
};

bool is_shadow(const OneShotSpec& s) { return s.drift.up != 0 || s.drift.forward != 0; }

class OneShot : public Effect {
public:
    OneShot(Side s, const OneShotSpec& spec) : Effect(s), spec_(spec) {}

    void on_create() override {
        anim_init(*this);
        sprite = world().assets().sprite(spec_.sheet);
        if (*spec_.sound) world().sound().play(world().assets().sound(spec_.sound));
        Fighter* f = fighter();
        if (spec_.additive) {
            frame_speed = 0.5;
        } else {
            frame_speed = 0;
            if (f) xscale = f->facing();
        }
        if (f && spec_.clears) {
            // Clearing the start flags ends the start phase of the special that made the puff;
            // any other special whose flag goes with them is dropped (drop_start_flags).
            if (spec_.clears == 1 && side == Side::enemy) {
                drop_start_flags(*f, {1, 2, 3, 4});
            } else {
                drop_start_flags(*f, {1, 2, 4});
            }
        }
    }

    void on_step() override {
        anim_check(*this);
        if (is_shadow(spec_)) {
            const Fighter* f = fighter();
            const double facing = f ? f->facing() : xscale;
            y -= spec_.drift.up;
            x += spec_.drift.forward * facing;
        }
        if (eq(animation_current, spec_.last)) {
            destroy();
            return;
        }
        anim_numbs(*this, 0, spec_.last, spec_.speed);
    }

    void on_outside_room() override {
        if (is_shadow(spec_)) destroy();
    }

    void on_destroy() override {
        if (!spec_.brings_clone) return;
        const Fighter* f = fighter();
        // The fighter's clone text is read now, not when the puff was made.
        if (f && !f->clone.empty()) world().create(f->clone, x, y + 10);
    }

    void on_draw() override {
        eng::Draw& d = world().draw();
        if (spec_.additive) {
            d.set_blend(eng::Blend::additive);
            d.sprite(sprite, frame, x, y, 0.5, 0.5, 0, eng::kWhite, alpha);
            d.set_blend(eng::Blend::normal);
        } else {
            d.sprite(sprite, drawn_frame(animation_current), x, y, xscale, 1, 0, eng::kWhite, 1);
        }
    }

private:
    const OneShotSpec& spec_;
};

// A layer of the charging aura. It stays where it was made and ends with the charge; the
// player's layers also end when the fighter moves, leaves the ground, falls, swings or is
// hit, whatever chakra_charge says.
class AuraLayer : public Effect {
public:
    AuraLayer(Side s, const char* sheet) : Effect(s), sheet_(sheet) {}

    void on_create() override {
        anim_init(*this);
        sprite = world().assets().sprite(sheet_);
        frame_speed = 0.5;
    }

    void on_step() override {
        const Fighter* f = fighter();
        if (!f || ends(*f)) destroy();
    }

    void on_draw() override {
        eng::Draw& d = world().draw();
        d.set_blend(eng::Blend::additive);
        d.sprite(sprite, frame, x, y, 0.7, 0.7, 0, blend, 0.5);
        d.set_blend(eng::Blend::normal);
    }

private:
    bool ends(const Fighter& f) const {
        if (eq(f.chakra_charge, 0)) return true;
        if (side == Side::enemy) return false;
        return !eq(f.xspeed, 0) || eq(f.ground, 0) || eq(f.fall, 1) || !eq(f.combo, 0) || !eq(f.hurt, 0);
    }
    const char* sheet_;
};

// Dust lies under the fighters; puffs, splashes, flashes and streaks over them.
constexpr double kUnderFighters = -3;
constexpr double kOverFighters = -8;

}  // namespace

void install_effects(eng::World& w) {
    for (Side s : {Side::player, Side::enemy}) {
        for (const OneShotSpec& spec : kOneShots) {
            const bool under = std::string(spec.kind) == "dash" || std::string(spec.kind) == "rush";
            const OneShotSpec* sp = &spec;
            w.define({.name = side_type(s, spec.kind),
                      .sprite = spec.sheet,
                      .depth = under ? kUnderFighters : kOverFighters,
                      .make = [s, sp] { return std::make_unique<OneShot>(s, *sp); }});
        }
        w.define({.name = side_type(s, "chakra_charge_back"),
                  .sprite = "spr_chakra_charge",
                  .depth = kUnderFighters,
                  .make = [s] { return std::make_unique<AuraLayer>(s, "spr_chakra_charge"); }});
        w.define({.name = side_type(s, "chakra_charge_front"),
                  .sprite = "spr_chakra_charge_front",
                  .depth = kOverFighters,
                  .make = [s] { return std::make_unique<AuraLayer>(s, "spr_chakra_charge_front"); }});
    }
}

}  // namespace game
