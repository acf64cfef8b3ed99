/*
 * Moves the camera point to the fighters and shakes the view's size around the plain size that
 * on_create stores in the globals. on_step updates the shake amplitude before jitter_view uses it,
 * so a change shows in the same step.
 */
#include "match/camera.h"

#include "core/globals.h"
#include "engine/num.h"
#include "engine/world.h"
#include "match/settings.h"

namespace game {

void Camera::on_create() {
    eng::World& w = world();
    Globals& g = G();
    parents_ = FighterParents::find(w);
    eng::View& v = w.view();
    const double h = match_settings().stage_view_h;
    v.h = h;
    v.port_h = h;
    g.aspect_ratio = g.display_w / g.display_h;
    g.default_x = h * g.aspect_ratio;
    g.default_y = h;
    v.hborder = v.w / 2;
    v.vborder = h / 2;
}

void Camera::on_step() {
    const eng::World& w = world();
    const Fighter* player = parents_.player_of(w);
    const Fighter* enemy = parents_.enemy_of(w);
    follow_fighters(player, enemy);
    update_shake(asks_for_shake(player) || asks_for_shake(enemy));
    jitter_view();
}

// Until both fighters exist the camera stays where it stands.
void Camera::follow_fighters(const Fighter* player, const Fighter* enemy) {
    if (!player || !enemy) return;
    x = (player->x + enemy->x) / 2;
    y = player->y;
}

bool Camera::asks_for_shake(const Fighter* f) {
    return f && (eng::eq(f->chakra_charge, 1) || eng::eq(f->cam_shake, 1));
}

// With incr 2 and shake 5 the factor goes 0, 2, 4, 6 and then settles at 5; falling, it goes 3, 1,
// -1, 0. The step below zero does no harm, as jitter_view treats it as no shake.
void Camera::update_shake(bool shaking) {
    Globals& g = G();
    if (shaking)
        g.factor = eng::lt(g.factor, g.shake) ? g.factor + g.incr : g.shake;
    else
        g.factor = eng::gt(g.factor, 0) ? g.factor - g.incr : 0;
}

void Camera::jitter_view() {
    eng::World& w = world();
    const Globals& g = G();
    eng::View& v = w.view();
    if (eng::gt(g.factor, 0)) {
        // Width and height draw separate random numbers: factor 5 on a width of 800 gives 795 to
        // 805.
        v.w = g.default_x - g.factor + w.random().real(2 * g.factor);
        v.h = g.default_y - g.factor + w.random().real(2 * g.factor);
    } else {
        v.w = g.default_x;
        v.h = g.default_y;
    }
}

}  // namespace game
