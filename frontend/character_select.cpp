// Character select: the player's character from the left list, then the opponent's from the
// mirrored right list, each with a preview strip; then on to stage select.
//
// The player's list and strip share one position, so a drag moves them as one list while a
// fling, added by both controllers, goes twice as far and the snap quarters the distance.
// The opponent's list and strip keep two positions that are fed alike and stay equal.
#include "core/globals.h"
#include "engine/keys.h"
#include "engine/world.h"
#include "frontend/menu_globals.h"
#include "frontend/screens.h"
#include "frontend/touch_list.h"
#include "roster/roster.h"

namespace game::frontend {

namespace {

bool player_side_active() { return G().player_character.empty(); }
bool enemy_side_active() { return !G().player_character.empty() && G().enemy_character.empty(); }

ListValues player_values(ListController&) {
    auto& m = M();
    return {&m.click_p, &m.time_p, &m.size_p, &m.current_p, &m.items_p};
}

double enemy_list_position() {
    auto& w = eng::world();
    auto* c = static_cast<ListController*>(w.first(w.type("enemy_character_select_menu")));
    return c ? c->current : 0;
}

// The back key and back button: un-choose the player's character, or leave for the play menu;
// nothing once the opponent is chosen.
void back() {
    auto& g = G();
    if (!g.enemy_character.empty()) return;
    if (!g.player_character.empty()) {
        g.player_character.clear();
        M().current_p = 0;
    } else {
        go_to("rm_play_menu");
    }
}

const ListSpec kPlayerList{
    .values = player_values,
    .listening = player_side_active,
    .setup =
        [](ListController&) {
            auto& m = M();
            m.click_p = kTouchIdle, m.time_p = kHoldSteps, m.current_p = 0;
            m.size_p = kPortraitSpacing;
            m.visible_distance_p = 370;
            m.items_p = frames_of("spr_character_select_button");
            player_character_select_button_create();
        },
};

const ListSpec kPlayerStrip{
    .values = player_values,
    .listening = player_side_active,
    .setup =
        [](ListController&) {
            auto& m = M();
            m.click_p = kTouchIdle, m.time_p = kHoldSteps, m.current_p = 0;
            m.size_p = kPreviewSpacing;
            m.visible_distance_drowner_p = 100;
            m.items_p = frames_of("spr_menu_characters_right");
            player_character_select_drowner_button_create();
        },
};

const ListSpec kEnemyList{
    .values = [](ListController& c) {
        auto& m = M();
        return ListValues{&m.click_e, &m.time_e, &m.size_e, &c.current, &m.items_e};
    },
    .listening = enemy_side_active,
    .setup =
        [](ListController& c) {
            auto& m = M();
            m.click_e = kTouchIdle, m.time_e = kHoldSteps;
            c.current = 0;
            m.size_e = kPortraitSpacing;
            m.visible_distance_e = 370;
            m.items_e = frames_of("spr_character_select_button");
            enemy_character_select_button_create();
        },
};

const ListSpec kEnemyStrip{
    .values = [](ListController&) {
        auto& m = M();
        return ListValues{&m.click_e, &m.time_e, &m.size_e, &m.current_e, &m.items_e};
    },
    .listening = enemy_side_active,
    .setup =
        [](ListController&) {
            auto& m = M();
            m.click_e = kTouchIdle, m.time_e = kHoldSteps, m.current_e = 0;
            m.size_e = kPreviewSpacing;
            m.visible_distance_drowner_e = 100;
            m.items_e = frames_of("spr_menu_characters_right");
            enemy_character_select_drowner_button_create();
        },
};

const ListSpec kBackButtonList{
    .reduced = true,
    .values = [](ListController&) {
        auto& m = M();
        return ListValues{&m.click, &m.time, &m.size, &m.current, &m.items};
    },
    .setup =
        [](ListController&) {
            auto& m = M();
            m.click = kTouchIdle, m.time = kHoldSteps, m.current = 0;
            m.items = frames_of("spr_back_button");
            character_select_menu_button_create();
        },
    .draw =
        [](ListController&) {
            auto& w = eng::world();
            const double rw = w.room_width(), rh = w.room_height();
            picture("spr_menu", 2, rw / 2, rh / 8);
            picture("spr_versus", 0, rw / 2, rh / 2);
            picture("spr_player_tag", 0, rw / 8, rh / 8);
            picture("spr_player_tag", 1, rw - rw / 8, rh / 8);
        },
};

const ButtonSpec kPlayerPortrait{
    .kind = ButtonKind::portrait,
    .position = [] { return M().current_p; },
    .fade = [] { return M().visible_distance_p; },
    .click = [] { return M().click_p; },
    .time = [] { return M().time_p; },
    .act = [](ListButton& b) { G().player_character = roster_keys().at(b.index); },
};

const ButtonSpec kPlayerPreview{
    .kind = ButtonKind::preview,
    .position = [] { return M().current_p; },
    .fade = [] { return M().visible_distance_drowner_p; },
    .click = [] { return M().click_p; },
    .time = [] { return M().time_p; },
};

const ButtonSpec kEnemyPortrait{
    .kind = ButtonKind::portrait,
    .mirrored = true,
    .position = enemy_list_position,
    .fade = [] { return M().visible_distance_e; },
    .click = [] { return M().click_e; },
    .time = [] { return M().time_e; },
    .act =
        [](ListButton& b) {
            // A back made while this tap was pending has un-chosen the player's character.
            if (!G().player_character.empty()) G().enemy_character = roster_keys().at(b.index);
        },
};

const ButtonSpec kEnemyPreview{
    .kind = ButtonKind::preview,
    .mirrored = true,
    .position = [] { return M().current_e; },
    .fade = [] { return M().visible_distance_drowner_e; },
    .click = [] { return M().click_e; },
    .time = [] { return M().time_e; },
};

const ButtonSpec kBackButton{
    .kind = ButtonKind::back,
    .click = [] { return M().click; },
    .time = [] { return M().time; },
    .act = [](ListButton&) { back(); },
};

// The flow object: clears the choices on entry, leaves once the opponent is chosen.
class CharacterSelectFlow : public eng::Instance {
public:
    void on_create() override {
        G().player_character.clear();
        G().enemy_character.clear();
    }
    void on_step() override {
        if (!G().enemy_character.empty()) go_to("rm_select_stage");
    }
    void on_key_press(int code) override {
        if (code == eng::kKeyBack) back();
    }
};

// A portrait that brings its side's selection frame.
class PortraitButton : public ListButton {
public:
    PortraitButton(const ButtonSpec& spec, const char* frame_type, bool left) : ListButton(spec), frame_type_(frame_type), left_(left) {}
    void on_create() override {
        ListButton::on_create();
        auto& w = world();
        w.create(frame_type_, left_ ? 150 : w.room_width() - 150, w.room_height() / 2);
    }

private:
    const char* frame_type_;
    bool left_;
};

// The selection frame at a list's centre: shows sub-image 1 once its side has chosen.
class SelectionFrame : public eng::Instance {
public:
    explicit SelectionFrame(bool player) : player_(player) {}
    void on_create() override {
        frame_speed = 0;
        frame = 0;
        xscale = yscale = 0.75;
    }
    void on_step() override {
        const auto& key = player_ ? G().player_character : G().enemy_character;
        if (!key.empty()) frame = 1;
    }

private:
    bool player_;
};

// The back button also clears the choices when the room starts.
class CharacterBackButton : public ListButton {
public:
    CharacterBackButton() : ListButton(kBackButton) {}
    void on_room_start() override {
        G().player_character.clear();
        G().enemy_character.clear();
    }
};

}  // namespace

void player_character_select_button_create() {
    create_buttons("player_character_select_button", static_cast<int>(M().items_p), 150, eng::world().room_height() / 2);
}
void player_character_select_drowner_button_create() {
    auto& w = eng::world();
    create_buttons("player_character_select_drowner_button", static_cast<int>(M().items_p), w.room_width() / 2 - 300,
                   w.room_height() / 2);
}
void enemy_character_select_button_create() {
    auto& w = eng::world();
    create_buttons("enemy_character_select_button", static_cast<int>(M().items_e), w.room_width() - 150, w.room_height() / 2);
}
void enemy_character_select_drowner_button_create() {
    auto& w = eng::world();
    create_buttons("enemy_character_select_drowner_button", static_cast<int>(M().items_e), w.room_width() / 2 + 300,
                   w.room_height() / 2);
}
void character_select_menu_button_create() {
    auto& w = eng::world();
    create_buttons("character_select_menu_button", static_cast<int>(M().items), w.room_width() / 2, w.room_height() - 280);
}

// The list controllers draw nothing of their own and lie behind the buttons. The back
// button's controller draws the title, the versus mark and the PLAYER and CPU tags over the
// lists, so a portrait moving up passes under the tags instead of covering them.
constexpr double kListDepth = 100;
constexpr double kTitleDepth = -10;

void install_character_select(eng::World& w) {
    auto list = [&](const char* name, const ListSpec& spec, double depth = kListDepth) {
        w.define({.name = name, .depth = depth, .make = [&spec] { return std::make_unique<ListController>(spec); }});
    };
    w.define({.name = "character_select", .visible = false, .make = [] { return std::make_unique<CharacterSelectFlow>(); }});
    w.define({.name = "player_character_select",
              .sprite = "spr_character_select",
              .depth = -1,
              .make = [] { return std::make_unique<SelectionFrame>(true); }});
    w.define({.name = "enemy_character_select",
              .sprite = "spr_character_select",
              .depth = -1,
              .make = [] { return std::make_unique<SelectionFrame>(false); }});
    w.define({.name = "player_character_select_button",
              .sprite = "spr_character_select_button",
              .make = [] { return std::make_unique<PortraitButton>(kPlayerPortrait, "player_character_select", true); }});
    w.define({.name = "enemy_character_select_button",
              .sprite = "spr_character_select_button",
              .make = [] { return std::make_unique<PortraitButton>(kEnemyPortrait, "enemy_character_select", false); }});
    w.define({.name = "player_character_select_drowner_button",
              .sprite = "spr_menu_characters_right",
              .make = [] { return std::make_unique<ListButton>(kPlayerPreview); }});
    w.define({.name = "enemy_character_select_drowner_button",
              .sprite = "spr_menu_characters_right",
              .make = [] { return std::make_unique<ListButton>(kEnemyPreview); }});
    w.define({.name = "character_select_menu_button",
              .sprite = "spr_back_button",
              .make = [] { return std::make_unique<CharacterBackButton>(); }});
    list("player_character_select_menu", kPlayerList);
    list("player_character_select_drowner_menu", kPlayerStrip);
    list("enemy_character_select_menu", kEnemyList);
    list("enemy_character_select_drowner_menu", kEnemyStrip);
    list("character_select_menu_controller", kBackButtonList, kTitleDepth);
}

}  // namespace game::frontend
