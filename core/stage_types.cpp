// The stage room's solids and the two HUD-drop timer objects.
#include "core/fighter.h"
#include "core/timers.h"
#include "engine/world.h"

namespace game {

namespace {

// One per side in every stage room: kHudDropDelay steps after a loss its timers let the side's
// delayed bars start falling (core/timers.h).
class HudDrop : public eng::Instance {
public:
    explicit HudDrop(Side s) : side_(s) {}
    void on_timer(int index) override {
        eng::World& w = world();
        auto* f = static_cast<Fighter*>(w.first(w.type(side_names(side_).parent)));
        if (!f) return;
        if (index == kHealthDropTimer) f->dropHealth = 1;
        if (index == kChakraDropTimer) f->dropChakra = 1;
    }

private:
    Side side_;
};

}  // namespace

void install_stage_types(eng::World& w) {
    auto plain = [] { return std::make_unique<eng::Instance>(); };
    // Floors (and any ceiling) and side walls: no behaviour of their own.
    w.define({.name = "block_pa", .sprite = "spr_block_pa", .depth = 10, .make = plain});
    w.define({.name = "wall", .sprite = "spr_wall", .depth = 10, .make = plain});
    for (Side s : {Side::player, Side::enemy})
        w.define({.name = side_names(s).hud_drop,
                  .visible = false,
                  .make = [s] { return std::make_unique<HudDrop>(s); }});
}

}  // namespace game
