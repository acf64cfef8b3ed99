#include "app/trace.h"

#include <algorithm>
#include <map>
#include <vector>

#include "core/globals.h"
#include "engine/json.h"
#include "engine/world.h"
#include "match/menu_rooms.h"

namespace app {

namespace {

void write_fighter(eng::World& w, eng::JsonWriter& j, const char* side, const char* parent) {
    j.key(side);
    const eng::TypeId t = w.find_type(parent);
    const eng::Instance* f = t == eng::kNone ? nullptr : w.first(t);
    if (!f) {
        j.null();
        return;
    }
    j.begin_object();
    j.field("type", f->type_name());
    j.field("x", f->x);
    j.field("y", f->y);
    j.field("facing", f->xscale);
    j.field("depth", f->depth);
    j.field("alpha", f->alpha);
    f->write_fields(j);
    j.key("timers");
    j.begin_array();
    for (double v : f->timer) j.value(v);
    j.end_array();
    j.end_object();
}

// The types that are never listed as effects: the fighters' parents (their children are
// the fighters), the floor and wall solids, and the controllers and HUD timers of a stage.
constexpr const char* kNotEffects[] = {"player_pa", "enemy_pa", "block_pa", "wall", "screen_controller",
                                       "game_controller", "camera", "control_controller", "pause",
                                       "player_health_and_chakra", "enemy_health_and_chakra"};

// The instances a fight lays: in a stage room, every live instance that is none of the
// above, so clones, effect objects and hitboxes, in creation order. Hitboxes are listed
// because they live into the step after their making and show where a move strikes. A menu
// room holds only buttons, pictures and its controllers, so its list is empty.
void write_effects(eng::World& w, eng::JsonWriter& j) {
    j.key("effects");
    j.begin_array();
    if (!game::is_menu_room(w.room_name())) {
        std::vector<eng::TypeId> skip;
        for (const char* name : kNotEffects)
            if (const eng::TypeId t = w.find_type(name); t != eng::kNone) skip.push_back(t);
        for (const auto& p : w.instances()) {
            if (!p->alive() || std::any_of(skip.begin(), skip.end(), [&](eng::TypeId t) { return p->is(t); })) continue;
            j.begin_object();
            j.field("type", p->type_name());
            j.field("x", p->x);
            j.field("y", p->y);
            j.end_object();
        }
    }
    j.end_array();
}

}  // namespace

std::string trace_line(eng::World& w, long step) {
    const game::Globals& g = game::G();
    eng::JsonWriter j;
    j.begin_object();
    j.field("step", static_cast<double>(step));
    j.field("room", w.room_name());
    j.key("room_size");
    j.begin_array();
    j.value(w.room_width());
    j.value(w.room_height());
    j.end_array();

    j.key("globals");
    j.begin_object();
    j.field("training", g.training);
    j.field("player_character", g.player_character);
    j.field("enemy_character", g.enemy_character);
    j.field("start", g.start);
    j.field("color", g.color);
    j.field("special_color", g.special_color);
    j.field("special_alpha", g.special_alpha);
    j.field("restart", g.restart);
    j.field("factor", g.factor);
    j.field("display_w", g.display_w);
    j.field("display_h", g.display_h);
    j.end_object();

    write_fighter(w, j, "player", "player_pa");
    write_fighter(w, j, "enemy", "enemy_pa");

    const auto& v = w.view();
    j.key("view");
    j.begin_object();
    j.field("x", v.x);
    j.field("y", v.y);
    j.field("w", v.w);
    j.field("h", v.h);
    j.end_object();

    std::map<std::string, int> counts;
    for (const auto& p : w.instances())
        if (p->alive()) ++counts[p->type_name()];
    j.key("counts");
    j.begin_object();
    for (const auto& [name, n] : counts) j.field(name, n);
    j.end_object();
    write_effects(w, j);

    j.key("sounds");
    j.begin_array();
    for (auto id : w.sound().started()) j.value(w.assets().sound_at(id).name);
    j.end_array();
    j.key("stopped");
    j.begin_array();
    for (auto id : w.sound().stopped()) j.value(w.assets().sound_at(id).name);
    j.end_array();

    j.key("ads");
    j.begin_object();
    j.field("status", w.ads().interstitial_status());
    j.field("shows", w.ads().shows());
    j.end_object();
    j.end_object();
    return j.str();
}

}  // namespace app
