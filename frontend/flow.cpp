/*
 * Helpers the menu screens share for changing room, showing an interstitial and using sprites by
 * name.
 */
#include "engine/world.h"
#include "frontend/screens.h"

namespace game::frontend {

// Only queues the change, so the current step still finishes and a later call in it wins; an
// unknown name throws.
void go_to(const std::string& room) {
    auto& w = eng::world();
    w.goto_room(w.room(room));
}

void show_ad_if_ready() {
    auto& ads = eng::world().ads();
    if (ads.interstitial_status() == "Ready") ads.show_interstitial();
}

int frames_of(const std::string& sprite) {
    auto& w = eng::world();
    return w.draw().sprite_frames(w.assets().sprite(sprite));
}

void picture(const std::string& sprite, int frame, double x, double y, double scale) {
    auto& w = eng::world();
    w.draw().sprite(w.assets().sprite(sprite), frame, x, y, scale, scale);
}

}  // namespace game::frontend
