// jeskel's specials: 1 the flying-mark strike, 2 the orb rush, 3 the aerial orb, 4 the
// seal, with their effect objects on both sides.
//
// Every special puts jeskel beside the opponent by teleport (its x set from the
// opponent's x), never by a run. Both sides run the same phases; the computer side only
// adds guards (not charging and hit points left for the starts of specials 2 to 4, the
// ground and not charging for the orb's charge and grind, the aerial orb's charge and
// the seal's teleport) and drops the player's special_4 test on the starts of 2 and 3.
//
// The aerial orb's strike teleports to 35 px from the opponent whenever the gap is not
// yet below 35 px, so an opponent standing 35 to 110 px away is reached as one beyond
// 110 px is, and the phase always goes on to its last frame. A defeat in the middle of
// a special ends what it left behind: the staged state, the camera shake, the mark, the
// seal and the suspended gravity.
#include <memory>

#include "core/anim.h"
#include "core/combat/hitbox.h"
#include "core/combat/special_effect.h"
#include "core/combat/specials.h"
#include "core/globals.h"
#include "core/timers.h"
#include "engine/colors.h"
#include "engine/num.h"
#include "engine/world.h"
#include "roster/jeskel/jeskel.h"

namespace game {

namespace {

using eng::eq;
using eng::le;
using eng::lt;
using eng::on;

// Heights of the aerial orb: where it hangs and where it lets go.
constexpr double kOrbHangY = 375;
constexpr double kOrbDropY = 432;

// A hitbox of the fighter's side at (x, y), in the fighter's facing.
void hit_at(Fighter& f, HitKind kind, double x, double y, double xpawer = 0, double ypawer = 0) {
    f.hitbox = &make_hitbox(f.side, kind, x, y, f.facing(), xpawer, ypawer);
}

// Holds the last frame of a range once the counter stands on it.
void hold_at_last(Fighter& f) {
    if (at_frame(f, f.animation_final)) f.animation_speed = 0;
}

// ---------------------------------------------------------------- special 1, the flying mark

// The start phase of the mark dims nothing of its own: it leaves the global dimming as
// the last special set it.
void special_1_start(Fighter& f) {
    const int dimming = G().color;
    start_settings(f, 200);
    G().color = dimming;
    f.special_true = 1;
    anim_numbs(f, 76, 79, 0.5);
    f.play_once("snd_jeskel_kestvel");
    if (!at_frame(f, 79)) return;
    begin_phase(f, "special_1", "special_1_1", 30);
}

// Stands beside the opponent (which keeps its control) while the mark strikes it.
void special_1_1(Fighter& f) {
    hold_frame(f, 79);
    snap_to_opponent(f, 45);
    f.xspeed = 0;
    make_effect_once(f, "jeskel_kestvel", opp_x(f), opp_y(f) - 17);
}

void special_1_2(Fighter& f) {
    anim_numbs(f, 80, 82, 0.5);
    f.play_once("snd_jeskel_kestvel");
    if (!at_frame(f, 82)) return;
    f.stop_sound("snd_fire_2");
    end_special(f, {"special_1_2"});
}

// ---------------------------------------------------------------- special 2, the orb rush

void special_2_start(Fighter& f) {
    start_settings(f, 1000, eng::kBlack);
    anim_numbs(f, 35, 38, 0.5);
    if (!at_frame(f, 38)) return;
    begin_phase(f, "special_2", "special_2_1", 10);
}

// Charges the orb; the two orb sounds start together and restart together.
void orb_sounds(Fighter& f) {
    if (f.playing("snd_jeskel_vorsa_3")) return;
    f.play("snd_jeskel_vorsa_3");
    f.play("snd_tavrin_vorsa_charge_2");
}

void stop_orb_sounds(Fighter& f) {
    f.stop_sound("snd_tavrin_vorsa_charge_2");
    f.stop_sound("snd_jeskel_vorsa_3");
}

void special_2_1(Fighter& f) {
    anim_numbs(f, 39, 43, 0.5);
    hold_at_last(f);
    f.special_true = 1;
    f.xspeed = 0;
    orb_sounds(f);
}

// Teleports beside a far opponent, then grinds it with a special hitbox every step.
// Exactly at the reach it takes the near branch, as every rush does.
void special_2_2(Fighter& f) {
    if (eng::gt(gap_to_opponent(f), kRushReach)) snap_to_opponent(f, 45);
    const double gap = gap_to_opponent(f);
    if (!le(gap, kRushReach)) return;
    if (lt(gap, kStrikeGap)) {
        anim_numbs(f, 46, 49, 0.5);
    } else {
        anim_numbs(f, 44, 46, 0.5);
    }
    close_strike(f, 45);
    if (at_frame(f, 49)) hand_on(f, "special_2_2", "special_2_3");
}

void special_2_3(Fighter& f) {
    anim_numbs(f, 50, 55, 0.5);
    f.depth -= 10;
    if (!at_frame(f, 55)) return;
    finisher(f, 30, 20, 10);
    stop_orb_sounds(f);
    end_special(f, {"special_2", "special_2_3"});
}

// ---------------------------------------------------------------- special 3, the aerial orb

void special_3_start(Fighter& f) {
    start_settings(f, 1000, eng::kBlack);
    anim_numbs(f, 56, 58, 0.5);
    f.play_once("snd_jeskel_kestvel");
    if (!at_frame(f, 58)) return;
    begin_phase(f, "special_3", "special_3_1", 10);
}

void special_3_1(Fighter& f) {
    anim_numbs(f, 59, 61, 0.5);
    f.special_true = 1;
    f.xspeed = 0;
}

// Gravity waits through this phase and the next. Beyond the reach jeskel teleports to
// 35 px from the opponent's x; below kStrikeGap it hangs at y 375 and strikes the
// opponent every step. Between the two (at the reach too) it shows frame 62 and
// teleports the same way, so the next step strikes.
void special_3_2(Fighter& f) {
    if (eng::gt(gap_to_opponent(f), kRushReach)) snap_to_opponent(f, 35);
    const double gap = gap_to_opponent(f);
    if (!le(gap, kRushReach)) return;
    if (!lt(gap, kStrikeGap)) {
        hold_frame(f, 62);
        snap_to_opponent(f, 35);
        return;
    }
    anim_numbs(f, 63, 69, 0.5);
    f.y = kOrbHangY;
    if (!f.playing("snd_jeskel_vorsa_3")) {
        f.play("snd_jeskel_kestvel");
        f.play("snd_jeskel_vorsa_3");
        f.play("snd_tavrin_vorsa_charge_2");
    }
    latched_voice(f, "snd_jeskel_vorsa_2");
    snap_to_opponent(f, 35);
    hit_at(f, HitKind::special, opp_x(f), opp_y(f) - 30);
    f.xspeed = 0;
    if (at_frame(f, 69)) hand_on(f, "special_3_2", "special_3_3");
}

void special_3_3(Fighter& f) {
    anim_numbs(f, 70, 75, 0.5);
    f.depth -= 10;
    if (!at_frame(f, 75)) return;
    if (const Fighter* o = f.opponent(); o && eq(o->hurt, 3)) hit_at(f, HitKind::fall, o->x, o->y - 30, 0, 10);
    stop_orb_sounds(f);
    f.y = kOrbDropY;
    end_special(f, {"special_3", "special_3_3"});
}

// ---------------------------------------------------------------- special 4, the seal

void special_4_start(Fighter& f) {
    start_settings(f, 500, eng::kBlack);
    G().special_color = eng::kWhite;
    f.cam_shake = 1;
    anim_numbs(f, 76, 78, 0.5);
    f.play_once("snd_jeskel_kestvel");
    if (!at_frame(f, 78)) return;
    hand_on(f, "special_4", "special_4_1");
    f.timer[kSpecialPhaseTimer] = 10;  // no handover of special 4 reads it
    f.xspeed = 0;
}

void special_4_1(Fighter& f) {
    anim_numbs(f, 80, 82, 0.5);
    f.play_once("snd_jeskel_kestvel");
    f.special_true = 1;
    snap_to_opponent(f, 55);
    f.xspeed = 0;
    if (at_frame(f, 82)) hand_on(f, "special_4_1", "special_4_1_2");
}

// The six glows around the fighter: (ahead, up) pairs along its facing.
constexpr double kGlowSpots[6][2] = {{-70, 20}, {50, 20}, {-120, 140}, {100, 140}, {-70, 170}, {50, 170}};

// Summons the seal figure and its six glows; the figure's cut hands on to the end.
void special_4_1_2(Fighter& f) {
    anim_numbs(f, 86, 94, 0.5);
    hold_at_last(f);
    f.play_once("snd_jeskel_norvel_glessen_1");
    make_effect_once(f, "jeskel_norvel_glessen_1", f.x, f.y - 100);
    if (!effect_exists(f, "jeskel_norvel_glessen_2"))
        for (const auto& spot : kGlowSpots)
            make_effect(f, "jeskel_norvel_glessen_2", f.x + spot[0] * f.facing(), f.y - spot[1]);
}

void remove_seal(Fighter& f) {
    destroy_effects(f, "jeskel_norvel_glessen_1");
    destroy_effects(f, "jeskel_norvel_glessen_2");
    destroy_effects(f, "jeskel_norvel_glessen_3");
}

void special_4_3(Fighter& f) {
    flag(f, "special_4_1_2") = 0;
    f.play_once("snd_jeskel_norvel_glessen_4");
    remove_seal(f);
    hit_at(f, HitKind::fall, opp_x(f), f.y, 20, 10);
    G().special_alpha = 0;
    f.cam_shake = 0;
    end_special(f, {"special_4_3"});
}

// ---------------------------------------------------------------- a defeat mid-special

// The machine lifts the staged state of a defeated caster; jeskel also clears every
// flag of its specials, so a felled aerial orb gives gravity back (else the knock-out
// flight would carry it off the top of the room), and removes the mark and the seal,
// which would go on striking the winner, and stops the orb's sounds.
void clean_up_at_defeat(Fighter& f) {
    f.special_1 = f.special_2 = f.special_3 = f.special_4 = 0;
    for (const auto& name : f.ch.phase_flags) flag(f, name) = 0;
    destroy_effects(f, "jeskel_kestvel");
    remove_seal(f);
    stop_orb_sounds(f);
}

// ---------------------------------------------------------------- the effect objects

// The flying mark: a spinning mark over the opponent. Its pair of sounds rings 10 steps
// after it appears and every 5 steps after; at its last frame (its 29th step) it fells
// the opponent where the opponent now stands, at the mark's own height, and goes.
constexpr int kKestvelSoundTimer = 0;  // rings the pair of sounds

const EffectSpec& kestvel_spec() {
    static const EffectSpec spec = [] {
        EffectSpec e;
        e.kind = "jeskel_kestvel";
        e.sheet = "spr_jeskel_kestvel";
        e.last = 14;
        e.speed = 0.5;
        e.mirrored = true;
        e.on_create = [](SpecialEffect& s) { s.timer[kKestvelSoundTimer] = 10; };
        e.on_step = [](SpecialEffect& s) {
            if (!at_frame(s, 14)) return;
            const Fighter* caster = s.fighter();
            const Fighter* o = s.opponent();
            const double dir = caster ? caster->facing() : s.facing();
            make_hitbox(s.side, HitKind::fall, o ? o->x : s.x, s.y, dir, 5, 10);
            s.destroy();
        };
        return e;
    }();
    return spec;
}

class Kestvel : public SpecialEffect {
public:
    using SpecialEffect::SpecialEffect;

    void on_timer(int index) override {
        if (index != kKestvelSoundTimer) return;
        eng::World& w = world();
        w.sound().play(w.assets().sound("snd_jeskel_kestvel"));
        w.sound().play(w.assets().sound("snd_combo_3"));
        timer[kKestvelSoundTimer] = 5;
    }
};

// The seal glow: six of them loop additively around the caster until the seal's end.
const EffectSpec& glow_spec() {
    static const EffectSpec spec = [] {
        EffectSpec e;
        e.kind = "jeskel_norvel_glessen_2";
        e.sheet = "spr_jeskel_norvel_glessen_2";
        e.last = 2;
        e.speed = 0.5;
        e.loops = true;
        e.mirrored = false;
        e.additive = true;
        e.alpha = 0.6;
        return e;
    }();
    return spec;
}

// The seal binding: 40 px ahead of the caster; from its fifth step (counter 2, held)
// a special hitbox on the opponent in every step until the seal's end removes it.
const EffectSpec& binding_spec() {
    static const EffectSpec spec = [] {
        EffectSpec e;
        e.kind = "jeskel_norvel_glessen_3";
        e.sheet = "spr_jeskel_norvel_glessen_3";
        e.sound = "snd_jeskel_norvel_glessen_2";
        e.last = 2;
        e.speed = 0.5;
        e.hold_last = true;
        e.mirrored = true;
        e.yscale = 0.8;
        e.alpha = 0.8;
        e.on_create = [](SpecialEffect& s) { s.xscale *= 0.8; };
        e.on_step = [](SpecialEffect& s) {
            if (!at_frame(s, 2)) return;
            const Fighter* caster = s.fighter();
            const Fighter* o = s.opponent();
            if (o) make_hitbox(s.side, HitKind::special, o->x, o->y, caster ? caster->facing() : s.facing());
        };
        return e;
    }();
    return spec;
}

// The seal figure above the caster: 10 steps after it appears it binds (the binding,
// counter 0-1 held at 1); 60 steps after it appears it cuts (counter 2-5 at 0.3), and
// while it stands on 5 it hands the caster on to the seal's end.
const EffectSpec& figure_spec() {
    static const EffectSpec spec = [] {
        EffectSpec e;
        e.kind = "jeskel_norvel_glessen_1";
        e.sheet = "spr_jeskel_norvel_glessen_1";
        e.last = 5;
        e.mirrored = true;
        e.yscale = 0.8;
        e.alpha = 0.8;
        return e;
    }();
    return spec;
}

class SealFigure : public SpecialEffect {
public:
    using SpecialEffect::SpecialEffect;
    static constexpr int kBindTimer = 0;  // the binding phase starts
    static constexpr int kCutTimer = 1;   // the binding phase gives way to the cut

    double hit = 0;  // 1 while the binding phase runs
    double cut = 0;  // 1 while the cut phase runs

    void on_create() override {
        SpecialEffect::on_create();
        xscale *= 0.8;  // the caster's facing x 0.8
        yscale = 0.8;
        hit = cut = 0;
        timer[kBindTimer] = 10;
        timer[kCutTimer] = 60;
    }

    void on_timer(int index) override {
        if (index == kBindTimer) hit = 1;
        if (index == kCutTimer) {
            hit = 0;
            cut = 1;
        }
    }

    void on_step() override {
        anim_check(*this);
        Fighter* caster = fighter();
        if (on(hit)) {
            const eng::TypeId binding = world().type(side_type(side, "jeskel_norvel_glessen_3"));
            if (caster && !world().exists(binding))
                world().create(binding, caster->x + 50 * xscale, caster->y - 10);
            anim_numbs(*this, 0, 1, 0.5);
            if (at_frame(*this, 1)) animation_speed = 0;
        }
        if (on(cut)) {
            anim_numbs(*this, 2, 5, 0.3);
            if (at_frame(*this, 5)) {
                animation_speed = 0;
                if (caster) flag(*caster, "special_4_3") = 1;
            }
        }
    }

    void write_fields(eng::JsonWriter& j) const override;
};

void SealFigure::write_fields(eng::JsonWriter& j) const {
    j.field("hit", hit);
    j.field("cut", cut);
}

SpecialMoves jeskel_moves() {
    SpecialMoves m;
    m.phases = {
        {.flag = "special_1", .guards = kStartGuards, .body = special_1_start},
        {.flag = "special_1_1", .guards = kOwnUp, .body = special_1_1},
        {.flag = "special_1_2", .guards = kOwnUp, .body = special_1_2},
        {.flag = "special_2",
         .guards = kStartGuards,
         .player_extra = kNoSpecial4,
         .ai_extra = kAiStartExtra,
         .body = special_2_start},
        {.flag = "special_2_1", .guards = kOwnUp | kOpponentUp, .ai_extra = kAiPhaseExtra, .body = special_2_1},
        {.flag = "special_2_2", .guards = kOwnUp, .ai_extra = kAiPhaseExtra, .body = special_2_2},
        {.flag = "special_2_3", .guards = kOwnUp, .body = special_2_3},
        {.flag = "special_3",
         .guards = kStartGuards,
         .player_extra = kNoSpecial4,
         .ai_extra = kAiStartExtra,
         .body = special_3_start},
        // The computer side's charge tests the ground and the charge but not the opponent.
        {.flag = "special_3_1",
         .guards = kOwnUp,
         .player_extra = kOpponentUp,
         .ai_extra = kAiPhaseExtra,
         .body = special_3_1},
        {.flag = "special_3_2", .guards = kOwnUp, .body = special_3_2},
        {.flag = "special_3_3", .guards = kOwnUp, .body = special_3_3},
        {.flag = "special_4", .guards = kStartGuards, .ai_extra = kAiStartExtra, .body = special_4_start},
        {.flag = "special_4_1",
         .guards = kOwnUp | kOpponentUp,
         .ai_extra = kAiPhaseExtra | kHasHp,
         .body = special_4_1},
        {.flag = "special_4_1_2", .guards = kOwnUp, .body = special_4_1_2},
        {.flag = "special_4_3", .guards = kOwnUp, .body = special_4_3},
        // A start flag or a staged state left by a defeat (the seal's start shakes the
        // camera before it stages).
    };
    m.phase_handovers = {{.from = "special_1_1", .to = "special_1_2"},
                {.from = "special_2_1", .to = "special_2_2"},
                {.from = "special_3_1", .to = "special_3_2"}};
    m.on_defeat = clean_up_at_defeat;
    m.fall_only = {1};  // the flying-mark strike fells without a special hitbox
    return m;
}

}  // namespace

void install_jeskel_specials(eng::World& w) {
    register_specials("jeskel", jeskel_moves());
    define_effect_class<Kestvel>(w, kestvel_spec());
    define_effect_class<SealFigure>(w, figure_spec());
    define_special_effect(w, glow_spec());
    define_special_effect(w, binding_spec());
}

}  // namespace game
