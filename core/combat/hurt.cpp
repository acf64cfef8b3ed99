/*
 * Turns contact with an opposing hitbox into lost hit points, stagger, a fall or a knock-out
 * flight. hurt_by picks the handler by the hitbox's kind; the hitbox supplies direction and
 * powers, while the costs come from the victim's opponent. The handlers work together through the
 * victim's fields: can_hurt gates damage and stagger, hurt counts staggers up to the knock-down,
 * and fall keeps a felled victim from being felled again by a fall hitbox.
 */
#include "core/combat/hurt.h"

#include "core/character.h"
#include "core/combat/hooks.h"
#include "core/combat/specials.h"
#include "core/character.h"
#include "core/globals.h"
#include "core/timers.h"
#include "engine/num.h"
#include "engine/world.h"

namespace game {

namespace {

// Every loss of hit points holds the delayed bar for kHudDropDelay steps.
void lose_hp(Fighter& v, double amount) {
    eng::World& w = v.world();
    v.hp -= amount;
    if (eng::Instance* hud = w.first(w.type(side_names(v.side).hud_drop))) hud->timer[kHealthDropTimer] = kHudDropDelay;
    v.dropHealth = 0;
}

void play_one_of(Fighter& v, const std::vector<std::string>& voices) {
    if (voices.empty()) return;
    v.play(v.world().random().pick(voices));
}

// Both callers run this before their early returns, so even a hit that then has no effect
// re-seeds.
void reseed_if_asked(Fighter& v) {
    if (v.ch.reseed_on_hit) v.world().random().reseed_from_entropy();
}

// Takes the count after the new stagger, so the first one plays sound 1; any value other than 1 or
// 2 gets the third.
eng::SoundId impact_sound(const Fighter& a, double hurt) {
    if (eng::eq(hurt, 1)) return a.combo_snd_1;
    if (eng::eq(hurt, 2)) return a.combo_snd_2;
    return a.combo_snd_3;
}

}  // namespace

// Upward is negative y: powers 30 and 10 with dir -1 give speeds of -15 and -5.
void knockback(Fighter& v, const Hitbox& h) {
    v.xspeed = h.xpawer / 2 * h.dir;
    v.yspeed = -h.ypawer / 2;
}

void defeat(Fighter& f) {
    f.xspeed = f.xpawer / 2 * f.dir;
    f.yspeed = -f.ypawer / 2;
}

void special_hit(Fighter& v, const Hitbox&) {
    // can_hurt is tested but not cleared here, so a special hitbox made in every step can cost hit
    // points in every step.
    if (!eng::eq(v.ground, 1) || !eng::eq(v.can_hurt, 1)) return;
    const Fighter* a = v.opponent();
    lose_hp(v, a ? a->special_damage : 0);
    v.hurt = 3;
    v.xspeed = 0;
    v.timer[kHurtResetTimer] = kStaggerSteps;
    v.timer[kHitImmunityTimer] = kImmunitySteps;
    v.depth = -4;
}

void fall_only_damage(Fighter& v, const Hitbox&) {
    const Fighter* a = v.opponent();
    if (!a || !fall_hits_score(*a)) return;
    if (!eng::eq(v.ground, 1) || !eng::eq(v.can_hurt, 1) || !eng::eq(v.fall, 0)) return;
    lose_hp(v, a->special_damage);
}

void fall_hit(Fighter& v, const Hitbox& h) {
    reseed_if_asked(v);
    if (!eng::eq(v.fall, 0)) return;
    play_one_of(v, v.ch.knockdown_voices);
    knockback(v, h);
    v.fall = 1;
    v.timer[kComboResetTimer] = kKnockdownComboSteps;
    v.timer[kStandUpTimer] = kLyingSteps;
    v.depth = -4;
}

void normal_hit(Fighter& v, const Hitbox& h) {
    reseed_if_asked(v);
    const Fighter* a = v.opponent();
    if (!a) return;
    const bool guarding = eng::eq(v.block, 1);
    // 1. Damage.
    if (eng::eq(v.can_hurt, 1)) {
        if (v.ch.hit_stops_charge_voice && !v.ch.charge_voice.empty() && v.playing(v.ch.charge_voice))
            v.stop_sound(v.ch.charge_voice);
        if (!guarding) {
            lose_hp(v, a->damage);
            play_one_of(v, v.ch.hurt_voices);
        } else {
            eng::World& w = v.world();
            if (!w.exists(w.type(v.own_type("block"))))
                w.create(v.own_type("block"), v.x + v.ch.block_spark_ahead * v.facing(), v.y);
            // A guarded hit costs a quarter, so damage 8 takes 2, and can_hurt stays 1.
            lose_hp(v, a->damage / 4);
            v.play("snd_block");
        }
    }
    // 2. Stagger.
    if (eng::eq(v.ground, 1) && !guarding && eng::eq(v.can_hurt, 1) && eng::lt(v.hurt, a->max_combo)) {
        // Cleared after the damage above, which needs it at 1; until it is 1 again, further normal
        // hits neither cost nor stagger.
        v.can_hurt = 0;
        v.hurt += 1;
        v.xspeed = 0;
        v.timer[kHurtResetTimer] = kStaggerSteps;
        v.timer[kHitImmunityTimer] = kImmunitySteps;
        v.world().sound().play(impact_sound(*a, v.hurt));
    }
    // 3. Knock-down at the last stagger (some computer fighters even while guarding).
    const bool guard_counts = !(v.side == Side::enemy && v.ch.ai_knockdown_ignores_guard);
    // Tests the count just raised: with max_combo 3, a victim at hurt 2 goes to 3 and is felled by
    // the same hit.
    if (eng::eq(v.hurt, a->max_combo) && !(guard_counts && guarding)) {
        knockback(v, h);
        v.fall = 1;
        v.timer[kComboResetTimer] = kKnockdownComboSteps;
        v.timer[kStandUpTimer] = kLyingSteps;
    }
    // 4. Knock-out flight.
    if (eng::le(v.hp, 0) && eng::eq(G().training, 0)) {
        if (v.side == Side::enemy && v.ch.ai_knockdown_ignores_guard) {
            v.hurt = 3;
            v.can_att = 0;
        }
        // defeat() reads these three fields, so they are set first; its speeds replace those of a
        // knock-down just above.
        v.dir = a->facing();
        v.xpawer = 30;
        v.ypawer = 10;
        defeat(v);
        v.fall = 1;
        v.timer[kComboResetTimer] = kKnockdownComboSteps;
    }
}

void hurt_by(Fighter& f, eng::Instance& other) {
    if (!is_hitbox(other)) return;
    const Hitbox& h = static_cast<const Hitbox&>(other);
    switch (h.kind) {
        case HitKind::special: special_hit(f, h); break;
        case HitKind::fall:
            fall_only_damage(f, h);
            fall_hit(f, h);
            break;
        case HitKind::normal: normal_hit(f, h); break;
    }
}

}  // namespace game
