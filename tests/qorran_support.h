#pragma once
// Helpers of qorran's tests: a stage fight of any two keys with control given, the
// fighters placed, keys typed and qorran's specials started on either side.
#include <string>

#include "core/combat/specials.h"
#include "core/fighter.h"
#include "core/movement.h"
#include "tests/support/game_world.h"

namespace qorran_test {

// Every effect kind qorran's specials make (without the side prefix).
inline const char* const kEffectKinds[] = {"qorran_earth_shake", "qorran_dromble", "qorran_dromble_2",
                                           "qorran_air_dust", "sorvel_quelt"};

class Duel : public testing_support::GameWorld {
public:
    explicit Duel(const std::string& player = "qorran", const std::string& enemy = "qorran", int training = 1)
        : GameWorld(setup(player, enemy, training)) {
        step();
        for (int i = 0; i < 300 && !(p()->start == 1 && e()->start == 1); ++i) step();
        // Control as the match controller gives it, but the computer keeps none, so that
        // only the test acts on it.
        g().start = 1;
        p()->start = e()->start = 0;
        p()->control = 1;
        e()->control = 0;
    }

    game::Fighter* p() { return static_cast<game::Fighter*>(first("player_pa")); }
    game::Fighter* e() { return static_cast<game::Fighter*>(first("enemy_pa")); }
    game::Fighter& side(game::Side s) { return s == game::Side::player ? *p() : *e(); }

    // Puts the computer fighter `gap` px of box gap to the right of the player.
    void place_enemy_ahead(double gap) {
        const double width = p()->box().right - p()->box().left;
        e()->x = e()->xprevious = p()->x + width + gap;
        step();
    }
    double gap() { return w().distance(*p(), w().type("enemy_pa")); }

    void press(int code) {
        key_down(code);
        step();
        key_up(code);
    }
    // Types a direction text ("sa", "ssd" ...) and presses the attack key.
    void type_special(const std::string& keys) {
        for (char c : keys) press(c == 'a' ? game::kKeyLeft : c == 'd' ? game::kKeyRight : game::kKeyDown);
        press(game::kKeyZ);
    }
    // Starts special n on a side: the player types its keys (the opponent to the right)
    // and presses Z; the computer pays as its decisions do and takes the player's control
    // for specials 2 to 4.
    void start_special(game::Side s, int n) {
        if (s == game::Side::player) {
            const char* keys[5] = {"", "sa", "sd", "ssd", "ass"};
            type_special(keys[n]);
            return;
        }
        game::Fighter& f = *e();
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
    static std::string prefix(game::Side s) { return s == game::Side::player ? "player_" : "enemy_"; }
    // Instances of the side's qorran effects and palm circles.
    int effects(game::Side s) {
        int n = 0;
        for (const char* k : kEffectKinds) n += count(prefix(s) + k);
        return n;
    }
    // A special of the side still runs: a start or phase flag, the staged state or an effect.
    bool running(game::Side s) {
        game::Fighter& f = side(s);
        bool any = f.special_1 == 1 || f.special_2 == 1 || f.special_3 == 1 || f.special_4 == 1 ||
                   f.special_true == 1;
        for (int i = 0; i < f.flags.size(); ++i) any = any || f.flags[i] == 1;
        return any || effects(s) > 0;
    }
    int started_count(const std::string& name) {
        const eng::SoundId id = w().assets().sound(name);
        int n = 0;
        for (eng::SoundId s : w().sound().started()) n += s == id;
        return n;
    }
    bool started_sound(const std::string& name) { return started_count(name) > 0; }
    bool playing(const std::string& name) { return w().sound().is_playing(w().assets().sound(name)); }

private:
    static Setup setup(const std::string& player, const std::string& enemy, int training) {
        Setup s;
        s.player = player;
        s.enemy = enemy;
        s.training = training;
        return s;
    }
};

}  // namespace qorran_test
