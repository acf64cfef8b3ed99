#pragma once
// The short-lived instances through which every blow reaches its victim.
//
// Three kinds per side: normal (combo hits and clones), fall (finishers and effects; they
// fell the victim) and special (close-range special phases, one per step of contact).
// Each takes part in exactly one collision pass, the one of the step in which it is made,
// so a creator that makes one every step of contact scores once per step.
#include <string>

#include "core/fighter.h"
#include "engine/instance.h"

namespace eng {
class World;
}

namespace game {

enum class HitKind { normal, fall, special };

class Hitbox : public eng::Instance {
public:
    explicit Hitbox(HitKind k) : kind(k) {}

    static constexpr int kRemoveTimer = 0;  // removes a normal hitbox

    HitKind kind;
    double dir = 1;     // knock-back direction, normally the creator's facing
    double xpawer = 0;  // horizontal knock-back power; the victim moves at half of it
    double ypawer = 0;  // vertical knock-back power; the victim rises at half of it

    void on_create() override;
    void on_timer(int index) override;
    void on_step() override;
    void write_fields(eng::JsonWriter& out) const override;
};

// "player_hitbox", "enemy_fall_hitbox", ...
std::string hitbox_type_name(Side side, HitKind kind);
// Makes a hitbox of the side at (x, y) with its direction and powers.
Hitbox& make_hitbox(Side side, HitKind kind, double x, double y, double dir, double xpawer = 0, double ypawer = 0);
// The kind of a hitbox instance of either side.
HitKind hitbox_kind(const eng::Instance& inst);
bool is_hitbox(const eng::Instance& inst);

void install_hitboxes(eng::World& w);

}  // namespace game
