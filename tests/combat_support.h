#pragma once
// Helpers of the combat tests: a stage fight with control given and the fighters placed.
#include <string>

#include "core/combat/hitbox.h"
#include "core/fighter.h"
#include "core/movement.h"
#include "tests/core_support.h"

namespace combat_test {

class Duel : public core_test::Fight {
public:
    // In training the computer fighter takes no decisions. Outside it, its control is
    // taken back at once and what its first decisions started is undone, so that the
    // test alone acts on it.
    explicit Duel(int training = 1) : Fight(training) {
        until_control();
        if (training == 0) calm_enemy();
    }

    void calm_enemy() {
        auto* f = e();
        f->control = 0;
        f->special_1 = f->special_2 = f->special_3 = f->special_4 = 0;
        for (int i = 0; i < f->flags.size(); ++i) f->flags[i] = 0;
        f->special_true = f->cam_shake = 0;
        f->fall = f->hurt = f->combo = f->block = f->chakra_charge = 0;
        f->can_hurt = f->can_att = 1;
        f->xspeed = f->yspeed = 0;
        for (double& t : f->timer) t = -1;
        p()->control = 1;
        g().special_alpha = 0;
    }

    // Puts the computer fighter `gap` px of box gap ahead of (right of) the player.
    void place_enemy_ahead(double gap) {
        const double width = p()->box().right - p()->box().left;
        e()->x = p()->x + width + gap;
        step();
    }
    // Presses and releases a key: down in the next step, up in the one after.
    void press(int code) {
        key_down(code);
        step();
        key_up(code);
    }
    // Types a direction sequence ("sa", "ssd" ...) one key per step, then nothing else.
    void type(const std::string& letters) {
        for (char c : letters) press(code_of(c));
    }
    static int code_of(char c) {
        switch (c) {
            case 'a': return game::kKeyLeft;
            case 'd': return game::kKeyRight;
            case 's': return game::kKeyDown;
            default: return game::kKeyUp;
        }
    }
    int count(const std::string& type) {
        int n = 0;
        w().each(w().type(type), [&](eng::Instance&) { ++n; });
        return n;
    }
    double& pflag(const std::string& name) { return p()->flags.at(name); }
    double& eflag(const std::string& name) { return e()->flags.at(name); }
};

}  // namespace combat_test
