/*
 * Lets a test watch a world run and steer it from outside. TestWorld sets up the world and one
 * log; the types defined through probe_type produce probes that write "name:event" lines into that
 * log. A test usually defines types, starts a room, makes probes, sets their hooks, clears the
 * log, then steps the world and compares the lines.
 */
#pragma once
// A scriptable instance for engine tests: each event appends to a shared log and runs an
// optional hook.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/world.h"

namespace engine_test {

struct Log {
    std::vector<std::string> lines;
    void add(const std::string& s) { lines.push_back(s); }
};

class Probe : public eng::Instance {
public:
    // May stay null, in which case the probe runs its hooks but logs nothing.
    Log* log = nullptr;
    std::string tag;
    // An empty hook is skipped. The create event has already run when make returns, so a create
    // hook set on the returned probe comes too late.
    std::function<void(Probe&)> create, destroyed, step, end_step, draw, room_start;
    std::function<void(Probe&, int)> timer_hook;
    std::function<void(Probe&, eng::Instance&)> collide;

    // Called ahead of the hook in each event, so whatever the hook triggers is logged after the
    // event itself: a probe that destroys itself gives "a:step", then "a:destroy".
    void note(const std::string& ev) {
        if (log) log->add(tag + ":" + ev);
    }
    void on_create() override {
        note("create");
        if (create) create(*this);
    }
    void on_destroy() override {
        note("destroy");
        if (destroyed) destroyed(*this);
    }
    void on_begin_step() override { note("begin"); }
    void on_timer(int i) override {
        note("timer" + std::to_string(i));
        if (timer_hook) timer_hook(*this, i);
    }
    void on_key_press(int code) override { note("key" + std::to_string(code)); }
    void on_step() override {
        note("step");
        if (step) step(*this);
    }
    void on_collision(eng::Instance& other) override {
        note("collide");
        if (collide) collide(*this, other);
    }
    void on_outside_room() override { note("outside"); }
    void on_end_step() override {
        note("end");
        if (end_step) end_step(*this);
    }
    void on_draw() override {
        note("draw");
        if (draw) draw(*this);
    }
    void on_draw_gui() override { note("gui"); }
    void on_room_start() override {
        note("roomstart");
        if (room_start) room_start(*this);
    }
};

// A world with a 10 x 10 box sprite "spr_box" (origin at its centre) and two rooms.
struct TestWorld {
    eng::World w;
    Log log;
    eng::SpriteId box;
    TestWorld() {
        eng::Sprite s;
        s.name = "spr_box";
        s.frames = 4;
        s.width = 10, s.height = 10;
        // A probe at x 50 thus covers 45..55, the figures the geometry tests rely on.
        s.origin_x = 5, s.origin_y = 5;
        s.box_left = 0, s.box_top = 0, s.box_right = 10, s.box_bottom = 10;
        box = w.assets().add_sprite(s);
        w.assets().add_sound(eng::Sound{"snd_short", 3, "", {}});
        w.add_room({.name = "rm_a", .width = 200, .height = 100});
        w.add_room({.name = "rm_b", .width = 300, .height = 100});
    }
    // Defines a probe type whose instances log under their type name.
    eng::TypeId probe_type(const std::string& name, const std::string& parent = "", std::vector<std::string> coll = {},
                           bool persistent = false) {
        // Probes keep this address, so the TestWorld must stay where it is while they live.
        Log* l = &log;
        return w.define({.name = name,
                         .parent = parent,
                         .sprite = "spr_box",
                         .persistent = persistent,
                         .collisions = std::move(coll),
                         .make = [l, name] {
                             auto p = std::make_unique<Probe>();
                             p->log = l;
                             p->tag = name;
                             return p;
                         }});
    }
    Probe* make(const std::string& type, double x = 0, double y = 0) {
        // The cast is unchecked: use this only for types defined by probe_type, and create others
        // through the world directly.
        return static_cast<Probe*>(w.create(w.type(type), x, y));
    }
};

}  // namespace engine_test
