// The fighter's events other than Step: Create, the Begin Step clamp, the timers, the
// keys, the collision events and Draw.
#include "core/anim.h"
#include "core/combat/hooks.h"
#include "core/combat/start_flags.h"
#include "core/frame.h"
#include "core/globals.h"
#include "core/movement.h"
#include "core/timers.h"
#include "engine/colors.h"
#include "engine/keys.h"
#include "engine/num.h"
#include "engine/world.h"

namespace game {

// Looks the type names up once and keeps the ids, which the movement and collision code then
// compares on each step. The types of both sides must be defined before a fighter is created.
void create_record(Fighter& f) {
    eng::World& w = f.world();
    const Character& c = f.ch;
    const SideNames& own = side_names(f.side);
    const SideNames& opp = side_names(other(f.side));
    auto& ids = f.ids_;
    ids.own = w.type(own.parent);
    ids.opponent = w.type(opp.parent);
    ids.own_clone = w.type(own.clone_parent);
    ids.opponent_clone = w.type(opp.clone_parent);
    ids.block_pa = w.type("block_pa");
    ids.wall = w.type("wall");
    ids.opp_hitbox = w.type(side_type(other(f.side), "hitbox"));
    ids.opp_fall_hitbox = w.type(side_type(other(f.side), "fall_hitbox"));
    ids.opp_special_hitbox = w.type(side_type(other(f.side), "special_hitbox"));

    // 1. The key and its sheet.
    f.sprite_key = c.key;
    f.sprite = w.assets().sprite(fighter_sprite_name(c.key));
    // 2. Impact sounds, then the latches.
    f.combo_snd_1 = w.assets().sound(c.combo_snd[0]);
    f.combo_snd_2 = w.assets().sound(c.combo_snd[1]);
    f.combo_snd_3 = w.assets().sound(c.combo_snd[2]);
    f.snd = f.snd_jmp = 0;
    // 3. Hit points, chakra, damage, the staged special and the buffer.
    f.hp = f.max_hp = f.hp_damage = kMaxHp;
    f.cha = f.max_cha = f.cha_damage = kMaxChakra;
    f.dropHealth = f.dropChakra = 0;
    f.damage = kHitDamage;
    f.special_damage = f.special_true = f.cam_shake = 0;
    f.special.clear();
    // 4. Start and phase flags, the tint globals, the clone.
    f.special_1 = f.special_2 = f.special_3 = f.special_4 = 0;
    // Puts the character's own named flags into f.flags, phase flags at 0 and the other fields at
    // their given start. gravity_paused searches that table by name and passes over a name it does
    // not find.
    for (const auto& name : c.phase_flags) f.flags.declare(name, 0);
    for (const auto& field : c.own_fields) f.flags.declare(field.name, field.initial);
    // The tint globals belong to both fighters, so the one created last decides the starting
    // colour.
    G().special_alpha = 0;
    G().special_color = c.default_special_color;
    f.clone = f.is_player() ? c.player_clone : c.enemy_clone;
    // 5. Match flags, then motion and state.
    f.intro = f.victory = f.defeat = f.start = 0;
    // Form B characters begin in their pre-intro; form A ones wait for intro to be set.
    f.intro_begin = c.intro_form == IntroForm::B ? 1 : 0;
    f.xspeed = f.yspeed = f.ground = f.dash = f.block = 0;
    f.can_att = f.can_hurt = 1;
    f.fall = f.standup = 0;
    f.max_combo = kMaxCombo;
    f.chakra_charge = 0;
    // 6. Animation, stagger and combo.
    anim_init(f);
    f.hurt = 0;
    f.combo = 0;
    // 7. The player's back-dash clearing loop.
    if (f.is_player() || c.ai_dash_clear_once) f.timer[kDashClearTimer] = 2;

    f.yscale = c.yscale;
    // start_y counts from 433: a value of 440 moves the fighter 7 px down from where it was
    // created, and 433 leaves it there.
    f.y += c.start_y - 433;
}

// Runs at the start of a step, so values may leave their range within a step and are cut back
// before the next one. A charge that adds 100 with only 50 missing stands 50 above the maximum
// until then. The delayed values are not clamped here.
void clamp_record(Fighter& f) {
    if (eng::gt(f.hp, f.max_hp)) {
        f.hp = f.max_hp;
    } else if (eng::lt(f.hp, 0)) {
        f.hp = 0;
    }
    if (eng::gt(f.cha, f.max_cha)) {
        f.cha = f.max_cha;
    } else if (eng::lt(f.cha, 0)) {
        f.cha = 0;
    }
}

void fighter_timer(Fighter& f, int index) {
    const bool any_special = any_start_flag(f);
    switch (index) {
        case kComboResetTimer:
            f.combo = 0;
            // Puts the fighter back at its registered depth, which a swing may have changed.
            f.depth = -5;
            f.xspeed = 0;
            break;
        case kAttackReadyTimer:
            f.can_att = 1;
            break;
        case kDashClearTimer:  // the player side arms it
            if (f.is_player()) {
                f.dash = 0;
                // Arms itself again, so on the player side the loop never ends once create_record
                // has started it. While a dash key stays held, player_movement sets dash again on
                // the following step.
                f.timer[kDashClearTimer] = 2;
            } else if (eng::eq(f.special_1, 1) || eng::eq(f.special_2, 1)) {
                f.xspeed = 0;  // the computer side's single firing
            }
            break;
        case kInputClearTimer:
            // The special's own handling of the timer comes first; only then may the computer side
            // be stopped.
            special_timer(f, index);
            if (!f.is_player() && f.ch.ai_input_clear_stops) f.xspeed = 0;
            break;
        case kSpecial4Timer:
        case kSpecialPhaseTimer:
            special_timer(f, index);
            break;
        case kHurtResetTimer:
            f.hurt = 0;
            break;
        case kHitImmunityTimer:
            f.can_hurt = 1;
            break;
        case kStandUpTimer:
            f.standup = 1;
            break;
        case kAttackPaceTimer:
        case kDecisionPaceTimer:
            // Keeps a computer fighter from walking on into a special whose start flag is already
            // set.
            if (!f.is_player() && any_special) f.xspeed = 0;
            break;
        default:  // kCooldownTimer: only its value is read
            break;
    }
}

// ---------------------------------------------------------------- events

void Fighter::on_create() { create_record(*this); }

void Fighter::on_begin_step() {
    // The hitbox pointer lasts for one step; clearing it here keeps a hitbox of the previous step
    // from being taken for a current one.
    hitbox = nullptr;
    clamp_record(*this);
}

void Fighter::on_timer(int index) { fighter_timer(*this, index); }

void Fighter::on_key_press(int code) {
    // Both sides are Fighters and share this handler, so the side has to be checked before a key
    // counts.
    if (!is_player()) return;
    if (code == eng::kKeyZ) special_key(*this);
    if (code == eng::kKeyR) world().restart_room();
}

void Fighter::on_step() {
    if (is_player()) {
        player_step(*this);
    } else {
        computer_step(*this);
    }
}

void Fighter::on_collision(eng::Instance& other) {
    // Only the opposing side's hitboxes are tested, so a fighter's own never hurt it. The ids were
    // stored by create_record.
    if (other.is(ids_.wall)) {
        wall_reaction(*this);
    } else if (other.is(ids_.opp_hitbox) || other.is(ids_.opp_fall_hitbox) || other.is(ids_.opp_special_hitbox)) {
        hurt_by(*this, other);
    }
}

void Fighter::on_draw() {
    eng::Draw& d = world().draw();
    if (sprite != eng::kNone)
        d.sprite(sprite, drawn_frame(animation_current), x, y, xscale, yscale, angle, blend, alpha);
    // The full-room tint, laid by each fighter right after its own sprite.
    d.set_color(G().special_color);
    // With two fighters in the room the tint is laid twice: a strength of 0.5 covers 0.75 of the
    // background, and the fighter drawn first lies under both layers.
    d.set_alpha(G().special_alpha);
    d.rect(0, 0, world().room_width(), world().room_height());
    // Drawing state outlives this call, so full alpha is restored for the inversion below and for
    // whatever is drawn next.
    d.set_alpha(1);
    // A character's illusion turns every colour drawn so far into its inverse.
    if (!ch.invert_flag.empty() && eng::eq(flags.at(ch.invert_flag), 1)) {
        d.set_color(eng::kWhite);
        d.set_blend(eng::Blend::inverse_destination);
        d.rect(0, 0, world().room_width(), world().room_height());
        d.set_blend(eng::Blend::normal);
    }
}

}  // namespace game
