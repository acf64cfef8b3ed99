#pragma once
// A stage fight with hadrel on a chosen side: control handed over as the match controller
// does, the computer's own decisions kept out of the way so the test alone acts.
#include <algorithm>
#include <string>

#include "core/combat/specials.h"
#include "core/fighter.h"
#include "core/movement.h"
#include "engine/world.h"
#include "tests/support/game_world.h"

namespace hadrel_test {

using game::Fighter;
using game::Side;

// Every effect kind hadrel's specials make (without the side prefix).
inline const char* const kEffects[] = {"hadrel_explosion", "hadrel_smoke",    "hadrel_tolm",
                                       "hadrel_tolm_eagle", "hadrel_vekt",    "hadrel_vekt_dmg",
                                       "hadrel_explosion_2", "big_smoke"};

class HadrelFight : public testing_support::GameWorld {
public:
    explicit HadrelFight(const std::string& player = "hadrel", const std::string& enemy = "hadrel", int training = 1,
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
    int started(const std::string& sound) { return logged(w().sound().started(), sound); }
    int stopped(const std::string& sound) { return logged(w().sound().stopped(), sound); }
    // Puts the computer fighter `gap_px` px of box gap right of the player.
    void place_enemy_ahead(double gap_px) {
        const double width = p()->box().right - p()->box().left;
        e()->x = p()->x + width + gap_px;
        step();
    }

    // Starts special n: the player by its keys and the attack key (the paid step is the
    // step of the attack key); the computer as its movement function does (the payment,
    // its own stop, the player's control for 2-4), followed by one step.
    void start(Side s, int n) {
        if (s == Side::player) {
            const bool right = e()->x > p()->x;
            const std::string back = right ? "a" : "d", fore = right ? "d" : "a";
            const std::string keys[5] = {"", "s" + back, "s" + fore, "ss" + fore, back + "ss"};
            type(keys[n]);
            press(game::kKeyZ);
            return;
        }
        Fighter& f = *e();
        game::pay_special(f, n, game::kSpecialCost[n]);
        f.xspeed = 0;
        f.dash = 0;
        f.chakra_charge = 0;
        if (n != 1) p()->control = 0;
        f.play("snd_special");
        step();
    }

    static std::string effect(Side s, const std::string& kind) {
        return std::string(s == Side::player ? "player_" : "enemy_") + kind;
    }
    int effects_alive(Side s) {
        int n = 0;
        for (const char* k : kEffects) n += count(effect(s, k));
        return n;
    }
    // A staged special or one of its phases still running.
    static bool staged(const Fighter& f) {
        bool any = f.special_1 == 1 || f.special_2 == 1 || f.special_3 == 1 || f.special_4 == 1 || f.special_true == 1;
        for (const char* k : {"special_1_1", "special_1_2", "special_2_1", "special_2_2", "special_3_1",
                              "special_3_2", "special_4_1", "special_4_2", "special_4_3"})
            any = any || f.flags.at(k) == 1;
        return any;
    }

private:
    int logged(const std::vector<eng::SoundId>& list, const std::string& sound) {
        const eng::SoundId id = w().assets().sound(sound);
        return static_cast<int>(std::count(list.begin(), list.end(), id));
    }
    static Setup setup(const std::string& player, const std::string& enemy, int training) {
        Setup s;
        s.player = player;
        s.enemy = enemy;
        s.training = training;
        return s;
    }
};

}  // namespace hadrel_test
