#pragma once
// A stage fight with jeskel on a chosen side: control handed over as the match controller
// does, the computer's own decisions kept out of the way so that the test alone acts.
#include <string>

#include "core/combat/specials.h"
#include "core/fighter.h"
#include "core/movement.h"
#include "engine/world.h"
#include "tests/support/game_world.h"

namespace jeskel_test {

using game::Fighter;
using game::Side;

// Every effect kind of jeskel (without the side prefix).
inline const char* const kEffects[] = {"jeskel_kestvel", "jeskel_norvel_glessen_1", "jeskel_norvel_glessen_2",
                                       "jeskel_norvel_glessen_3"};

class JeskelFight : public testing_support::GameWorld {
public:
    explicit JeskelFight(const std::string& player = "jeskel", const std::string& enemy = "jeskel", int training = 1,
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
    // Puts the computer fighter `gap_px` px of box gap right of the player.
    void place_enemy_ahead(double gap_px) {
        const double width = p()->box().right - p()->box().left;
        e()->x = e()->xprevious = p()->x + width + gap_px;
        step();
    }
    double gap() { return w().distance(*p(), w().type("enemy_pa")); }

    // Starts special n on a side: the player types its keys (the opponent to its right)
    // and presses Z; the computer pays as its movement function does, taking the
    // player's control for specials 2 to 4.
    void start_special(Side s, int n) {
        if (s == Side::player) {
            const char* keys[5] = {"", "sa", "sd", "ssd", "ass"};
            for (const char* c = keys[n]; *c; ++c)
                press(*c == 'a' ? game::kKeyLeft : *c == 'd' ? game::kKeyRight : game::kKeyDown);
            press(game::kKeyZ);
            return;
        }
        Fighter& f = *e();
        game::pay_special(f, n, game::kSpecialCost[n]);
        f.xspeed = 0;
        f.dash = 0;
        f.chakra_charge = 0;
        if (n != 1) p()->control = 0;
        step();
    }

    int count(const std::string& type) {
        int n = 0;
        w().each(w().type(type), [&](eng::Instance&) { ++n; });
        return n;
    }
    int effects(Side s) {
        const std::string pre = s == Side::player ? "player_" : "enemy_";
        int n = 0;
        for (const char* k : kEffects) n += count(pre + k);
        return n;
    }
    // A special of the side still runs: a start or phase flag, the staged state, the
    // camera shake or an effect.
    bool running(Side s) {
        Fighter& f = side(s);
        bool any = f.special_1 == 1 || f.special_2 == 1 || f.special_3 == 1 || f.special_4 == 1 ||
                   f.special_true == 1 || f.cam_shake == 1;
        for (int i = 0; i < f.flags.size(); ++i) any = any || f.flags[i] == 1;
        return any || effects(s) > 0;
    }
    int started(const std::string& sound) { return logged(w().sound().started(), sound); }
    bool playing(const std::string& sound) { return w().sound().is_playing(w().assets().sound(sound)); }

private:
    template <typename List>
    int logged(const List& list, const std::string& sound) {
        const eng::SoundId id = w().assets().sound(sound);
        int n = 0;
        for (eng::SoundId s : list) n += s == id ? 1 : 0;
        return n;
    }
    static Setup setup(const std::string& player, const std::string& enemy, int training) {
        Setup s;
        s.player = player;
        s.enemy = enemy;
        s.training = training;
        return s;
    }
};

}  // namespace jeskel_test
