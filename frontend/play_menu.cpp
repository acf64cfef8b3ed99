// The play menu: fight, training or back. The choice of mode stays in `training` for every
// match until the next choice here.
#include "core/globals.h"
#include "engine/world.h"
#include "frontend/menu_globals.h"
#include "frontend/screens.h"
#include "frontend/touch_list.h"

namespace game::frontend {

namespace {

const ListSpec kPlayMenu{
    .axis = Axis::y,
    .values = [](ListController&) {
        auto& m = M();
        return ListValues{&m.click, &m.time, &m.size, &m.current, &m.items};
    },
    .setup =
        [](ListController&) {
            auto& m = M();
            // M() still holds the last screen's values, so the list state is set afresh; current =
            // 0 opens the menu with the fight item at the centre.
            m.click = kTouchIdle, m.time = kHoldSteps, m.visible_distance = 120, m.size = 70, m.current = 0;
            // Has to be set before the buttons are created, since play_menu_button_create takes
            // its count from M().items.
            m.items = frames_of("spr_play_menu_button");
            play_menu_button_create();
        },
    .draw =
        [](ListController&) {
            auto& w = eng::world();
            picture("spr_menu", 1, w.room_width() / 2, w.room_height() / 2, 1.5);
            picture("spr_logo", 0, w.room_width() / 2, w.room_height() / 8);
        },
    .back_key = [] { go_to("rm_main_menu"); },
};

const ButtonSpec kPlayMenuButton{
    .kind = ButtonKind::menu_item,
    .position = [] { return M().current; },
    .fade = [] { return M().visible_distance; },
    .click = [] { return M().click; },
    .time = [] { return M().time; },
    .act =
        [](ListButton& b) {
            // The number of buttons comes from the sprite's frames, not from this switch: a fourth
            // frame would add a button that does nothing until it gets a case.
            switch (b.index) {
                // The room changes only at the end of the step, so the mode is already stored when
                // character select is built. Going back with item 2 leaves training as it was.
                case 0: G().training = 0, go_to("rm_character_select"); break;
                case 1: G().training = 1, go_to("rm_character_select"); break;
                case 2: go_to("rm_main_menu"); break;
                default: break;
            }
        },
};

}  // namespace

void play_menu_button_create() {
    auto& w = eng::world();
    create_buttons("play_menu_button", static_cast<int>(M().items), w.room_width() / 2, w.room_height() - 280);
}

void install_play_menu(eng::World& w) {
    w.define({.name = "play_menu_controller", .depth = 100, .make = [] { return std::make_unique<ListController>(kPlayMenu); }});
    w.define({.name = "play_menu_button",
              .sprite = "spr_play_menu_button",
              .make = [] { return std::make_unique<ListButton>(kPlayMenuButton); }});
}

}  // namespace game::frontend
