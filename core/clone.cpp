/*
 * Runs fighter clones that chase, swing at and block the opposing side, together with their dust
 * and smoke effects. Each step applies the pose range chosen before, decides on a swing, turns and
 * walks, moves by whole pixels, then picks the next pose and runs the shared combo block. The
 * fighters of both sides are looked up afresh where they are needed and may be null. A clone
 * leaves through destroy(), called when it touches an opposing hitbox or when vanish_check finds
 * that a special or the end of the match calls for it.
 */
#include "core/clone.h"

#include <cmath>

#include "core/anim.h"
#include "core/character.h"
#include "core/combat/combo.h"
#include "core/combat/specials.h"
#include "core/computer_pace.h"
#include "core/movement.h"
#include "core/tavrin/tavrin.h"
#include "core/timers.h"
#include "engine/colors.h"
#include "engine/json.h"
#include "engine/num.h"
#include "engine/world.h"

namespace game {

namespace {

using eng::eq;

// The clone's moves are tavrin's: its three hits (frames, hitbox, lunge, durations and
// sounds) and the computer's walk.
const std::array<ComboHit, 3>& clone_hits() { return tavrin_character().hits; }

// The clones' one-shot effects: the run dust behind a walking clone (mirrored like the
// clone) and the puff a clone leaves when it vanishes (unmirrored).
class CloneEffect : public eng::Instance {
public:
    CloneEffect(const char* sheet, const char* sound, double last, double anim_speed)
        : sheet_(sheet), sound_(sound), last_(last), speed_(anim_speed) {}
    double animation_start = 0, animation_final = 0, animation_speed = 0, animation_current = 0;

    void on_create() override {
        anim_init(*this);
        sprite = world().assets().sprite(sheet_);
        frame_speed = 0;
        if (*sound_) world().sound().play(world().assets().sound(sound_));
    }
    // The range is picked after anim_check, so the first step stays on frame 0. The smoke (last 4,
    // speed 0.4) then needs ten more steps and goes in its eleventh; the dust (3 at 0.6) goes in
    // its sixth. The last frame must be a whole number of speeds away: at 0.7 the counter would go
    // from 2.8 to 3.5, miss 3 and loop forever.
    void on_step() override {
        anim_check(*this);
        if (eq(animation_current, last_)) {
            destroy();
            return;
        }
        anim_numbs(*this, 0, last_, speed_);
    }
    void on_draw() override {
        world().draw().sprite(sprite, drawn_frame(animation_current), x, y, xscale, 1, 0, eng::kWhite, 1);
    }

private:
    // Only the pointers are kept, so the names must outlive the effect; string literals do. An
    // empty sound name makes it silent.
    const char* sheet_;
    const char* sound_;
    double last_, speed_;
};

}  // namespace

Fighter* Clone::own_fighter() const { return side_fighter(world(), side); }
Fighter* Clone::opponent() const { return side_fighter(world(), other(side)); }

void Clone::on_create() {
    sprite = world().assets().sprite("spr_" + sprite_key);
    frame_speed = 0;
    anim_init(*this);
    // Stagger and combo start at 0 as the fighters' init functions set them.
    hurt = 0;
    combo = 0;
}

void Clone::on_destroy() { world().create(side_type(side, "clone_smoke"), x, y); }

// The combo count survives until the reset timer fires, so a swing begun after can_att returns but
// before that continues the chain with the next hit. The reset also ends the movement left over
// from the swing.
void Clone::on_timer(int index) {
    if (index == kComboResetTimer) {
        combo = 0;
        xspeed = 0;
    } else if (index == kAttackReadyTimer) {
        can_att = 1;
    }
}

// pace bounds the random wait put on the attack pace timer. Each swing arms the reset timer again,
// so the chain ends one hit duration after its latest swing.
void Clone::swing(int pace) {
    eng::World& w = world();
    can_att = 0;
    combo += 1;
    xspeed = 0;
    timer[kAttackPaceTimer] = w.random().whole(pace);
    // Adding 0.5 before truncating rounds the count, so a combo of 1.9999 still selects hit 2, at
    // index 1.
    const int k = static_cast<int>(combo + 0.5);
    if (k < 1 || k > 3) return;
    const auto i = static_cast<size_t>(k - 1);
    const ComboHit& hit = clone_hits()[i];
    const double duration = tavrin_character().hit_durations[i];
    timer[kComboResetTimer] = duration;
    timer[kAttackReadyTimer] = duration / kComputerReadyDivisor;
    for (const auto& s : hit.sounds) w.sound().play(w.assets().sound(s));
}

// Both swings wait until the random count left by the previous one has run below its gate, which
// makes the rhythm irregular. Without an opposing fighter opp_free is false and neither is tried.
void Clone::attack() {
    eng::World& w = world();
    const Fighter* opp = opponent();
    const bool opp_free = opp && eq(opp->special_true, 0);
    // A swing at the opposing fighter.
    if (opp && eq(ground, 1) && eq(control, 1) && eq(can_att, 1) && eq(hurt, 0) &&
        eng::lt(w.distance(*this, w.type(side_names(other(side)).parent)), kSwingGap) && eq(opp->fall, 0) &&
        eng::lt(timer[kAttackPaceTimer], kSwingPaceGate) && opp_free && eng::lt(combo, max_combo))
        swing(kSwingPace);
    // A swing at an opposing clone.
    if (eng::lt(w.distance(*this, w.type(side_names(other(side)).clone_parent)), kCloneSwingGap) && eq(fall, 0) &&
        eng::lt(timer[kAttackPaceTimer], kCloneSwingPaceGate) && opp_free && eng::lt(combo, max_combo))
        swing(kCloneSwingPace);
}

// Between decisions xspeed keeps its value, so a walk goes on until something stops it. The
// closing lines override the decision in order: a fallen or airborne opponent halts the clone, but
// one that is charging draws it in, because that test comes last.
void Clone::movement(double walk_speed) {
    if (!eq(control, 1)) return;
    eng::World& w = world();
    const Fighter* opp = opponent();
    if (!opp) return;
    if (eng::gt(w.distance(*this, w.type(side_names(other(side)).parent)), 20) &&
        eng::lt(timer[kDecisionPaceTimer], kDecisionPaceGate)) {
        timer[kDecisionPaceTimer] = w.random().whole(kDecisionPace);
        xspeed = xscale * walk_speed;
    }
    if (eq(opp->fall, 1)) xspeed = 0;
    if (eq(opp->ground, 0)) xspeed = 0;
    if (eq(opp->chakra_charge, 1)) xspeed = xscale * walk_speed;
}

// Whole pixels, horizontal pass first. Only the opposing fighter (unless already
// overlapped) and walls stop it sideways; floors stop it vertically.
void Clone::mover() {
    eng::World& w = world();
    const eng::TypeId opp = w.type(side_names(other(side)).parent), wall = w.type("wall"),
                      floor = w.type("block_pa");
    const double xdir = eng::sign(xspeed);
    // The fraction of the speed is dropped, not carried over: 3.7 moves 3 px and 0.9 moves none.
    for (int i = 0, n = static_cast<int>(std::floor(std::fabs(xspeed))); i < n; ++i) {
        const double nx = x + xdir;
        if (w.meeting(*this, nx, y, opp) || w.meeting(*this, nx, y, wall)) {
            // Testing the current position as well lets a clone that already overlaps the opposing
            // fighter walk out instead of sticking there.
            if (!w.meeting(*this, x, y, opp)) {
                xspeed = 0;
                break;
            }
        }
        x = nx;
    }
    const double ydir = eng::sign(yspeed);
    for (int i = 0, n = static_cast<int>(std::floor(std::fabs(yspeed))); i < n; ++i) {
        const double ny = y + ydir;
        if (w.meeting(*this, x, ny, floor)) {
            yspeed = 0;
            break;
        }
        y = ny;
    }
}

// Runs after mover, so the ground is probed at the new position and the added speed first moves
// the clone in the next step.
void Clone::gravity(double g) {
    ground = world().meeting(*this, x, y + 1, world().type("block_pa")) ? 1 : 0;
    if (eq(ground, 0)) yspeed += g;
}

void Clone::vanish_check() {
    const Fighter* own = own_fighter();
    const Fighter* opp = opponent();
    const bool decided = (own && (eq(own->victory, 1) || eq(own->defeat, 1))) ||
                         (opp && (eq(opp->victory, 1) || eq(opp->defeat, 1)));
    if ((opp && eq(opp->special_true, 1)) || decided || (own && eq(own->special_4, 1))) destroy();
}

void Clone::on_step() {
    eng::World& w = world();
    hitbox = nullptr;
    anim_check(*this);
    attack();
    // xscale is also the walking direction, so it must be set before movement. The 0.1 makes a
    // clone at exactly the opponent's x face right, with sign(0.1) giving 1.
    if (const Fighter* opp = opponent()) xscale = eng::sign(opp->x - x + 0.1);
    // Walking is left out during a combo so that it does not overwrite the speed of the swing.
    if (eq(combo, 0)) movement(kComputerWalkSpeed);
    mover();
    gravity(kGravity);
    // Walking, idle and air poses: the fighter's rules without stagger and knock-down.
    if (!eq(xspeed, 0) && eq(ground, 1) && eq(combo, 0) && eq(can_att, 1)) {
        anim_numbs(*this, 4, 9, 0.4);
        const eng::TypeId dust = w.type(side_type(side, "clone_rush"));
        // The check is by type, so all clones of a side share one dust effect at a time. It starts
        // 40 px behind: a clone at x 300 facing right puts it at 260.
        if (!w.exists(dust)) w.create(dust, x - 40 * xscale, y + 20)->xscale = xscale;
        const eng::SoundId step = w.assets().sound("snd_step");
        if (!w.sound().is_playing(step)) w.sound().play(step);
    }
    if (eq(xspeed, 0) && eq(ground, 1) && eq(combo, 0)) anim_numbs(*this, 0, 3, 0.3);
    if (eq(combo, 0) && eq(can_att, 1)) {
        if (eng::lt(yspeed, 0)) {
            anim_numbs(*this, 10, 10, 0);
            const eng::SoundId jump = w.assets().sound("snd_jump");
            // snd_jmp lets the jump sound play once per rise; falling clears it.
            if (!w.sound().is_playing(jump) && eq(snd_jmp, 0)) {
                w.sound().play(jump);
                snd_jmp = 1;
            }
        }
        if (eng::gt(yspeed, 0)) {
            anim_numbs(*this, 11, 11, 0);
            snd_jmp = 0;
            const eng::SoundId land = w.assets().sound("snd_jump_2");
            // ground can be 1 while yspeed is still positive when a fall ends exactly on the
            // floor: at speed 5 with 5 px to go, mover meets nothing, and gravity then finds the
            // floor one pixel below.
            if (eq(ground, 1) && !w.sound().is_playing(land)) w.sound().play(land);
        }
    }
    // Control: every clone of the side halts while its fighter's special is staged.
    const Fighter* own = own_fighter();
    // With no fighter of its own the side's clones keep control. This clone has already attacked
    // and walked in this step, so it feels the change in its next one.
    const double c = own && eq(own->special_true, 1) ? 0 : 1;
    w.each(w.type(side_names(side).clone_parent), [c](eng::Instance& i) {
        if (auto* k = dynamic_cast<Clone*>(&i)) k->control = c;
    });
    const Fighter* opp = opponent();
    // Comes after the pose picks because the last range chosen in a step wins; a missing opponent
    // counts as not hurt.
    run_combo_block(*this, side, clone_hits(), opp, opp ? opp->hurt : 0);
    vanish_check();
}

// install_clones registers only the other side's hitbox for collisions, so a single touch removes
// the clone, whichever hit of the combo made it.
void Clone::on_collision(eng::Instance& other_inst) {
    (void)other_inst;
    const Fighter* opp = opponent();
    destroy();
    if (opp) world().sound().play(opp->combo_snd_1);
}

void Clone::on_draw() {
    world().draw().sprite(sprite, drawn_frame(animation_current), x, y, xscale, 1, 0, blend, alpha);
}

void Clone::write_fields(eng::JsonWriter& j) const {
    j.field("xspeed", xspeed);
    j.field("yspeed", yspeed);
    j.field("ground", ground);
    j.field("control", control);
    j.field("can_att", can_att);
    j.field("combo", combo);
    j.field("animation_current", animation_current);
}

// The type names must match those that on_step and on_destroy build with side_type. The side is
// captured by value because make runs after the loop variable is gone.
void install_clones(eng::World& w) {
    for (Side s : {Side::player, Side::enemy}) {
        const std::string prefix = side_names(s).prefix;
        w.define({.name = "tavrin_" + prefix + "_clone",
                  .parent = side_names(s).clone_parent,
                  .sprite = "spr_tavrin",
                  .depth = -5,
                  .collisions = {side_type(other(s), "hitbox")},
                  .make = [s] { return std::make_unique<Clone>(s); }});
        w.define({.name = side_type(s, "clone_rush"),
                  .sprite = "spr_rush",
                  .depth = -3,
                  .make = [] { return std::make_unique<CloneEffect>("spr_rush", "", 3, 0.6); }});
        w.define({.name = side_type(s, "clone_smoke"),
                  .sprite = "spr_smoke",
                  .depth = -8,
                  .make = [] { return std::make_unique<CloneEffect>("spr_smoke", "snd_smoke", 4, 0.4); }});
    }
}

}  // namespace game
