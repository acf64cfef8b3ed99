/*
 * Holds the object types, rooms and instances, and advances them one step at a time. instances_
 * owns the objects, while by_type_ holds plain pointers to them under their own type and each
 * ancestor, so lookups by a parent type also find its children. Destroying only marks an instance
 * dead; compact() frees it later and rebuilds the index, which lets loops in progress keep their
 * pointers. step() runs the events in a fixed order, draws, and only then carries out a requested
 * restart or room change.
 */
#include "engine/world.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/num.h"

namespace eng {

namespace {
World* g_current = nullptr;
}

World& World::current() {
    if (!g_current) throw std::runtime_error("no world is running");
    return *g_current;
}

// Worlds nest: each remembers the one that was current and its destructor puts that back, so they
// must be destroyed in the reverse order of their creation.
World::World() : sound_(assets_), draw_(assets_) {
    previous_ = g_current;
    g_current = this;
}

World::~World() {
    // Instances are dropped without Destroy events, as on leaving a room.
    instances_.clear();
    for (auto& r : rooms_) r.saved.clear();
    g_current = previous_;
}

// ---------------------------------------------------------------- types

TypeId World::define(TypeDef def) {
    if (def.name.empty()) throw std::runtime_error("a type needs a name");
    if (type_by_name_.count(def.name)) throw std::runtime_error("type defined twice: " + def.name);
    TypeRec rec;
    if (!def.parent.empty()) {
        rec.parent = type(def.parent);
    }
    const TypeId id = static_cast<TypeId>(types_.size());
    // The chain starts with the type itself and goes on through the parent's chain. If type 2 has
    // parent 1 and type 1 has parent 0, type 2 gets {2, 1, 0}, so is_a() needs no climbing.
    rec.ancestors.push_back(id);
    if (rec.parent != kNone)
        for (TypeId a : types_[rec.parent].ancestors) rec.ancestors.push_back(a);
    rec.def = std::move(def);
    type_by_name_[rec.def.name] = id;
    types_.push_back(std::move(rec));
    // Grows together with types_, so that one type id indexes both.
    by_type_.emplace_back();
    collisions_dirty_ = true;
    return id;
}

TypeId World::find_type(const std::string& name) const {
    auto it = type_by_name_.find(name);
    return it == type_by_name_.end() ? kNone : it->second;
}

TypeId World::type(const std::string& name) const {
    const TypeId t = find_type(name);
    if (t == kNone) throw std::runtime_error("unknown object type: " + name);
    return t;
}

bool World::is_a(TypeId t, TypeId ancestor) const {
    if (t < 0 || ancestor < 0) return false;
    for (TypeId a : types_[t].ancestors)
        if (a == ancestor) return true;
    return false;
}

// Gives each type its own collision targets and those of its ancestors, as ids. Throws if a name
// is still undefined.
void World::resolve_collisions() {
    for (auto& rec : types_) {
        rec.collisions.clear();
        for (TypeId a : rec.ancestors)
            for (const auto& name : types_[a].def.collisions) {
                const TypeId other = type(name);
                // A target named by both a type and its parent is kept once, or its handler would
                // run twice for the same pair.
                if (std::find(rec.collisions.begin(), rec.collisions.end(), other) == rec.collisions.end())
                    rec.collisions.push_back(other);
            }
    }
    collisions_dirty_ = false;
}

bool Instance::is(TypeId t) const { return world_->is_a(type, t); }
const std::string& Instance::type_name() const { return world_->type_def(type).name; }

// ---------------------------------------------------------------- rooms

RoomId World::add_room(RoomDef def) {
    if (room_by_name_.count(def.name)) throw std::runtime_error("room defined twice: " + def.name);
    const RoomId id = static_cast<RoomId>(rooms_.size());
    RoomRec rec;
    rec.persistent = def.persistent;
    rec.def = std::move(def);
    room_by_name_[rec.def.name] = id;
    rooms_.push_back(std::move(rec));
    return id;
}

RoomId World::find_room(const std::string& name) const {
    auto it = room_by_name_.find(name);
    return it == room_by_name_.end() ? kNone : it->second;
}

RoomId World::room(const std::string& name) const {
    const RoomId r = find_room(name);
    if (r == kNone) throw std::runtime_error("unknown room: " + name);
    return r;
}

void World::set_room_code(const std::string& name, std::function<void()> code) { rooms_[room(name)].code = std::move(code); }

const std::string& World::room_name() const {
    static const std::string none;
    return room_ == kNone ? none : rooms_[room_].def.name;
}
double World::room_width() const { return room_ == kNone ? 0 : rooms_[room_].def.width; }
double World::room_height() const { return room_ == kNone ? 0 : rooms_[room_].def.height; }

void World::apply_view_def(const ViewDef& v) {
    view_ = View{};
    view_.enabled = v.enabled;
    view_.x = v.x, view_.y = v.y, view_.w = v.w, view_.h = v.h;
    view_.port_w = v.port_w, view_.port_h = v.port_h;
    view_.hborder = v.hborder, view_.vborder = v.vborder;
    view_.follow = v.follow.empty() ? kNone : type(v.follow);
}

// Changes room at once, unlike pending_room_, which waits for the end of the step.
void World::start_in(RoomId r) {
    if (room_ != kNone) leave_room(rooms_[room_].persistent);
    enter_room(r);
}

// Splits the instances into those carried along and those that belong to the room, which are saved
// when `keep` is set and dropped otherwise. Dead ones are compacted away first so that they are
// neither carried nor saved.
void World::leave_room(bool keep) {
    compact();
    auto& rec = rooms_[room_];
    std::vector<std::unique_ptr<Instance>> carried, stay;
    // Moving the pointers out leaves empty ones in instances_, so nothing may walk that list until
    // it is replaced below.
    for (auto& p : instances_) (p->persistent ? carried : stay).push_back(std::move(p));
    if (keep) {
        rec.saved = std::move(stay);
        rec.saved_view = view_;
        // Tells a room saved with no instances left in it from one that was never saved.
        rec.stored = true;
    } else {
        rec.saved.clear();
        rec.stored = false;
    }
    // Instances dropped with a room get no Destroy event.
    stay.clear();
    instances_ = std::move(carried);
    rebuild_index();
}

// Either brings back a saved persistent room, with its view and without running its creation code,
// or builds the room from its definition. Carried instances are already in the list, so they come
// before the room's own.
void World::enter_room(RoomId r) {
    room_ = r;
    auto& rec = rooms_[r];
    backdrop_ = rec.def.backdrop.empty() ? kNone : assets_.sprite(rec.def.backdrop);
    if (rec.persistent && rec.stored) {
        for (auto& p : rec.saved) instances_.push_back(std::move(p));
        rec.saved.clear();
        rec.stored = false;
        view_ = rec.saved_view;
        rebuild_index();
    } else {
        rec.saved.clear();
        rec.stored = false;
        apply_view_def(rec.def.view);
        for (const auto& d : rec.def.instances) {
            const TypeId t = type(d.type);
            // A carried persistent instance stands for the room's own copy of its type.
            if (types_[t].def.persistent && exists(t)) continue;
            Instance* inst = create(t, d.x, d.y);
            // Multiplies instead of assigning, because on_create has already run and may have set
            // a scale: 2 from the handler and 1.5 from the room file give 3. The handler may also
            // have destroyed the instance.
            if (inst && inst->alive()) inst->xscale *= d.xscale, inst->yscale *= d.yscale;
        }
        if (rec.code) rec.code();
    }
    // Comes last so that the handlers find the room filled and its creation code done. It also
    // runs for a restored room.
    pass([](Instance& i) { i.on_room_start(); });
}

// ---------------------------------------------------------------- instances

void World::index(Instance* inst) {
    for (TypeId a : types_[inst->type].ancestors) by_type_[a].push_back(inst);
}

void World::rebuild_index() {
    for (auto& l : by_type_) l.clear();
    for (auto& p : instances_) index(p.get());
}

Instance* World::create(TypeId t, double px, double py) {
    if (t < 0 || t >= type_count()) throw std::runtime_error("create: no such type");
    const auto& def = types_[t].def;
    if (!def.make) throw std::runtime_error("type cannot be instantiated: " + def.name);
    std::unique_ptr<Instance> inst = def.make();
    Instance* p = inst.get();
    p->world_ = this;
    p->id = next_id_++;
    p->type = t;
    p->x = p->xprevious = p->xstart = px;
    p->y = p->yprevious = p->ystart = py;
    p->depth = def.depth;
    p->persistent = def.persistent;
    p->visible = def.visible;
    // An instance made in mid-step counts as having had its start, so the timer pass does not
    // count down a timer its on_create has just set.
    p->step_begun_ = in_step_;
    if (!def.sprite.empty()) p->sprite = assets_.sprite(def.sprite);
    if (!def.mask.empty()) p->mask = assets_.sprite(def.mask);
    // Listed and indexed before on_create runs, so the handler can already find the instance by
    // type. The returned pointer may be to an instance that destroyed itself there.
    instances_.push_back(std::move(inst));
    index(p);
    p->on_create();
    return p;
}

void World::destroy(Instance* inst) {
    if (!inst || !inst->alive_) return;
    // Cleared before the handler, so a destroy() of the same instance from inside on_destroy
    // returns at once instead of recursing.
    inst->alive_ = false;
    has_dead_ = true;
    inst->on_destroy();
}

void Instance::destroy() { world_->destroy(this); }

void World::destroy_all(TypeId t) {
    if (t < 0) return;
    // Copy: Destroy events may create instances, which must not be visited here.
    std::vector<Instance*> victims;
    each(t, [&](Instance& i) { victims.push_back(&i); });
    // A victim that an earlier victim's handler has already destroyed is passed over by destroy()
    // itself.
    for (Instance* v : victims) destroy(v);
}

Instance* World::first(TypeId t) const {
    if (t < 0) return nullptr;
    for (Instance* p : by_type_[t])
        if (p->alive_ && p->active_) return p;
    return nullptr;
}

// Frees the dead instances. The index holds plain pointers to them and must be rebuilt, and no
// loop over instances may be running, since its pointers would dangle.
void World::compact() {
    if (!has_dead_) return;
    instances_.erase(std::remove_if(instances_.begin(), instances_.end(), [](const auto& p) { return !p->alive_; }),
                     instances_.end());
    rebuild_index();
    has_dead_ = false;
}

void World::deactivate_all(const Instance* keep) {
    for (auto& p : instances_)
        if (p.get() != keep && p->alive_ && !types_[p->type].def.never_deactivated) p->active_ = false;
}

void World::reactivate_all() {
    for (auto& p : instances_) p->active_ = true;
}

// ---------------------------------------------------------------- geometry

Box Instance::box_at(double px, double py) const {
    const SpriteId s = mask != kNone ? mask : sprite;
    Box b;
    if (s == kNone) return b;
    const Sprite& spr = world_->assets().sprite_at(s);
    double l = px + (spr.box_left - spr.origin_x) * xscale;
    double r = px + (spr.box_right - spr.origin_x) * xscale;
    double t = py + (spr.box_top - spr.origin_y) * yscale;
    double bt = py + (spr.box_bottom - spr.origin_y) * yscale;
    // A negative scale mirrors the box and swaps its edges. With x 100, a sprite box from 0 to 10,
    // origin 4 and xscale -1, l is 104 and r is 94, so the box becomes 94 to 104. The angle plays
    // no part.
    if (l > r) std::swap(l, r);
    if (t > bt) std::swap(t, bt);
    b.left = l, b.right = r, b.top = t, b.bottom = bt;
    // A zero scale leaves no area, and such a box meets nothing.
    b.valid = r > l && bt > t;
    return b;
}

const Box& Instance::box() const {
    // Recomputes only when an input has changed; a new field that affects box_at() must be added
    // to this test. The reference returned shows new values after a later recomputation, so
    // callers that run handlers in between take a copy.
    if (x != cache_x_ || y != cache_y_ || xscale != cache_xs_ || yscale != cache_ys_ || sprite != cache_sprite_ ||
        mask != cache_mask_) {
        box_cache_ = box_at(x, y);
        cache_x_ = x, cache_y_ = y, cache_xs_ = xscale, cache_ys_ = yscale;
        cache_sprite_ = sprite, cache_mask_ = mask;
    }
    return box_cache_;
}

namespace {
bool overlap(const Box& a, const Box& b) {
    // Edges that only touch do not overlap: 0 to 10 and 10 to 20 are apart.
    return a.valid && b.valid && a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}
// Shortest distance between two boxes, 0 on an axis where they overlap. Boxes 3 apart across and 4
// apart down are 5 apart.
double gap(const Box& a, const Box& b) {
    const double dx = std::max({0.0, b.left - a.right, a.left - b.right});
    const double dy = std::max({0.0, b.top - a.bottom, a.top - b.bottom});
    return std::sqrt(dx * dx + dy * dy);
}
}  // namespace

double World::distance(const Instance& self, TypeId t) const {
    if (t < 0) return kFar;
    const Box& mine = self.box();
    return mine.valid ? nearest_gap(self, mine, t) : kFar;
}

// Measures from the smallest box that holds both the present box and the one at (px, py), so a
// fast move cannot skip a thin target. On a diagonal move it also takes in corners the path does
// not cross.
double World::distance_swept(const Instance& self, double px, double py, TypeId t) const {
    if (t < 0) return kFar;
    Box mine = self.box();
    const Box there = self.box_at(px, py);
    if (!mine.valid || !there.valid) return kFar;
    mine.left = std::min(mine.left, there.left);
    mine.top = std::min(mine.top, there.top);
    mine.right = std::max(mine.right, there.right);
    mine.bottom = std::max(mine.bottom, there.bottom);
    return nearest_gap(self, mine, t);
}

double World::nearest_gap(const Instance& self, const Box& mine, TypeId t) const {
    double best = kFar;
    for (Instance* p : by_type_[t]) {
        if (p == &self || !p->alive_ || !p->active_) continue;
        const Box& other = p->box();
        if (other.valid) best = std::min(best, gap(mine, other));
    }
    return best;
}

// Tries a position without moving the instance; only its box is computed as if it stood there.
bool World::meeting(const Instance& self, double px, double py, TypeId t) const {
    if (t < 0) return false;
    const Box mine = self.box_at(px, py);
    if (!mine.valid) return false;
    for (Instance* p : by_type_[t]) {
        if (p == &self || !p->alive_ || !p->active_) continue;
        if (overlap(mine, p->box())) return true;
    }
    return false;
}

double World::room_x_of(double dx) const {
    // Scales display pixels to the part of the room in view. With view x 100, view width 320 and
    // display width 640, pixel 320 lies at 100 + 160 = 260.
    if (view_.enabled && display_w_ > 0) return view_.x + dx * view_.w / display_w_;
    return display_w_ > 0 ? dx * room_width() / display_w_ : dx;
}

double World::room_y_of(double dy) const {
    if (view_.enabled && display_h_ > 0) return view_.y + dy * view_.h / display_h_;
    return display_h_ > 0 ? dy * room_height() / display_h_ : dy;
}

// ---------------------------------------------------------------- drawing

void Instance::draw_self() {
    if (sprite == kNone) return;
    world_->draw().sprite(sprite, frame, x, y, xscale, yscale, angle, blend, alpha);
}

void World::update_view() {
    if (!view_.enabled || view_.follow == kNone) return;
    Instance* f = first(view_.follow);
    if (!f) return;
    if (f->x - view_.x < view_.hborder) view_.x = f->x - view_.hborder;
    // Scrolls just enough to restore the border. With view x 100, width 320 and border 50, a
    // target at x 400 is 20 from the right edge, so the view moves to 400 + 50 - 320 = 130.
    if (view_.x + view_.w - f->x < view_.hborder) view_.x = f->x + view_.hborder - view_.w;
    if (f->y - view_.y < view_.vborder) view_.y = f->y - view_.vborder;
    if (view_.y + view_.h - f->y < view_.vborder) view_.y = f->y + view_.vborder - view_.h;
    // The lower bound is applied last, so a view wider than the room stays at 0.
    view_.x = std::max(0.0, std::min(view_.x, room_width() - view_.w));
    view_.y = std::max(0.0, std::min(view_.y, room_height() - view_.h));
}

void World::draw_backdrop() {
    if (backdrop_ == kNone) return;
    double x1 = 0, y1 = 0, x2 = room_width(), y2 = room_height();
    if (view_.enabled) x1 = view_.x, y1 = view_.y, x2 = view_.x + view_.w, y2 = view_.y + view_.h;
    // Whole pixels of the sprite, placed where they lie in the room, so the part lines up
    // with what instances draw however the view's edges fall between pixels.
    const double w = assets_.sprite_at(backdrop_).width, h = assets_.sprite_at(backdrop_).height;
    // Clamping to the sprite keeps the part within it, and a view wholly beside it gives a part of
    // zero width or height.
    const double l = std::clamp(std::floor(x1), 0.0, w), t = std::clamp(std::floor(y1), 0.0, h);
    const double r = std::clamp(std::ceil(x2), 0.0, w), b = std::clamp(std::ceil(y2), 0.0, h);
    draw_.sprite_part(backdrop_, 0, l, t, r - l, b - t, l, t);
}

void World::run_draw() {
    FrameSetup fs;
    fs.display_w = display_w_, fs.display_h = display_h_;
    if (view_.enabled) {
        fs.view_x = view_.x, fs.view_y = view_.y, fs.view_w = view_.w, fs.view_h = view_.h;
    } else {
        fs.view_w = room_width(), fs.view_h = room_height();
    }
    Renderer* r = draw_.renderer();
    // Without pictures the draw handlers still run, since they may change game state and declare
    // virtual keys; only the frame calls and the backdrop are left out.
    const bool pictures = r && r->wants_pictures();
    if (pictures) {
        r->begin_frame(fs);
        draw_backdrop();
    }

    auto& order = draw_order_;
    order.clear();
    pass([&](Instance& i) {
        if (i.visible) order.push_back(&i);
    });
    // A stable sort keeps instances of equal depth in the order they were collected, so the
    // picture does not flicker between frames and runs repeat.
    std::stable_sort(order.begin(), order.end(), [](const Instance* a, const Instance* b) { return a->depth > b->depth; });
    // Tested again because an earlier draw handler may have destroyed or deactivated this one. An
    // instance created while drawing is not in the list and is first drawn next step.
    for (Instance* i : order)
        if (i->alive_ && i->active_) i->on_draw();

    if (pictures) r->begin_gui();
    // Must come just before the GUI handlers, which declare the keys anew; the next begin_step()
    // reads the result.
    input_.clear_virtual_keys();
    for (Instance* i : order)
        if (i->alive_ && i->active_) i->on_draw_gui();
    // Keeps a blend mode left set by a handler out of the next picture.
    draw_.set_blend(Blend::normal);
    if (pictures) r->end_frame();
}

// ---------------------------------------------------------------- the step

void World::step() {
    if (room_ == kNone) throw std::runtime_error("step: no room entered");
    if (collisions_dirty_) resolve_collisions();
    ++steps_;
    input_.begin_step();
    sound_.begin_step();
    // An instance frozen after the start of its step (the back key's pause) is woken
    // mid-step: its first step back goes on from where it stopped, so its snapshot, Begin
    // Step and timers, which that step already ran, do not run twice.
    pass([](Instance& i) {
        if (!i.step_begun_) i.xprevious = i.x, i.yprevious = i.y;
    });

    // A pass of its own, so that the previous positions are recorded before any Begin Step handler
    // can move another instance.
    pass([](Instance& i) {
        if (!i.step_begun_) i.on_begin_step();
    });

    in_step_ = true;  // instances made from here on have had the start of this step
    pass([](Instance& i) {
        if (i.step_begun_) return;
        i.step_begun_ = true;
        for (int t = 0; t < kTimerCount; ++t) {
            if (i.timer[t] <= 0) continue;
            i.timer[t] -= 1;
            // le() lets a fractional countdown that ends a rounding error above 0 fire on time. A
            // timer set to 1 before this pass fires in it; one set to 0 does not fire.
            if (le(i.timer[t], 0)) {
                // Made idle before the handler runs, so that the handler can set the same timer
                // again.
                i.timer[t] = -1;
                i.on_timer(t);
                if (!i.alive_ || !i.active_) return;
            }
        }
    });

    for (int code : input_.pressed_codes()) pass([code](Instance& i) { i.on_key_press(code); });

    if (input_.touch_pressed(0)) {
        // The view has not been updated yet in this step, so the touch is matched to the picture
        // last drawn.
        const double rx = room_x_of(input_.touch_x(0)), ry = room_y_of(input_.touch_y(0));
        pass([&](Instance& i) {
            const Box b = i.box();
            if (b.valid && rx >= b.left && rx < b.right && ry >= b.top && ry < b.bottom) i.on_press();
        });
        pass([](Instance& i) { i.on_global_press(); });
    }
    if (input_.touch_released(0)) pass([](Instance& i) { i.on_global_release(); });

    for (const auto& answer : ads_.step()) pass([&](Instance& i) { i.on_async(answer); });

    pass([](Instance& i) { i.on_step(); });

    pass([this](Instance& i) {
        if (i.speed != 0) {
            i.x += i.speed * std::cos(deg2rad(i.direction));
            // Room y grows downwards while angles turn counterclockwise, hence the minus: speed 5
            // in direction 90 takes 5 off y.
            i.y -= i.speed * std::sin(deg2rad(i.direction));
        }
        if (i.sprite != kNone && i.frame_speed != 0) {
            const int frames = assets_.sprite_at(i.sprite).frames;
            i.frame += i.frame_speed;
            // Wraps the counter and keeps its fraction. With 4 frames, 4.5 becomes 0.5, and on the
            // next line, for animations that run backwards, -0.5 becomes 3.5.
            if (i.frame >= frames) i.frame -= frames * std::floor(i.frame / frames);
            if (i.frame < 0) i.frame += frames * std::ceil(-i.frame / frames);
        }
    });

    pass([this](Instance& self) {
        const auto& targets = types_[self.type].collisions;
        if (targets.empty()) return;
        Box mine = self.box();
        if (!mine.valid) return;
        for (TypeId t : targets) {
            auto& list = by_type_[t];
            // The length is fixed beforehand and the list read by index, because a handler may
            // create instances: that can move the list's storage, and the newcomers are not tested
            // against this instance now.
            const size_t n = list.size();
            for (size_t k = 0; k < n; ++k) {
                Instance* o = list[k];
                // Tested for each candidate, since an earlier collision handler may have destroyed
                // or deactivated it.
                if (o == &self || !o->alive_ || !o->active_) continue;
                if (!overlap(mine, o->box())) continue;
                self.on_collision(*o);
                if (!self.alive_ || !self.active_) return;
                mine = self.box();  // the handler may have moved it
            }
        }
    });

    pass([this](Instance& i) {
        const Box b = i.box();
        if (!b.valid) return;
        // Outside means wholly past an edge; a box that just touches the room's border is still
        // in.
        const bool out = b.right < 0 || b.left > room_width() || b.bottom < 0 || b.top > room_height();
        if (out && !i.outside_) {
            // Makes the event fire once for each time the instance leaves; coming back in clears
            // the mark.
            i.outside_ = true;
            i.on_outside_room();
        } else if (!out) {
            i.outside_ = false;
        }
    });

    pass([](Instance& i) { i.on_end_step(); });

    // Follows the target after movement, collisions and End Step, so the picture shows where it
    // finally stands.
    update_view();
    run_draw();
    if (after_draw) after_draw();
    sound_.end_step();
    // Whatever ran the step through is done with it; what was frozen in it keeps the mark.
    pass([](Instance& i) { i.step_begun_ = false; });
    in_step_ = false;

    if (ended_) return;
    if (pending_restart_) {
        // Cleared before the room is entered, so that a request made by the new room's own
        // handlers is kept for the next step.
        pending_restart_ = false;
        const RoomId r = room_;
        leave_room(false);  // a restart always rebuilds the room, persistent or not
        enter_room(r);
    } else if (pending_room_ != kNone) {
        const RoomId r = pending_room_;
        pending_room_ = kNone;
        leave_room(rooms_[room_].persistent);
        enter_room(r);
    }
    // Runs last, when the step's passes and the draw list no longer need their pointers to dead
    // instances.
    compact();
}

}  // namespace eng
