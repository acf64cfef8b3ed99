// Placeholder combat blocks: the hitbox types exist, the blocks do nothing yet.
#include "core/combat/hooks.h"

#include "engine/world.h"

namespace game {

void install_combat(eng::World& w) {
    auto plain = [] { return std::make_unique<eng::Instance>(); };
    for (const char* side : {"player", "enemy"})
        for (const char* kind : {"_hitbox", "_fall_hitbox", "_special_hitbox"})
            w.define({.name = std::string(side) + kind, .sprite = "spr_hitbox", .visible = false, .make = plain});
}

void attack_block(Fighter&) {}
void combo_block(Fighter&) {}
void special_blocks(Fighter&) {}
void special_key(Fighter&) {}
void special_timer(Fighter&, int) {}
void hurt_by(Fighter&, eng::Instance&) {}

}  // namespace game
