#pragma once
// A stage fight of any two characters, the one fixture of the fight tests (fighter core,
// combat, computer opponent, every character): both intros stepped through and control
// handed over as the match controller does, but kept from the computer so that the test
// alone acts on it (or nothing stepped, for the tests that run the start themselves); the
// fighters placed, keys typed, specials paid on either side by the game's own code, and
// sounds and effect instances counted.
#include <algorithm>
#include <initializer_list>
#include <string>

#include <gtest/gtest.h>

#include "ai/ai.h"
#include "ai/ai_profile.h"
#include "core/combat/hitbox.h"
#include "core/combat/hooks.h"
#include "core/combat/specials.h"
#include "core/combat/start_flags.h"
#include "core/fighter.h"
#include "core/movement.h"
#include "engine/keys.h"
#include "engine/world.h"
#include "tests/support/game_world.h"

namespace testing_support {

class Duel : public GameWorld {
public:
    // Most steps to wait for both intros to end (the longest intro ends well before).
    static constexpr int kIntroSteps = 400;

    struct Options {
        std::string player = "tavrin", enemy = "tavrin";
        int training = 1;
        // Step through both intros and hand over control at construction.
        bool intro_done = true;
    };

    Duel() : Duel(Options{}) {}
    explicit Duel(const Options& o) : GameWorld(setup(o)) {
        if (o.intro_done) until_control();
    }

    game::Fighter* p() { return static_cast<game::Fighter*>(first("player_pa")); }
    game::Fighter* e() { return static_cast<game::Fighter*>(first("enemy_pa")); }
    game::Fighter& side(game::Side s) { return s == game::Side::player ? *p() : *e(); }

    // Steps until both intros have ended, then hands over control as the match controller
    // does, but leaves the computer without it, so that the test alone acts on it (its
    // decisions act only with control). Pass false to let the controller's own handover
    // run (one step more) and the computer decide.
    void until_control(bool freeze_computer = true) {
        step();
        for (int i = 0; i < kIntroSteps && !(p()->start == 1 && e()->start == 1); ++i) step();
        if (!freeze_computer) {
            step();
            return;
        }
        g().start = 1;
        p()->start = e()->start = 0;
        p()->control = 1;
        e()->control = 0;
    }
    // Steps until both fighters have control, as the match controller gives it, keeping
    // the computer from deciding or guarding meanwhile (its decision and cool-down timers
    // held up); false when that took more than `limit` steps.
    bool until_both_have_control(int limit = 200) {
        for (int i = 0; i < limit; ++i) {
            if (p()->control == 1 && e()->control == 1) return true;
            e()->timer[10] = e()->timer[11] = 1000;
            step();
        }
        return false;
    }
    // Undoes what the computer's first decisions started outside training and takes its
    // control back, so that the test alone acts on it; the player keeps control.
    void calm_enemy() {
        game::Fighter* f = e();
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

    // Gives the computer its control, as the match controller does once the intros are over
    // (in training its decisions stay off all the same).
    void hand_computer_control() { e()->control = 1; }

    // Puts the computer fighter `gap_px` px of box gap to the right of the player (or to
    // its left), as if it had stood there (its previous x too, so that no movement is
    // seen), and steps once.
    void place_enemy(double gap_px, bool right = true) {
        const double width = p()->box().right - p()->box().left;
        e()->x = e()->xprevious = p()->x + (right ? 1 : -1) * (width + gap_px);
        step();
    }
    void place_enemy_ahead(double gap_px) { place_enemy(gap_px, true); }
    // Both fighters stand on the floor with control, the player at x 300 left of the
    // computer at the given box gap; the computer faces the player. Nothing is stepped.
    void stand_at_gap(double gap_px) {
        const double width = p()->box().right - p()->box().left;
        p()->x = 300;
        e()->x = 300 + width + gap_px;
        for (game::Fighter* f : {p(), e()}) {
            f->ground = 1;
            f->control = 1;
            f->xspeed = f->yspeed = 0;
            f->intro = 0;
        }
        p()->set_facing(1);
        e()->set_facing(-1);
    }
    // Box gap between the fighters.
    double gap() { return w().distance(*p(), w().type("enemy_pa")); }

    // Presses and releases a key: down in the next step, up in the one after.
    void press(int code) { tap_key(code); }
    // Holds a key for n steps, then releases it (the release reaches the next step).
    void hold(int code, int n) {
        key_down(code);
        step(n);
        key_up(code);
    }
    // Types a direction text ("sa", "ssd" ...) one key per step; w (or any other letter) is up.
    void type(const std::string& letters) {
        for (char c : letters) press(code_of(c));
    }
    static int code_of(char c) {
        return c == 'a' ? eng::kKeyLeft : c == 'd' ? eng::kKeyRight : c == 's' ? eng::kKeyDown : eng::kKeyUp;
    }

    // The direction keys of special n for a fighter whose opponent stands to its right
    // (or left): 1 down-back, 2 down-forward, 3 down-down-forward, 4 back-down-down.
    static std::string special_keys(int n, bool opponent_right = true) {
        const std::string back = opponent_right ? "a" : "d", fore = opponent_right ? "d" : "a";
        const std::string keys[5] = {"", "s" + back, "s" + fore, "ss" + fore, back + "ss"};
        return keys[n];
    }
    // Starts special n on a side and runs the step of the payment: the player types its
    // keys and presses Z; the computer pays by the game's own start of its specials.
    void start_special(game::Side s, int n) { begin_special(s, n, false); }
    // As start_special, with the player put back where it stood (and stopped) before the
    // attack key, so that the walk or dash of the special's arrows does not move it.
    void start_special_in_place(game::Side s, int n) { begin_special(s, n, true); }
    // The computer's side of start_special: its payment, then one step.
    void pay_on_computer(int n) {
        pay(game::Side::enemy, n);
        step();
    }
    // Pays special n on a side at once, by the game's own code and without a step: the
    // player's key handler reading the special's keys from its buffer, or the computer's
    // start of a special. A payment the game refuses (too little chakra, the special
    // busy) fails the test.
    void pay(game::Side s, int n) {
        if (s == game::Side::player) {
            p()->special = special_keys(n, e()->x > p()->x);
            game::special_key(*p());
        } else {
            game::start_special(*e(), *p(), n, game::kSpecialCost[n]);
        }
        const game::Fighter& f = side(s);
        const double flags[5] = {0, f.special_1, f.special_2, f.special_3, f.special_4};
        EXPECT_EQ(flags[n], 1) << "special " << n << " was not paid";
    }

    // Live instances of a type name.
    int count(const std::string& type) {
        int n = 0;
        w().each(w().type(type), [&](eng::Instance&) { ++n; });
        return n;
    }
    static std::string prefix(game::Side s) { return s == game::Side::player ? "player_" : "enemy_"; }
    // The side's own type of an effect kind ("player_" or "enemy_" before it).
    static std::string effect(game::Side s, const std::string& kind) { return prefix(s) + kind; }
    // Live instances of the side's effects of the given kinds.
    template <typename Kinds>
    int count_effects(game::Side s, const Kinds& kinds) {
        int n = 0;
        for (const char* k : kinds) n += count(effect(s, k));
        return n;
    }
    int count_effects(game::Side s, std::initializer_list<const char*> kinds) {
        return count_effects<std::initializer_list<const char*>>(s, kinds);
    }

    // A special of the fighter is staged: a start flag, the staged state or one of its
    // flags at 1. `with_cam_shake` counts the camera shake too; `skip` names flags that do
    // not count (latches, helpers).
    static bool staged(const game::Fighter& f, bool with_cam_shake = false,
                       std::initializer_list<const char*> skip = {}) {
        bool any = f.special_1 == 1 || f.special_2 == 1 || f.special_3 == 1 || f.special_4 == 1 ||
                   f.special_true == 1 || (with_cam_shake && f.cam_shake == 1);
        for (int i = 0; i < f.flags.size(); ++i) {
            const std::string& name = f.flags.name(i);
            if (std::any_of(skip.begin(), skip.end(), [&](const char* k) { return name == k; })) continue;
            any = any || f.flags[i] == 1;
        }
        return any;
    }

    // How many times a sound started (or stopped) in the last step.
    int started(const std::string& sound) { return logged(w().sound().started(), sound); }
    int stopped(const std::string& sound) { return logged(w().sound().stopped(), sound); }
    bool started_sound(const std::string& sound) { return started(sound) > 0; }
    bool playing(const std::string& sound) { return w().sound().is_playing(w().assets().sound(sound)); }
    // The sounds started so far in the current step; with started_since(), the sounds a
    // direct call of a decision function starts.
    size_t sound_mark() { return w().sound().started().size(); }
    int started_since(size_t mark, const std::string& sound) {
        const eng::SoundId id = w().assets().sound(sound);
        const auto& s = w().sound().started();
        return static_cast<int>(std::count(s.begin() + static_cast<long>(mark), s.end(), id));
    }
    int started_since(size_t mark) { return static_cast<int>(w().sound().started().size() - mark); }

    // A fighter's named flag.
    double& pflag(const std::string& name) { return p()->flags.at(name); }
    double& eflag(const std::string& name) { return e()->flags.at(name); }

private:
    void begin_special(game::Side s, int n, bool in_place) {
        if (s == game::Side::enemy) {
            pay_on_computer(n);
            return;
        }
        const double x = p()->x;
        type(special_keys(n, e()->x > p()->x));
        if (in_place) {
            p()->x = p()->xprevious = x;
            p()->xspeed = p()->dash = 0;
        }
        press(eng::kKeyZ);
    }
    template <typename List>
    int logged(const List& list, const std::string& sound) {
        const eng::SoundId id = w().assets().sound(sound);
        return static_cast<int>(std::count(list.begin(), list.end(), id));
    }
    static Setup setup(const Options& o) {
        Setup s;
        s.player = o.player;
        s.enemy = o.enemy;
        s.training = o.training;
        return s;
    }
};

}  // namespace testing_support
