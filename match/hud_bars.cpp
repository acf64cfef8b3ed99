#include "match/hud_bars.h"

#include "engine/num.h"
#include "engine/world.h"

namespace game {

namespace {
// Width in sprite pixels of the filled part: the value, clamped to 0..max, as a share of the bar.
double filled_width(double sprite_w, double value, double max) {
    if (!(max > 0)) return 0;  // a bar with no maximum shows empty
    return sprite_w * eng::clamp(value, 0, max) / max;
}

void draw_empty(const eng::Instance& self, double x, double y, eng::SpriteId bar) {
    self.world().draw().sprite(bar, 1, x, y, kHudScale, kHudScale, self.angle, self.blend, self.alpha);
}
}  // namespace

void player_draw_health(const eng::Instance& self, double x, double y, eng::SpriteId bar, double value, double max) {
    eng::Draw& d = self.world().draw();
    draw_empty(self, x, y, bar);
    const double part = filled_width(d.sprite_width(bar), value, max);
    d.sprite_part(bar, 0, 0, 0, part, d.sprite_height(bar), x, y, kHudScale, kHudScale, self.blend, self.alpha);
}

void enemy_draw_health(const eng::Instance& self, double x, double y, eng::SpriteId bar, double value, double max) {
    eng::Draw& d = self.world().draw();
    draw_empty(self, x, y, bar);
    const double sw = d.sprite_width(bar);
    const double part = filled_width(sw, value, max);
    const double left = sw - part;
    d.sprite_part(bar, 0, left, 0, part, d.sprite_height(bar), x + left * kHudScale, y, kHudScale, kHudScale,
                  self.blend, self.alpha);
}

}  // namespace game
