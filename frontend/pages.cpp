// The move list (during a paused match) and the credits (from the main menu): outlined text
// pages with a back button in the reduced list form.
#include "frontend/pages.h"

#include <array>
#include <stdexcept>

#include "core/character.h"
#include "core/globals.h"
#include "engine/colors.h"
#include "engine/world.h"
#include "frontend/menu_globals.h"
#include "frontend/screens.h"
#include "frontend/touch_list.h"

namespace game::frontend {

namespace {

// Key sequences for an opponent standing to the right, as every match starts.
const std::array<const char*, 4> kSequences = {"DOWN + LEFT + A ", "DOWN + RIGHT + A ", "DOWN + DOWN + RIGHT + A ",
                                               "DOWN + DOWN + LEFT + A "};

// Hands the list code pointers into the shared M() rather than copies, so the controller works on
// the same click and time values that the buttons read through their own lambdas.
ListValues menu_values(ListController&) {
    auto& m = M();
    return {&m.click, &m.time, &m.size, &m.current, &m.items};
}

// Prepares the shared values for a back-button list. The pitch and the fade distance are not set
// here, so they keep what the screen before left in M().
void back_button_values() {
    auto& m = M();
    m.click = kTouchIdle, m.time = kHoldSteps, m.current = 0;
    // The sprite's frame count decides how many back buttons the page gets.
    m.items = frames_of("spr_back_button");
}

const ListSpec kMoveListControl{
    .reduced = true,
    .values = menu_values,
    .setup =
        [](ListController&) {
            // The values come first because move_list_button_create reads M().items; in the other
            // order it would build buttons from the previous screen's count.
            back_button_values();
            move_list_button_create();
        },
    .draw =
        [](ListController&) {
            auto& w = eng::world();
            picture("spr_menu", 5, w.room_width() / 2, w.room_height() / 8);
        },
    .back_key = [] { go_to("rm_pause"); },  // the match stays paused
};

const ListSpec kCredits{
    .reduced = true,
    .values = menu_values,
    .setup =
        [](ListController&) {
            // Alignment belongs to the drawing state, not to a single text, so it is set once here
            // and the x passed in draw is the left edge of the lines.
            eng::world().draw().set_halign(eng::HAlign::left);
            back_button_values();
            credits_button_create();
        },
    .draw =
        [](ListController&) {
            auto& w = eng::world();
            const auto& lines = credits_lines();
            for (size_t i = 0; i < lines.size(); ++i) {
                if (lines[i].empty()) continue;
                // Lines stand 50 px apart, starting 100 px above the room's middle: i = 0 lies at
                // -100, i = 1 at -50 and i = 2 on the middle itself. A skipped empty line still
                // uses up its 50 px.
                draw_text_ol(w.room_width() / 2 - 200, w.room_height() / 2 - 100 + 50.0 * static_cast<double>(i), lines[i],
                             eng::kWhite, eng::kGrey);
            }
        },
    .back_key = [] { go_to("rm_main_menu"); },
};

// Both pages share this spec and differ only in act. Being a plain function pointer, act accepts
// only lambdas without captures, so it has to reach its state through globals or the button it is
// given.
ButtonSpec back_button(void (*act)(ListButton&)) {
    return ButtonSpec{
        .kind = ButtonKind::back,
        .click = [] { return M().click; },
        .time = [] { return M().time; },
        .act = act,
    };
}

// The move-list page: centred lines of the player's character.
class MoveListPage : public eng::Instance {
public:
    void on_create() override {
        world().draw().set_halign(eng::HAlign::center);  // for every text drawn after it in this room
        show_ad_if_ready();
    }
    void on_draw() override {
        auto& w = world();
        // A game started in this room has no character chosen: the page stays empty.
        if (G().player_character.empty()) return;
        // Built anew on each draw, so the page follows the current player_character; a key that
        // names no character throws from here.
        const auto lines = move_list_lines(G().player_character);
        for (size_t i = 0; i < lines.size(); ++i)
            draw_text_ol(w.room_width() / 2, w.room_height() / 2 - 100 + 50.0 * static_cast<double>(i), lines[i],
                         eng::kWhite, eng::kGrey);
    }
};

}  // namespace

std::vector<std::string> move_list_lines(const std::string& key) {
    const Character* c = find_character(key);
    if (!c) throw std::invalid_argument("no character '" + key + "' for the move list");
    std::vector<std::string> lines;
    // The same s picks the name and the key sequence, so the values in move_list_order must stay
    // within 0 to 3. An order starting with 2 makes the first line special_names[2] followed by ":
    // DOWN + DOWN + RIGHT + A ".
    for (int s : c->move_list_order) lines.push_back(c->special_names[s] + ": " + kSequences[s]);
    return lines;
}

const std::vector<std::string>& credits_lines() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and drawing each frame copies no strings.
    static const std::vector<std::string> lines = {
        "Sprites by: the Studio team art desk, the Studio team animators.",
        "Sounds by: the Studio team sound desk.",
        "The Studio team. 2026.",
        "",
    };
    return lines;
}

void move_list_button_create() {
    auto& w = eng::world();
    create_buttons("move_list_button", static_cast<int>(M().items), w.room_width() / 2, w.room_height() - 280);
}
void credits_button_create() {
    auto& w = eng::world();
    create_buttons("credits_button", static_cast<int>(M().items), w.room_width() / 2, w.room_height() - 280);
}

void install_move_list(eng::World& w) {
    // Static because the make lambda captures nothing and runs after this function has returned,
    // whenever a button is created.
    static const ButtonSpec kBack = back_button([](ListButton&) { go_to("rm_pause"); });
    w.define({.name = "move_list_controller", .depth = 100, .make = [] { return std::make_unique<ListController>(kMoveListControl); }});
    w.define({.name = "move_list", .make = [] { return std::make_unique<MoveListPage>(); }});
    w.define({.name = "move_list_button", .sprite = "spr_back_button", .make = [] { return std::make_unique<ListButton>(kBack); }});
}

void install_credits(eng::World& w) {
    static const ButtonSpec kBack = back_button([](ListButton&) { go_to("rm_main_menu"); });
    w.define({.name = "credits_controller", .depth = 100, .make = [] { return std::make_unique<ListController>(kCredits); }});
    w.define({.name = "credits_button", .sprite = "spr_back_button", .make = [] { return std::make_unique<ListButton>(kBack); }});
}

}  // namespace game::frontend
