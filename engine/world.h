#pragma once
// The world: object types, rooms, the live instances and the fixed step that drives them.
//
// One World runs the game. Types are registered by name with an optional parent; tests
// for existence, type-wide writes, bounding-box distances and collision events through a
// parent include its children. Each step runs, in order: Begin Step, timers, key presses,
// touch presses and releases, asynchronous answers, Step, built-in motion and frame
// counters, collision events, outside-room events, End Step, the view update, Draw, Draw
// GUI, then a pending room change, restart or game end.
//
// Instances live in creation order. An instance created during a pass does not receive
// that pass but takes part in every later pass of the step (so one created in Step joins
// that step's collision pass and first steps in the next step). A destroyed instance gets
// no later events; the memory is kept until the end of the step, so a pointer obtained in
// a step stays usable until that step ends. Keep instance ids, not pointers, across steps.
//
// An instance deactivated in the middle of a step (after the step's Begin Step and timers
// ran for it) is frozen there: once reactivated, its next step finishes the frozen one, from
// the key presses on, so that no timer of it counts twice for one step of its own.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/ads.h"
#include "engine/assets.h"
#include "engine/display.h"
#include "engine/draw.h"
#include "engine/input.h"
#include "engine/instance.h"
#include "engine/random.h"
#include "engine/sound.h"

namespace eng {

using RoomId = int;

struct TypeDef {
    std::string name;
    std::string parent;                   // "" for none
    std::string sprite;                   // default sprite, "" for none
    std::string mask;                     // default collision box source, "" = the sprite
    double depth = 0;                     // default depth
    bool persistent = false;              // carried across room changes
    bool visible = true;
    bool never_deactivated = false;       // survives "deactivate all"
    std::vector<std::string> collisions;  // types (with children) that raise collision events
    std::function<std::unique_ptr<Instance>()> make;  // "" parent types may leave this empty
};

struct ViewDef {
    bool enabled = false;
    double x = 0, y = 0, w = 0, h = 0;
    double port_w = 0, port_h = 0;
    double hborder = 0, vborder = 0;
    std::string follow;  // type followed, "" = none
};

struct RoomInstanceDef {
    std::string type;
    double x = 0, y = 0, xscale = 1, yscale = 1;
};

struct RoomDef {
    std::string name;
    double width = 640, height = 480;
    bool persistent = false;
    int background = 0;    // colour
    std::string backdrop;  // sprite painted behind every instance, "" for none
    ViewDef view;
    std::vector<RoomInstanceDef> instances;
};

// The live view 0.
struct View {
    bool enabled = false;
    double x = 0, y = 0, w = 0, h = 0;
    double port_w = 0, port_h = 0;
    double hborder = 0, vborder = 0;
    TypeId follow = kNone;
};

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world the game code talks to (the last one constructed and still alive).
    static World& current();

    // --- services
    Assets& assets() { return assets_; }
    const Assets& assets() const { return assets_; }
    SoundTimeline& sound() { return sound_; }
    Input& input() { return input_; }
    Random& random() { return random_; }
    Ads& ads() { return ads_; }
    Draw& draw() { return draw_; }

    // --- types
    TypeId define(TypeDef def);
    TypeId find_type(const std::string& name) const;  // kNone when unknown
    TypeId type(const std::string& name) const;       // throws std::runtime_error when unknown
    const TypeDef& type_def(TypeId t) const { return types_[t].def; }
    bool is_a(TypeId t, TypeId ancestor) const;
    int type_count() const { return static_cast<int>(types_.size()); }

    // --- rooms
    // Reads a room file: "room NAME W H [persistent]", then "view ...", "inst TYPE X Y [XS YS]",
    // "background COLOUR" and "backdrop SPRITE" lines. Returns "" or "FILE:LINE: problem".
    std::string load_rooms(const std::string& path);
    std::string parse_rooms(const std::string& text, const std::string& file);
    RoomId add_room(RoomDef def);
    RoomId find_room(const std::string& name) const;  // kNone when unknown
    RoomId room(const std::string& name) const;       // throws when unknown
    const RoomDef& room_def(RoomId r) const { return rooms_[r].def; }
    int room_count() const { return static_cast<int>(rooms_.size()); }
    // Code that runs after a room's instances are created on a fresh entry.
    void set_room_code(const std::string& room, std::function<void()> code);

    // Enters a room at once (for start-up); later changes go through goto_room.
    void start_in(RoomId r);
    void goto_room(RoomId r) { pending_room_ = r, pending_restart_ = false; }
    void restart_room() { pending_restart_ = true, pending_room_ = kNone; }
    RoomId current_room() const { return room_; }
    const std::string& room_name() const;
    double room_width() const;
    double room_height() const;
    // Draws frame 0 of the room's backdrop sprite in room pixels, before every instance: only
    // the part under view 0 (the whole room without a view). Nothing when the room has none.
    void draw_backdrop();
    void set_room_persistent(RoomId r, bool on) { rooms_[r].persistent = on; }
    bool room_persistent(RoomId r) const { return rooms_[r].persistent; }
    void end_game() { ended_ = true; }
    bool ended() const { return ended_; }

    // --- instances
    Instance* create(TypeId t, double x, double y);
    Instance* create(const std::string& type_name, double x, double y) { return create(type(type_name), x, y); }
    void destroy(Instance* inst);
    void destroy_all(TypeId t);
    bool exists(TypeId t) const { return first(t) != nullptr; }
    Instance* first(TypeId t) const;
    // Every live, active instance of t (children included) in instance order; instances
    // created while it runs are not visited.
    template <typename F>
    void each(TypeId t, F&& f) {
        if (t < 0) return;
        auto& list = by_type_[t];
        const size_t n = list.size();
        for (size_t i = 0; i < n; ++i) {
            Instance* p = list[i];
            if (p->alive_ && p->active_) f(*p);
        }
    }
    // Gap between the boxes of `self` and the nearest instance of t other than self: 0 when
    // touching or overlapping, kFar when there is none or a box is missing.
    double distance(const Instance& self, TypeId t) const;
    // The same gap for the box that `self` sweeps on its way to (px, py): the box spanning
    // its boxes here and there, so that a step which would carry it past an instance reads
    // the gap at the passing (0 where the two are level).
    double distance_swept(const Instance& self, double px, double py, TypeId t) const;
    // Would `self`, moved to (px, py), overlap an instance of t other than itself?
    bool meeting(const Instance& self, double px, double py, TypeId t) const;
    // Deactivates every instance but `keep` and types that are never deactivated.
    void deactivate_all(const Instance* keep);
    void reactivate_all();
    // Live instances of the room, in order (inactive ones included).
    const std::vector<std::unique_ptr<Instance>>& instances() const { return instances_; }

    // --- view 0 and display
    View& view() { return view_; }
    void set_display(int w, int h) { display_w_ = w, display_h_ = h; }
    int display_w() const { return display_w_; }
    int display_h() const { return display_h_; }
    void set_window_size(int w, int h) { window_w_ = w, window_h_ = h; }
    int window_w() const { return window_w_; }
    int window_h() const { return window_h_; }
    PlatformType platform() const { return platform_; }
    void set_platform(PlatformType p) { platform_ = p, ads_.set_platform(p); }
    // Display pixels of a touch to room coordinates through view 0 (or the whole room).
    double room_x_of(double display_x) const;
    double room_y_of(double display_y) const;

    // --- the step
    void step();
    long steps() const { return steps_; }
    // Called after Draw GUI, before the pending room change (the runner's trace hook).
    std::function<void()> after_draw;

private:
    // Gap between `mine` and the box of the nearest instance of t other than self.
    double nearest_gap(const Instance& self, const Box& mine, TypeId t) const;
    struct TypeRec {
        TypeDef def;
        TypeId parent = kNone;
        std::vector<TypeId> ancestors;  // self first
        std::vector<TypeId> collisions; // resolved, own then inherited
        bool resolved = false;
    };
    struct RoomRec {
        RoomDef def;
        bool persistent = false;
        bool stored = false;
        std::vector<std::unique_ptr<Instance>> saved;
        View saved_view;
        std::function<void()> code;
    };

    void resolve_collisions();
    void index(Instance* inst);
    void rebuild_index();
    void compact();
    // Drops the room's instances (keeping them for a return when `keep`); carried ones stay.
    void leave_room(bool keep);
    void enter_room(RoomId r);
    void apply_view_def(const ViewDef& v);
    void update_view();
    void run_draw();
    template <typename F>
    void pass(F&& f) {
        const size_t n = instances_.size();
        for (size_t i = 0; i < n; ++i) {
            Instance* p = instances_[i].get();
            if (p->alive_ && p->active_) f(*p);
        }
    }

    Assets assets_;
    SoundTimeline sound_;
    Input input_;
    Random random_;
    Ads ads_;
    Draw draw_;

    std::vector<TypeRec> types_;
    std::unordered_map<std::string, TypeId> type_by_name_;
    bool collisions_dirty_ = true;
    std::vector<RoomRec> rooms_;
    std::unordered_map<std::string, RoomId> room_by_name_;

    std::vector<std::unique_ptr<Instance>> instances_;
    std::vector<std::vector<Instance*>> by_type_;
    std::vector<Instance*> draw_order_;  // reused each Draw
    bool has_dead_ = false;
    int next_id_ = 100000;

    RoomId room_ = kNone;
    SpriteId backdrop_ = kNone;  // the current room's backdrop sprite
    RoomId pending_room_ = kNone;
    bool pending_restart_ = false;
    bool ended_ = false;
    View view_;
    int display_w_ = kDisplayW, display_h_ = kDisplayH;
    int window_w_ = kDisplayW, window_h_ = kDisplayH;
    PlatformType platform_ = PlatformType::windows;
    long steps_ = 0;
    bool in_step_ = false;  // between the timers and the end of a step
    World* previous_ = nullptr;
};

// Shorthand for the current world.
inline World& world() { return World::current(); }

}  // namespace eng
