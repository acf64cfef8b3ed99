// Stage select: a horizontal carousel of the seven stages that starts at a random stage and
// glides to the nearest one; a tap on the centred picture enters that stage afresh.
#include <iostream>

#include "core/character.h"
#include "core/globals.h"
#include "engine/world.h"
#include "frontend/menu_globals.h"
#include "frontend/screens.h"
#include "frontend/touch_list.h"

namespace game::frontend {

namespace {

const char* const kStageRooms[] = {"rm_training_field", "rm_kavrel_hideout", "rm_verdalis", "rm_feskars_lair",
                                   "rm_gorlath",        "rm_rocks_day",      "rm_rocks_night"};

ListValues menu_values(ListController&) {
    auto& m = M();
    return {&m.click, &m.time, &m.size, &m.current, &m.items};
}

const ListSpec kCarousel{
    .axis = Axis::x,
    .values = menu_values,
    .setup =
        [](ListController&) {
            auto& m = M();
            m.click = kTouchIdle, m.time = kHoldSteps;
            m.visible_distance = 1100, m.size = kStageSpacing;
            m.current = eng::world().random().real(6);
            m.items = frames_of("spr_select_stage_button");
            select_stage_button_create();
        },
};

// Holds the back button, which answers to the carousel's touch state.
const ListSpec kBackButtonHolder{
    .reduced = true,
    .values = menu_values,
    // Presses belong to the carousel here.
    .listening = [] { return false; },
    .setup =
        [](ListController&) {
            auto& m = M();
            m.click = kTouchIdle, m.time = kHoldSteps;
            m.itemsm = frames_of("spr_back_button");
            select_stage_menu_button_create();
        },
    .draw =
        [](ListController&) {
            auto& w = eng::world();
            picture("spr_menu", 3, w.room_width() / 2, w.room_height() / 8);
        },
    .back_key = [] { go_to("rm_character_select"); },
};

// Enters the stage afresh. A side with no character (none is chosen when the game starts
// in this room) cannot fight: the game says so and goes back to character select instead.
void enter_stage(int index) {
    auto& w = eng::world();
    for (const auto& key : {G().player_character, G().enemy_character}) {
        if (!character_ready(w, key)) {
            std::cerr << "fighter: no character '" << key << "' to fight with; back to character select\n";
            go_to("rm_character_select");
            return;
        }
    }
    G().restart = 1;
    go_to(kStageRooms[index]);
}

const ButtonSpec kStageButton{
    .kind = ButtonKind::stage,
    .position = [] { return M().current; },
    .fade = [] { return M().visible_distance; },
    .click = [] { return M().click; },
    .time = [] { return M().time; },
    .act =
        [](ListButton& b) {
            if (b.index >= 0 && b.index < static_cast<int>(std::size(kStageRooms))) enter_stage(b.index);
        },
};

const ButtonSpec kBackButton{
    .kind = ButtonKind::back,
    .click = [] { return M().click; },
    .time = [] { return M().time; },
    .act = [](ListButton&) { go_to("rm_character_select"); },
};

}  // namespace

void select_stage_button_create() {
    auto& w = eng::world();
    create_buttons("select_stage_button", static_cast<int>(M().items), w.room_width() / 2, w.room_height() / 2);
}
void select_stage_menu_button_create() {
    auto& w = eng::world();
    create_buttons("select_stage_menu_button", static_cast<int>(M().itemsm), w.room_width() / 2, w.room_height() - 280);
}

void install_stage_select(eng::World& w) {
    w.define({.name = "select_stage_controller", .depth = 100, .make = [] { return std::make_unique<ListController>(kCarousel); }});
    w.define({.name = "select_stage_menu_controller",
              .depth = 100,
              .make = [] { return std::make_unique<ListController>(kBackButtonHolder); }});
    w.define({.name = "select_stage_button",
              .sprite = "spr_select_stage_button",
              .make = [] { return std::make_unique<ListButton>(kStageButton); }});
    w.define({.name = "select_stage_menu_button",
              .sprite = "spr_back_button",
              .make = [] { return std::make_unique<ListButton>(kBackButton); }});
}

}  // namespace game::frontend
