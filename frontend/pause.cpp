// The pause mechanism and the pause menu (resume, restart, move list, main menu).
#include "frontend/pause.h"

#include "core/globals.h"
#include "engine/keys.h"
#include "engine/world.h"
#include "frontend/menu_globals.h"
#include "frontend/screens.h"
#include "frontend/touch_list.h"

namespace game::frontend {

namespace {

PauseController* controller() {
    auto& w = eng::world();
    return static_cast<PauseController*>(w.first(w.type("pause")));
}

bool in_pause_rooms(const std::string& room) { return room == "rm_pause" || room == "rm_move_list"; }

}  // namespace

void PauseController::on_create() {
    G().pause = 0;
    current = world().current_room();
    G().restart = 0;  // a stage built afresh has nothing to restart
}

void PauseController::on_room_start() {
    auto& w = world();
    const int here = w.current_room();
    if (here != current && !in_pause_rooms(w.room_name())) {
        // The match has been left: the next entry of its stage starts afresh, which is also
        // what a pending restart request asks for.
        w.set_room_persistent(current, false);
        G().pause = 0;
        G().restart = 0;
        destroy();
        return;
    }
    bool frozen = false;
    for (const auto& p : w.instances())
        if (p->alive() && !p->active()) frozen = true;
    w.reactivate_all();
    w.set_room_persistent(here, false);
    if (G().restart == 1) {
        G().restart = 0;
        // The restart item lets go of the frozen stage before the return, so the room is
        // already built afresh here; a room still found frozen is rebuilt at the step's end.
        if (frozen) w.restart_room();
    }
}

void PauseController::on_key_press(int code) {
    if (code != eng::kKeyBack) return;
    auto& w = world();
    if (w.room_name() == "rm_move_list") return;  // the move list's own back key answers there
    if (G().pause == 0) {
        if (w.current_room() != current) return;
        G().pause = 1;
        w.deactivate_all(this);
        w.sound().stop_all();
        w.set_room_persistent(w.current_room(), true);
        go_to("rm_pause");
    } else {
        resume();
    }
}

void PauseController::resume() {
    G().pause = 0;
    world().goto_room(current);
}

void PauseController::restart() {
    G().pause = 0;
    G().restart = 1;
    // Dropping the kept stage now makes the return build it afresh at once, so the frozen
    // match never runs another step.
    world().set_room_persistent(current, false);
    world().goto_room(current);
}

void PauseController::write_fields(eng::JsonWriter& j) const { j.field("current", current); }

namespace {

const ListSpec kPauseMenu{
    .axis = Axis::y,
    .values = [](ListController&) {
        auto& m = M();
        return ListValues{&m.click, &m.time, &m.size, &m.current, &m.items};
    },
    .setup =
        [](ListController& c) {
            auto& m = M();
            m.click = kTouchIdle, m.time = kHoldSteps, m.visible_distance = 120, m.size = 70, m.current = 0;
            m.items = frames_of("spr_pause_menu_button");
            c.previous = 0;
            pause_menu_button_create();
        },
    .draw =
        [](ListController&) {
            auto& w = eng::world();
            picture("spr_menu", 4, w.room_width() / 2, w.room_height() / 2, 1.5);
            picture("spr_logo", 0, w.room_width() / 2, w.room_height() / 8);
        },
};

const ButtonSpec kPauseMenuButton{
    .kind = ButtonKind::menu_item,
    .position = [] { return M().current; },
    .fade = [] { return M().visible_distance; },
    .click = [] { return M().click; },
    .time = [] { return M().time; },
    .act =
        [](ListButton& b) {
            PauseController* p = controller();
            switch (b.index) {
                case 0:
                    if (p) p->resume();
                    break;
                case 1:
                    if (p) p->restart();
                    break;
                case 2: go_to("rm_move_list"); break;
                case 3:
                    G().pause = 0;
                    G().restart = 1;
                    go_to("rm_main_menu");
                    break;
                default: break;
            }
        },
};

// A picture of the pause room.
class PausePicture : public eng::Instance {
public:
    void on_create() override { frame_speed = 0; }
};

}  // namespace

void pause_menu_button_create() {
    auto& w = eng::world();
    create_buttons("pause_menu_button", static_cast<int>(M().items), w.room_width() / 2, w.room_height() / 2);
}

void install_pause(eng::World& w) {
    w.define({.name = "pause",
              .persistent = true,
              .visible = false,
              .make = [] { return std::make_unique<PauseController>(); }});
    w.define({.name = "pause_menu_controller", .depth = 100, .make = [] { return std::make_unique<ListController>(kPauseMenu); }});
    w.define({.name = "pause_menu_button",
              .sprite = "spr_pause_menu_button",
              .make = [] { return std::make_unique<ListButton>(kPauseMenuButton); }});
    w.define({.name = "pause_characters",
              .sprite = "spr_pause_characters",
              .depth = 50,
              .make = [] { return std::make_unique<PausePicture>(); }});
}

}  // namespace game::frontend
