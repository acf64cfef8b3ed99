#pragma once
// The effect objects of the specials, built from one configurable shape.
//
// A character's effect is a table row: its sheet and life range, how it is drawn, the
// blows it strikes at given frames (fall or special hitboxes, around itself or at the
// opponent), whether it strikes the opponent in every step it exists (a persistent
// damage source such as flames set on the opponent), whether it holds its last frame
// until its fighter removes it (a held figure), and whether its end also ends the staged
// special (the opponent's control back, special_true 0, the tint cleared). A per-step
// hook covers motion of its own. Both sides' types come from one row.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/combat/hitbox.h"
#include "core/fighter.h"
#include "engine/colors.h"
#include "engine/instance.h"
#include "engine/world.h"

namespace game {

class SpecialEffect;

// A blow struck when the effect's counter meets `frame`.
struct EffectBlow {
    double frame = 0;
    HitKind kind = HitKind::fall;
    bool at_opponent = false;          // at the opponent's (x, y) instead of around the effect
    std::vector<double> ahead{0};      // one hitbox per offset, px along the effect's facing
    double down = 0;                   // px below the point
    double xpawer = 0, ypawer = 0;
};

struct EffectSpec {
    std::string kind;                  // type name without the side prefix ("tavrin_vorsa")
    std::string sheet;
    std::string sound;                 // played at creation, "" = none
    double last = 0;                   // life range 0 .. last
    double speed = 0.5;                // frames per step
    bool hold_last = false;            // held figure: stays on its last frame until removed
    bool loops = false;                // plays its range over and over until removed
    bool mirrored = true;              // takes its fighter's facing at creation
    bool engine_frame = false;         // draws the engine's frame counter, not the life counter
    bool additive = false;
    int draws = 1;                     // times drawn at the same place (additive layers glow brighter)
    double xscale = 1, yscale = 1;     // drawing scale (times the facing when mirrored)
    int colour = eng::kWhite;
    double alpha = 1;
    double depth = -8;
    std::vector<EffectBlow> blows;
    bool strikes_each_step = false;    // a special hitbox at the opponent in every Step
    bool ends_special = false;         // its Destroy ends its fighter's staged special
    std::function<void(SpecialEffect&)> on_step;  // extra per-step behaviour, after the counter
    std::function<void(SpecialEffect&)> on_create;   // extra creation behaviour, after the defaults
    std::function<void(SpecialEffect&)> on_destroy;  // extra behaviour at its removal
};

class SpecialEffect : public eng::Instance {
public:
    SpecialEffect(Side s, const EffectSpec& effect_spec) : side(s), spec(effect_spec) {}
    const Side side;
    const EffectSpec& spec;
    double animation_start = 0, animation_final = 0, animation_speed = 0, animation_current = 0;

    Fighter* fighter() const;   // the side's fighter
    Fighter* opponent() const;  // the opposing fighter
    double facing() const { return xscale < 0 ? -1 : 1; }

    void on_create() override;
    void on_step() override;
    void on_destroy() override;
    void on_draw() override;

private:
    bool held_ = false;  // a held figure on its last frame: its blows are struck once
};

// Defines player_<kind> and enemy_<kind> as the effect class T, made as T(side, spec,
// args...): the shared shape with motion or rules of its own. The spec must outlive the
// world.
template <typename T, typename... Args>
void define_effect_class(eng::World& w, const EffectSpec& spec, Args... args) {
    for (Side s : {Side::player, Side::enemy}) {
        const EffectSpec* sp = &spec;
        w.define({.name = side_type(s, spec.kind),
                  .sprite = spec.sheet,
                  .depth = spec.depth,
                  .make = [s, sp, args...] { return std::make_unique<T>(s, *sp, args...); }});
    }
}

// Defines player_<kind> and enemy_<kind>. The spec must outlive the world.
void define_special_effect(eng::World& w, const EffectSpec& spec);
// A damage source: never seen, a special hitbox on the opponent in every Step while it
// lives, so a grounded opponent loses its caster's special_damage each step. The
// caster's phases remove it; it also goes out by itself once its caster is gone,
// defeated, or `lasts` answers false for it, so it can never outlive its special and
// keep hurting the winner.
EffectSpec damage_source_spec(const std::string& kind, std::function<bool(const Fighter&)> lasts);
// For damage_source_spec: the caster's special is still staged.
bool while_staged(const Fighter& f);

// Removes every instance of the fighter's side's effect kind (the end of a phase).
void destroy_effects(Fighter& f, const std::string& kind);
// Whether an effect of the fighter's side lives whose end ends its staged special.
bool ending_effect_alive(const Fighter& f);

}  // namespace game
