#pragma once
// The HUD of a stage room and, on phones, the on-screen touch keys.
//
// Draw lays both fighters' health and chakra bars, each over its delayed bar, with their
// frames and the two portraits (by place in the portrait order) over the stage, placed
// from the view's edges. Draw GUI, on Android and iOS only, draws the seven touch keys at
// kKeyScale times their sprite size and declares each as a virtual key for the frame in which it is drawn: the
// pause key always, the six fight keys only while the global `start` is 1 and neither
// fighter is in a special. A key that is not drawn does not exist, so a finger resting on
// it no longer holds its key code.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/instance.h"
#include "match/fighters.h"

namespace game {

// One on-screen key: its sprite, the key code it sends, and whether it is a fight key
// (hidden during specials and after the knock-out) or the pause key (always shown).
struct TouchKey {
    const char* sprite;
    int code;
    bool fight_key;
};

class ControlController : public eng::Instance {
public:
    // The portraits' frames are the keys' places in `portrait_order`.
    explicit ControlController(std::vector<std::string> portrait_order) : portrait_order_(std::move(portrait_order)) {}

    // --- fields
    double player_number = 0;     // frame of the player's portrait: its key's place in the order
    double enemy_number = 0;      // frame of the computer's portrait
    double display_aspect_w = 0;  // W: width of the touch-key layout (display px)
    double display_aspect_h = 0;  // H: height of the touch-key layout (display px)

    // Scale of the touch keys' sprites and touch rectangles.
    static constexpr double kKeyScale = 1.8;
    static const std::array<TouchKey, 7>& touch_keys();
    // Top-left corner of a touch key in the GUI layer.
    struct Point {
        double x, y;
    };
    Point key_position(int code) const;
    // True while the six fight keys show.
    bool fight_keys_shown() const;

    void on_create() override;
    void on_step() override;
    void on_draw() override;
    void on_draw_gui() override;

private:
    void draw_player_side(const Fighter* f, double vx, double vy);
    void draw_enemy_side(const Fighter* f, double vy, double right);
    // The key's place in the portrait order, -1 for a key outside it. The match owns this
    // lookup because it does not depend on the roster, whose order it is given.
    int portrait_of(const std::string& key) const;
    std::vector<std::string> portrait_order_;
    FighterParents parents_;
    struct Sprites {
        eng::SpriteId player_health_full, player_health_damage, player_chakra_full, player_chakra_damage;
        eng::SpriteId enemy_health_full, enemy_health_damage, enemy_chakra_full, enemy_chakra_damage;
        eng::SpriteId player_health_hud, player_chakra_hud, enemy_health_hud, enemy_chakra_hud;
        eng::SpriteId player_number, enemy_number;
        std::array<eng::SpriteId, 7> keys;
    } spr_{};
};

}  // namespace game
