#pragma once
// A stage fight with plovin on a chosen side: control handed over as the match controller
// does, the computer's own decisions kept out of the way (training) so the test alone acts.
#include <algorithm>
#include <string>

#include "core/combat/specials.h"
#include "core/fighter.h"
#include "core/movement.h"
#include "engine/world.h"
#include "tests/support/game_world.h"

namespace plovin_test {

using game::Fighter;
using game::Side;

// plovin's effect kinds, and the explosion shadow 4 leaves.
inline const char* const kKinds[] = {"plovin_shadow_1", "plovin_shadow_line", "plovin_shadow_2",
                                     "plovin_shadow_3", "plovin_shadow_4",    "hadrel_explosion_2"};

class PlovinFight : public testing_support::GameWorld {
public:
    explicit PlovinFight(const std::string& player = "plovin", const std::string& enemy = "plovin", int training = 1,
                         bool intro_done = true)
        : GameWorld(setup(player, enemy, training)) {
        if (intro_done) until_control();
    }

    Fighter* p() { return static_cast<Fighter*>(first("player_pa")); }
    Fighter* e() { return static_cast<Fighter*>(first("enemy_pa")); }
    Fighter& side(Side s) { return s == Side::player ? *p() : *e(); }

    void until_control() {
        step();
        for (int i = 0; i < 200 && !(p()->start == 1 && e()->start == 1); ++i) step();
        g().start = 1;
        p()->start = e()->start = 0;
        p()->control = 1;
        e()->control = 0;
    }
    void press(int code) {
        key_down(code);
        step();
        key_up(code);
    }
    void type(const std::string& letters) {
        for (char c : letters)
            press(c == 'a' ? game::kKeyLeft : c == 'd' ? game::kKeyRight : c == 's' ? game::kKeyDown : game::kKeyUp);
    }
    int count(const std::string& type) {
        int n = 0;
        w().each(w().type(type), [&](eng::Instance&) { ++n; });
        return n;
    }
    int started(const std::string& sound) {
        const eng::SoundId id = w().assets().sound(sound);
        const auto& s = w().sound().started();
        return static_cast<int>(std::count(s.begin(), s.end(), id));
    }
    // Box gap between the fighters.
    double gap() { return w().distance(*p(), w().type("enemy_pa")); }
    // Moves the computer fighter so that `gap_px` px of box gap lie between them, on the
    // player's right (or left).
    void place_enemy(double gap_px, bool right = true) {
        const double width = p()->box().right - p()->box().left;
        e()->x = p()->x + (right ? 1 : -1) * (width + gap_px);
        step();
    }

    // Sets the box gap at once, without a step.
    void set_gap(double gap_px) {
        const double width = p()->box().right - p()->box().left;
        e()->x = p()->x + (e()->x > p()->x ? 1 : -1) * (width + gap_px);
    }

    // Starts special n and runs the step of the payment: the player by its keys and the
    // attack key; the computer as its movement function does (the payment, its own stop,
    // the player's control for specials 2 to 4).
    void start(Side s, int n) {
        if (s == Side::player) {
            const bool right = e()->x > p()->x;
            const std::string back = right ? "a" : "d", fore = right ? "d" : "a";
            const std::string keys[5] = {"", "s" + back, "s" + fore, "ss" + fore, back + "ss"};
            type(keys[n]);
            key_down(game::kKeyZ);
            step();
            key_up(game::kKeyZ);
            return;
        }
        Fighter& f = *e();
        game::pay_special(f, n, game::kSpecialCost[n]);
        f.xspeed = 0;
        f.dash = 0;
        if (n != 1) p()->control = 0;
        f.chakra_charge = 0;
        step();
    }

    static std::string effect(Side s, const std::string& kind) {
        return std::string(s == Side::player ? "player_" : "enemy_") + kind;
    }
    bool effects_alive(Side s) {
        for (const char* k : kKinds)
            if (count(effect(s, k)) > 0) return true;
        return false;
    }
    // A staged special or one of its phases still running.
    static bool staged(const Fighter& f) {
        bool any = f.special_1 == 1 || f.special_2 == 1 || f.special_3 == 1 || f.special_4 == 1 || f.special_true == 1;
        for (int i = 0; i < f.flags.size(); ++i)
            if (f.flags.name(i).rfind("special_", 0) == 0 && f.flags.name(i) != "special_3dtp")
                any = any || f.flags[i] == 1;
        return any;
    }

private:
    static Setup setup(const std::string& player, const std::string& enemy, int training) {
        Setup s;
        s.player = player;
        s.enemy = enemy;
        s.training = training;
        return s;
    }
};

}  // namespace plovin_test
