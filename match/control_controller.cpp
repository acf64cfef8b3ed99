/*
 * Draws the fight display inside the view and, on phones, the touch keys on the GUI layer.
 * on_create looks up the sprites and works out the layout size once, and on_step turns the two
 * character keys into portrait numbers. The draw handlers ask parents_ for the fighters each time
 * and cope with either being absent.
 */
#include "match/control_controller.h"

#include <algorithm>

#include "core/globals.h"
#include "engine/keys.h"
#include "engine/num.h"
#include "engine/world.h"
#include "match/hud_bars.h"

namespace game {

// The position in this table is also the position in spr_.keys, which on_create fills and
// on_draw_gui reads. The last value marks keys shown only while fighting is possible; pause has it
// false and so stays available.
const std::array<TouchKey, 7>& ControlController::touch_keys() {
    static const std::array<TouchKey, 7> keys = {{
        {"spr_pause", eng::kKeyBack, false},
        {"spr_left", eng::kKeyLeft, true},
        {"spr_right", eng::kKeyRight, true},
        {"spr_up", eng::kKeyUp, true},
        {"spr_down", eng::kKeyDown, true},
        {"spr_a", eng::kKeyZ, true},
        {"spr_b", eng::kKeyX, true},
    }};
    return keys;
}

// Gives the left and top edges of a key's touch area in layout units, measured from the middle of
// the height for all but pause. The arrows lie 140 units around (190, H / 2 - 70): left at 50,
// right at 330, up at H / 2 - 210, down at H / 2 + 70.
ControlController::Point ControlController::key_position(int code) const {
    const double W = display_aspect_w, H = display_aspect_h;
    switch (code) {
        case eng::kKeyBack: return {W / 2 - 45, 35};
        case eng::kKeyLeft: return {50, H / 2 - 70};
        case eng::kKeyRight: return {330, H / 2 - 70};
        case eng::kKeyUp: return {190, H / 2 - 210};
        case eng::kKeyDown: return {190, H / 2 + 70};
        case eng::kKeyZ: return {W - 200, H / 2 - 70};
        case eng::kKeyX: return {190, H / 2 - 70};
        default: return {0, 0};
    }
}

void ControlController::on_create() {
    eng::World& w = world();
    parents_ = FighterParents::find(w);
    const eng::Assets& a = w.assets();
    spr_.player_health_full = a.sprite("spr_player_health_full");
    spr_.player_health_damage = a.sprite("spr_player_health_damage");
    spr_.player_chakra_full = a.sprite("spr_player_chakra_full");
    spr_.player_chakra_damage = a.sprite("spr_player_chakra_damage");
    spr_.enemy_health_full = a.sprite("spr_enemy_health_full");
    spr_.enemy_health_damage = a.sprite("spr_enemy_health_damage");
    spr_.enemy_chakra_full = a.sprite("spr_enemy_chakra_full");
    spr_.enemy_chakra_damage = a.sprite("spr_enemy_chakra_damage");
    spr_.player_health_hud = a.sprite("spr_player_health_hud");
    spr_.player_chakra_hud = a.sprite("spr_player_chakra_hud");
    spr_.enemy_health_hud = a.sprite("spr_enemy_health_hud");
    spr_.enemy_chakra_hud = a.sprite("spr_enemy_chakra_hud");
    spr_.player_number = a.sprite("spr_player_number");
    spr_.enemy_number = a.sprite("spr_enemy_number");
    for (size_t i = 0; i < touch_keys().size(); ++i) spr_.keys[i] = a.sprite(touch_keys()[i].sprite);

    // Portrait 0 shows until on_step finds a side's key in portrait_order_.
    player_number = 0;
    enemy_number = 0;
    // The layout is as wide as the display globals say and as high as the physical
    // display's aspect ratio makes it (the display height on phones).
    display_aspect_w = G().display_w;
    // A layout 800 wide on a 1600 by 900 display becomes 800 / (1600 / 900) = 450 high. The cast
    // keeps the fraction of the ratio, and a display size of zero falls back to the global height
    // instead of dividing by it.
    display_aspect_h = w.display_h() > 0 && w.display_w() > 0
                           ? display_aspect_w / (static_cast<double>(w.display_w()) / w.display_h())
                           : G().display_h;
}

// Returns the key's place in portrait_order_, or -1 when it is not there, which on_step takes as
// "keep the old portrait".
int ControlController::portrait_of(const std::string& key) const {
    auto it = std::find(portrait_order_.begin(), portrait_order_.end(), key);
    return it == portrait_order_.end() ? -1 : static_cast<int>(it - portrait_order_.begin());
}

void ControlController::on_step() {
    // A key outside the roster leaves the portrait as it was.
    if (const int i = portrait_of(G().player_character); i >= 0) player_number = i;
    if (const int i = portrait_of(G().enemy_character); i >= 0) enemy_number = i;
}

// Everything is placed from the view's current corner, so the display travels with the camera.
// With the view off, the room's origin and width stand in. The right edge uses the current view
// width, which Camera varies during a shake, so the enemy side follows that edge.
void ControlController::on_draw() {
    eng::World& w = world();
    const eng::View& v = w.view();
    const double vx = v.enabled ? v.x : 0, vy = v.enabled ? v.y : 0;
    const double vw = v.enabled ? v.w : w.room_width();
    draw_player_side(parents_.player_of(w), vx, vy);
    draw_enemy_side(parents_.enemy_of(w), vy, vx + vw);
}

// The player's side, from the view's left edge: its portrait, and past it the bars.
void ControlController::draw_player_side(const Fighter* f, double vx, double vy) {
    // Without a fighter the frames and portrait are still drawn and only the bars are left out.
    eng::Draw& d = world().draw();
    const double P = d.sprite_width(spr_.player_number);
    if (f) {
        // The damage bar goes first so that the full bar, drawn from the same point and against
        // the same maximum, lies on top of it. The frame follows and covers both.
        player_draw_health(*this, vx + P + 12.1, vy + 20, spr_.player_health_damage, f->hp_damage, f->max_hp);
        player_draw_health(*this, vx + P + 12.1, vy + 20, spr_.player_health_full, f->hp, f->max_hp);
    }
    d.sprite(spr_.player_health_hud, 0, vx + P, vy + 15, kHudScale, kHudScale);
    d.sprite(spr_.player_number, player_number, vx + 5, vy + 10);
    if (f) {
        // Same layering as the health bars, but drawn after the portrait.
        player_draw_health(*this, vx + P + 21.5, vy + 32.7, spr_.player_chakra_damage, f->cha_damage, f->max_cha);
        player_draw_health(*this, vx + P + 21.5, vy + 32.7, spr_.player_chakra_full, f->cha, f->max_cha);
    }
    d.sprite(spr_.player_chakra_hud, 0, vx + P + 15.2, vy + 31, kHudScale, kHudScale);
}

// The computer's side, placed from the view's right edge by the sprites' unscaled widths,
// although its bars and frames are drawn at kHudScale.
void ControlController::draw_enemy_side(const Fighter* f, double vy, double R) {
    // R is the right edge, and each x is R less a sprite width and a margin: a health frame 100
    // wide with R at 800 starts at 690.
    eng::Draw& d = world().draw();
    auto w = [&d](eng::SpriteId s) { return static_cast<double>(d.sprite_width(s)); };
    if (f) {
        // Each bar subtracts the width of its own sprite, so the damage and full bars start at the
        // same x only while those two sprites are equally wide.
        enemy_draw_health(*this, R - (w(spr_.enemy_health_damage) + 29.9), vy + 20, spr_.enemy_health_damage,
                          f->hp_damage, f->max_hp);
        enemy_draw_health(*this, R - (w(spr_.enemy_health_full) + 29.9), vy + 20, spr_.enemy_health_full, f->hp,
                          f->max_hp);
    }
    d.sprite(spr_.enemy_health_hud, 0, R - (w(spr_.enemy_health_hud) + 10), vy + 15, kHudScale, kHudScale);
    d.sprite(spr_.enemy_number, enemy_number, R - (w(spr_.enemy_number) + 5), vy + 10);
    if (f) {
        enemy_draw_health(*this, R - (w(spr_.enemy_chakra_damage) + 39), vy + 32.7, spr_.enemy_chakra_damage,
                          f->cha_damage, f->max_cha);
        enemy_draw_health(*this, R - (w(spr_.enemy_chakra_full) + 39), vy + 32.7, spr_.enemy_chakra_full, f->cha,
                          f->max_cha);
    }
    d.sprite(spr_.enemy_chakra_hud, 0, R - (w(spr_.enemy_chakra_hud) + 29), vy + 31, kHudScale, kHudScale);
}

// A special by either fighter hides the fight keys for both. An absent fighter counts as having no
// special, so the global start flag then decides together with the other fighter.
bool ControlController::fight_keys_shown() const {
    const eng::World& w = world();
    const Fighter* p = parents_.player_of(w);
    const Fighter* e = parents_.enemy_of(w);
    const bool special = (p && eng::eq(p->special_true, 1)) || (e && eng::eq(e->special_true, 1));
    return !special && eng::eq(G().start, 1);
}

void ControlController::on_draw_gui() {
    eng::World& w = world();
    // Other platforms leave here, before any virtual key is registered.
    if (w.platform() != eng::PlatformType::android && w.platform() != eng::PlatformType::ios) return;
    const bool fight = fight_keys_shown();
    eng::Draw& d = w.draw();
    for (size_t i = 0; i < touch_keys().size(); ++i) {
        const TouchKey& k = touch_keys()[i];
        // Skipping a key drops its touch area along with its picture, so a hidden key adds nothing
        // to press.
        if (k.fight_key && !fight) continue;
        const eng::SpriteId s = spr_.keys[i];
        const Point at = key_position(k.code);
        d.sprite(s, 0, at.x, at.y, kKeyScale, kKeyScale);
        // The area uses the same corner and scale as the picture: a sprite 60 wide at x 50 reaches
        // to 50 + 60 * kKeyScale. Changing one without the other would part the touch area from
        // what is drawn.
        w.input().add_virtual_key({at.x, at.y, at.x + d.sprite_width(s) * kKeyScale,
                                   at.y + d.sprite_height(s) * kKeyScale, k.code});
    }
}

}  // namespace game
