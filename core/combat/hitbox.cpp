#include "core/combat/hitbox.h"

#include "engine/world.h"

namespace game {

namespace {
const char* kind_suffix(HitKind k) {
    switch (k) {
        case HitKind::normal: return "_hitbox";
        case HitKind::fall: return "_fall_hitbox";
        case HitKind::special: return "_special_hitbox";
    }
    return "_hitbox";
}
}  // namespace

std::string hitbox_type_name(Side side, HitKind kind) {
    return std::string(side == Side::player ? "player" : "enemy") + kind_suffix(kind);
}

// A normal hitbox is removed by its timer at the start of the next step; the other two
// kinds by their first Step, which also comes in the next step. Either way the next
// collision pass never sees them.
void Hitbox::on_create() {
    if (kind == HitKind::normal) timer[kRemoveTimer] = 1;
}

void Hitbox::on_timer(int index) {
    if (index == kRemoveTimer) destroy();
}

void Hitbox::on_step() {
    if (kind != HitKind::normal) destroy();
}

void Hitbox::write_fields(eng::JsonWriter& out) const {
    out.field("dir", dir);
    out.field("xpawer", xpawer);
    out.field("ypawer", ypawer);
}

Hitbox& make_hitbox(Side side, HitKind kind, double x, double y, double dir, double xpawer, double ypawer) {
    auto* h = static_cast<Hitbox*>(eng::world().create(hitbox_type_name(side, kind), x, y));
    h->dir = dir;
    h->xpawer = xpawer;
    h->ypawer = ypawer;
    return *h;
}

bool is_hitbox(const eng::Instance& inst) { return dynamic_cast<const Hitbox*>(&inst) != nullptr; }

HitKind hitbox_kind(const eng::Instance& inst) { return static_cast<const Hitbox&>(inst).kind; }

void install_hitboxes(eng::World& w) {
    for (Side side : {Side::player, Side::enemy})
        for (HitKind kind : {HitKind::normal, HitKind::fall, HitKind::special})
            w.define({.name = hitbox_type_name(side, kind),
                      .sprite = "spr_hitbox",
                      .visible = false,
                      .make = [kind] { return std::make_unique<Hitbox>(kind); }});
}

}  // namespace game
