// The main menu: play and exit (play only on iOS), a random character picture, the credits
// link and the rights notice.
#include "frontend/main_menu.h"

#include "engine/colors.h"
#include "engine/world.h"
#include "frontend/menu_globals.h"
#include "frontend/screens.h"
#include "frontend/touch_list.h"

namespace game::frontend {

namespace {

ListValues menu_values(ListController&) {
    auto& m = M();
    return {&m.click, &m.time, &m.size, &m.current, &m.items};
}

const ListSpec kMainMenu{
    .axis = Axis::y,
    .values = menu_values,
    .setup =
        [](ListController&) {
            auto& m = M();
            m.click = kTouchIdle, m.time = kHoldSteps, m.visible_distance = 120, m.size = 70, m.current = 0;
            // There is no exit item on iOS.
            m.items = eng::world().platform() == eng::PlatformType::ios ? 1 : frames_of("spr_main_menu_button");
            main_menu_button_create();
            show_ad_if_ready();
        },
    .draw =
        [](ListController&) {
            auto& w = eng::world();
            picture("spr_menu", 0, w.room_width() / 2, w.room_height() / 2, 1.5);
            picture("spr_logo", 0, w.room_width() / 2, w.room_height() / 8);
        },
};

const ButtonSpec kMainMenuButton{
    .kind = ButtonKind::menu_item,
    .position = [] { return M().current; },
    .fade = [] { return M().visible_distance; },
    .click = [] { return M().click; },
    .time = [] { return M().time; },
    .act =
        [](ListButton& b) {
            if (b.index == 0) go_to("rm_play_menu");
            if (b.index == 1) eng::world().end_game();
        },
};

// Opens the credits at the end of the step of the press: no tap, no centring, no delay.
class CreditsLink : public eng::Instance {
public:
    void on_create() override { frame_speed = 0; }
    void on_press() override { go_to("rm_credits"); }
};

}  // namespace

void main_menu_button_create() {
    auto& w = eng::world();
    create_buttons("main_menu_button", static_cast<int>(M().items), w.room_width() / 2, w.room_height() - 280);
}

const std::string& RightsNotice::wording() {
    // Kept shorter than room_width + 200 px, so that one slot has given away its last
    // character before the other reaches the left edge and the line runs as one.
    static const std::string text =
        "All rights and trademarks of this game (c) 2026 the Studio team. "
        "Made with free resources for non-commercial use.";
    return text;
}

void RightsNotice::on_create() {
    auto& w = world();
    w.draw().set_halign(eng::HAlign::left);  // for every text drawn after it in this room
    text[0] = wording();
    text[1].clear();
    text_x[0] = (w.room_width() + 200) / 7;
    text_x[1] = w.room_width() + 200;
    text_y = w.room_height() - 30;
}

void RightsNotice::on_draw() {
    auto& w = world();
    for (int s = 0; s < 2; ++s) {
        if (text[s].empty()) continue;
        draw_text_ol(text_x[s], text_y, text[s], eng::kWhite, eng::kGrey);
        if (text_x[s] < 0) {
            // Its first character moves to the end of the other slot; the rest keeps its
            // place on screen and goes on moving.
            const std::string head = text[s].substr(0, 1);
            text[s].erase(0, 1);
            text[1 - s] += head;
            text_x[s] += w.draw().text_width(head) - text_speed;
            if (text[s].empty()) text_x[s] = w.room_width() + 200;
        } else {
            text_x[s] -= text_speed;
        }
    }
}

void MenuCharacterPicture::on_create() {
    auto& r = world().random();
    r.reseed_from_entropy();
    randomcha = r.whole(8);
}

void MenuCharacterPicture::on_draw() {
    auto& w = world();
    w.draw().sprite(w.assets().sprite("spr_menu_characters_left"), randomcha, w.room_width() / 2, w.room_height() / 2,
                    xscale, yscale, angle, blend, alpha);
}

void install_main_menu(eng::World& w) {
    w.define({.name = "main_menu_controller", .depth = 100, .make = [] { return std::make_unique<ListController>(kMainMenu); }});
    w.define({.name = "main_menu_button",
              .sprite = "spr_main_menu_button",
              .make = [] { return std::make_unique<ListButton>(kMainMenuButton); }});
    w.define({.name = "menu_characters_left", .depth = 50, .make = [] { return std::make_unique<MenuCharacterPicture>(); }});
    w.define({.name = "main_menu_copyrights_button",
              .sprite = "spr_main_menu_copyrights_button",
              .depth = -10,
              .make = [] { return std::make_unique<CreditsLink>(); }});
    w.define({.name = "main_menu_copyrights", .depth = -10, .make = [] { return std::make_unique<RightsNotice>(); }});
}

}  // namespace game::frontend
