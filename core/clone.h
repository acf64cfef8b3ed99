#pragma once
// The clone: a computer-driven copy of tavrin that fights for one side.
//
// Special 1 of tavrin brings one where its smoke vanishes; any number may stand per side.
// A clone walks at the opposing fighter in bursts, swings tavrin's three-hit combo when
// it stands close, swings at opposing clones too, and vanishes in a puff when an opposing
// normal hitbox touches it, when the opponent's special is staged, when the fight is
// decided, or when its own fighter starts special 4. It has no hit points; its hits are
// scored as its fighter's hits. tavrin_player_clone and tavrin_enemy_clone are one class
// over the side.
#include <array>
#include <string>

#include "core/fighter.h"
#include "engine/instance.h"

namespace eng {
class World;
}

namespace game {

class Clone : public eng::Instance {
public:
    explicit Clone(Side s) : side(s) {}

    const Side side;                 // the side it fights for

    // --- record
    std::string sprite_key = "tavrin";  // sheet "spr_" + key; tavrin's frame numbers
    double xspeed = 0;               // px per step
    double yspeed = 0;
    double ground = 0;               // 1 = on a floor solid
    double control = 1;              // 1 = may walk and swing at the opposing fighter
    double can_att = 1;              // 1 = may start the next combo hit
    double combo = 0;                // current combo hit 0 to 3
    double max_combo = kMaxCombo;
    double hurt = 0;                 // never changes on a clone
    double fall = 0;                 // never changes on a clone
    double snd_jmp = 0;              // take-off sound latch
    double animation_start = 0, animation_final = 0, animation_speed = 0, animation_current = 0;
    eng::Instance* hitbox = nullptr; // the hitbox just made

    // --- relations
    Fighter* own_fighter() const;
    Fighter* opponent() const;

    void on_create() override;
    void on_destroy() override;
    void on_timer(int index) override;
    void on_step() override;
    void on_collision(eng::Instance& other) override;
    void on_draw() override;
    void write_fields(eng::JsonWriter& j) const override;

private:
    void attack();                                          // tavrin_clone_attack / tavrin_AI_clone_attack
    void movement(double walk_speed);                      // player_clone_movement / enemy_clone_movement
    void mover();                                           // player_clone_collisions / enemy_clone_collisions
    void gravity(double g);
    void swing(int pace);
    void vanish_check();
};

// Defines both clone types, their run dust and their smoke (after the clone parents).
void install_clones(eng::World& w);

}  // namespace game
