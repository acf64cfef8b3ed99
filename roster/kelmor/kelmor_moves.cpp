// kelmor's specials: 1 the fire breath, 2 the lightning rush, 3 the black flames,
// 4 the lightning beast, with their effect objects on both sides.
//
// Both sides run the same phases; the computer side only adds guards (not charging,
// hit points left, and the ground for the charge, the rush and the burn). A defeat in
// the middle of a staged special stops its phases where they are; the last block then
// lifts the staged state and the tint, so the fight's end is not dimmed or tinted, and
// the flames of a defeated caster go out instead of burning the winner.
#include "core/anim.h"
#include "core/combat/special_effect.h"
#include "core/combat/specials.h"
#include "core/globals.h"
#include "engine/colors.h"
#include "engine/num.h"
#include "engine/world.h"
#include "roster/kelmor/kelmor.h"

namespace game {

namespace {

using eng::eq;
using eng::lt;
using eng::on;

// ---------------------------------------------------------------- special 1, the fire breath

// The breath leaves the dimming colour as the last special set it.
constexpr BreathMove kBreath = {.special_damage = 500,
                                .first = 63,
                                .last = 67,
                                .delay = 10,
                                .voice = "snd_kelmor_mulven",
                                .voice_2 = "snd_kelmor_mulven_2",
                                .kind = "kelmor_mulven",
                                .ahead = 60,
                                .up = 17,
                                .end_first = 68,
                                .end_last = 69};

void special_1_start(Fighter& f) { breath_start(f, kBreath); }
void special_1_1(Fighter& f) { breath_hold(f, kBreath); }
void special_1_2(Fighter& f) { breath_end(f, kBreath); }

// ---------------------------------------------------------------- special 2, the lightning rush

void special_2_start(Fighter& f) {
    start_settings(f, 2000);  // black dimming, shown once special_true is 1
    anim_numbs(f, 47, 50, 0.5);
    if (!at_frame(f, 50)) return;
    begin_phase(f, "special_2", "special_2_1", 10);
}

void special_2_1(Fighter& f) {
    voices_together(f, {"snd_kelmor_nolvet_charge", "snd_kelmor_nolvet_charge_2"});
    anim_numbs(f, 51, 52, 0.5);
    f.special_true = 1;
    f.xspeed = 0;
}

void special_2_2(Fighter& f) {
    flag(f, "special_2_1") = 0;
    if (!rush_in(f, 53)) return;
    rush_pose(f, 35, 55, 57, 54);
    latched_voice(f, "snd_kelmor_nolvet");
    close_strike(f, 35);
    if (at_frame(f, 57)) hand_on(f, "special_2_2", "special_2_3");
}

void special_2_3(Fighter& f) {
    if (!play_in_front(f, 58, 62)) return;
    finisher(f, 30, 20, 10);
    f.stop_sound("snd_kelmor_nolvet_charge");
    end_special(f, {"special_2", "special_2_3"});
}

// ---------------------------------------------------------------- special 3, the black flames

void special_3_start(Fighter& f) {
    start_settings(f, 500);
    f.special_true = 1;
    G().special_color = eng::kRed;
    anim_numbs(f, 80, 83, 0.5);
    f.play_once("snd_kelmor_brelloc");
    if (!at_frame(f, 83)) return;
    begin_phase(f, "special_3", "special_3_1", 20);
    if (lt(G().special_alpha, 0.3)) G().special_alpha += 0.1;
}

void special_3_1(Fighter& f) {
    hold_frame(f, 83);
    f.xspeed = 0;
    const Fighter* o = f.opponent();
    if (o && !effect_exists(f, "kelmor_brelloc")) make_effect(f, "kelmor_brelloc", o->x, o->y - 20);
    f.play_once("snd_fire");
}

void special_3_2(Fighter& f) {
    anim_numbs(f, 84, 92, 0.5);
    if (eq(f.snd, 0)) {
        f.play("snd_kelmor_brelloc_2");
        f.snd = 1;
    }
    if (!at_frame(f, 92)) return;
    blow_at_opponent(f, HitKind::fall);
    destroy_effects(f, "kelmor_brelloc");
    G().special_alpha = 0;
    end_special(f, {"special_3_2"});
}

// ---------------------------------------------------------------- special 4, the lightning beast

void special_4_start(Fighter& f) {
    G().special_color = eng::kBlue;
    f.cam_shake = 1;
    start_settings(f, 2000);
    f.special_true = 1;
    G().special_alpha = 0.1;
    anim_numbs(f, 93, 97, 0.5);
    f.play_once("snd_kelmor_nolvet_charge");
    if (!at_frame(f, 97)) return;
    begin_phase(f, "special_4", "special_4_1", 60);
    make_effect(f, "kelmor_daskel", f.x - 30 * f.facing(), f.y - 350);
    voices_together(f, {"snd_kelmor_daskel", "snd_thunder"});
}

void special_4_1(Fighter& f) {
    anim_numbs(f, 93, 97, 0.5);
    f.xspeed = 0;
}

// The strike; the light it calls down ends the special when it goes out.
void special_4_2(Fighter& f) {
    anim_numbs(f, 97, 102, 0.5);
    f.play_once("snd_kelmor_daskel_2");
    f.play_once("snd_kelmor_daskel_3");
    if (at_frame(f, 100))
        if (const Fighter* o = f.opponent()) make_effect(f, "kelmor_light", o->x, f.y);
    if (!at_frame(f, 102)) return;
    f.stop_sound("snd_thunder");
    flag(f, "special_4_2") = 0;
    f.snd = 0;
    f.can_att = 1;
    f.cam_shake = 0;
}

// ---------------------------------------------------------------- the effect objects

// The fire breath: three fall hitboxes across its front at its last frame.
const EffectSpec& mulven_spec() {
    static const EffectSpec spec = [] {
        EffectSpec e;
        e.kind = "kelmor_mulven";
        e.sheet = "spr_kelmor_mulven";
        e.last = 6;
        e.speed = 0.5;
        e.mirrored = true;
        e.blows = {{.frame = 6, .kind = HitKind::fall, .ahead = {15, 0, -15}, .xpawer = 5, .ypawer = 10}};
        return e;
    }();
    return spec;
}

// The black flames: a special hitbox at the opponent in every step, until the finish of
// special 3 puts them out (or their caster's defeat does).
const EffectSpec& brelloc_spec() {
    static const EffectSpec spec = [] {
        EffectSpec e;
        e.kind = "kelmor_brelloc";
        e.sheet = "spr_brelloc";
        e.last = 7;
        e.hold_last = true;
        e.mirrored = false;
        e.engine_frame = true;
        e.xscale = e.yscale = 0.8;
        e.strikes_each_step = true;
        e.on_step = [](SpecialEffect& self) {
            const Fighter* caster = self.fighter();
            if (caster && on(caster->defeat)) self.destroy();
        };
        return e;
    }();
    return spec;
}

// The lightning strike: a fall hitbox at the opponent at its last frame; its end ends
// special 4 (the opponent's control back, special_true 0, the tint cleared).
const EffectSpec& light_spec() {
    static const EffectSpec spec = [] {
        EffectSpec e;
        e.kind = "kelmor_light";
        e.sheet = "spr_light";
        e.last = 8;
        e.speed = 0.5;
        e.mirrored = false;
        e.additive = true;
        e.blows = {{.frame = 8, .kind = HitKind::fall, .at_opponent = true, .xpawer = 0, .ypawer = 10}};
        e.ends_special = true;
        return e;
    }();
    return spec;
}

// The lightning beast: sinks from the sky to y 245, hovers through the summon and
// climbs away during the strike, ending at frame 2 of its climb.
const EffectSpec& daskel_spec() {
    static const EffectSpec spec = [] {
        EffectSpec e;
        e.kind = "kelmor_daskel";
        e.sheet = "spr_daskel";
        e.last = 3;
        e.speed = 0.5;
        e.mirrored = true;
        e.additive = true;
        e.xscale = e.yscale = 0.7;
        return e;
    }();
    return spec;
}

constexpr double kBeastHover = 245;

class Daskel : public SpecialEffect {
public:
    using SpecialEffect::SpecialEffect;

    void on_step() override {
        anim_check(*this);
        if (lt(y, kBeastHover)) {
            anim_numbs(*this, 0, 3, 0.5);
            y += 6;
        }
        const Fighter* caster = fighter();
        if (!caster || !on(flag_or_zero(*caster, "special_4_2"))) return;
        y -= 80;
        anim_numbs(*this, 0, 2, 0.4);
        if (at_frame(*this, 2)) destroy();
    }
};

SpecialMoves kelmor_moves() {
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
        {.flag = "special_3", .guards = kStartGuards, .ai_extra = kAiStartExtra, .body = special_3_start},
        {.flag = "special_3_1", .guards = kOwnUp, .ai_extra = kAiPhaseExtra, .body = special_3_1},
        {.flag = "special_3_2", .guards = kOwnUp, .body = special_3_2},
        {.flag = "special_4", .guards = kStartGuards, .ai_extra = kAiStartExtra, .body = special_4_start},
        {.flag = "special_4_1", .guards = kOwnUp, .body = special_4_1},
        {.flag = "special_4_2", .guards = kOwnUp, .body = special_4_2},
    };
    m.phase_handovers = {{.from = "special_1_1", .to = "special_1_2"},
                {.from = "special_2_1", .to = "special_2_2"},
                {.from = "special_3_1", .to = "special_3_2"},
                {.from = "special_4_1", .to = "special_4_2"}};
    m.fall_only = {1, 4};  // the fire breath and the lightning strike fell without a special hitbox
    return m;
}

}  // namespace

void install_kelmor_specials(eng::World& w) {
    register_specials("kelmor", kelmor_moves());
    define_special_effect(w, mulven_spec());
    define_special_effect(w, brelloc_spec());
    define_special_effect(w, light_spec());
    define_effect_class<Daskel>(w, daskel_spec());
}

}  // namespace game
