#include "match/game_controller.h"

#include <iostream>

#include "core/character.h"
#include "core/fighter.h"
#include "core/globals.h"
#include "engine/colors.h"
#include "engine/json.h"
#include "engine/num.h"
#include "engine/world.h"

namespace game {

namespace {

using eng::on;

struct Pair {
    Fighter* player = nullptr;
    Fighter* enemy = nullptr;
};

Pair fighters(const eng::World& w) {
    return {static_cast<Fighter*>(w.first(w.type("player_pa"))), static_cast<Fighter*>(w.first(w.type("enemy_pa")))};
}

// Knock-out of `loser` while the winner is not in a special.
void knockout_test(eng::World& w, Fighter& winner, Fighter& loser) {
    // Training mode never ends a fight. A winner still in a special only delays the result: the
    // test runs again every End Step, so the knock-out comes once the special is over, provided
    // the loser's health is still 0 or less.
    if (!eng::le(loser.hp, 0) || !eng::eq(G().training, 0) || !eng::eq(winner.special_true, 0)) return;
    G().start = 0;
    winner.victory = 1;
    loser.defeat = 1;
    winner.control = 0;
    loser.control = 0;
    if (w.ads().interstitial_status() == "Ready") w.ads().show_interstitial();
}

}  // namespace

void GameController::on_create() {
    G().start = 1;
    G().color = eng::kBlack;
    timer[kIntroTimer] = 15;
    next_room = 0;
}

void GameController::on_timer(int index) {
    if (index != kIntroTimer) return;
    eng::World& w = world();
    w.each(w.type("player_pa"), [](eng::Instance& i) { static_cast<Fighter&>(i).intro = 1; });
    w.each(w.type("enemy_pa"), [](eng::Instance& i) { static_cast<Fighter&>(i).intro = 1; });
}

void GameController::on_step() {
    eng::World& w = world();
    Pair p = fighters(w);
    if (!p.player && !p.enemy) {
        const std::string& pk = G().player_character;
        const std::string& ek = G().enemy_character;
        // A stage entered with a side that has no character (none chosen, or a key of no
        // fighter) holds no fight: back to the choice.
        if (!character_ready(w, pk) || !character_ready(w, ek)) {
            std::cerr << "fighter: no character '" << (character_ready(w, pk) ? ek : pk)
                      << "' to fight with; back to character select\n";
            w.goto_room(w.room("rm_character_select"));
            return;
        }
        w.create(fighter_type_name(pk), kPlayerStartX, kFighterStartY);
        w.create(ai_fighter_type_name(ek), kEnemyStartX, kFighterStartY);
        p = fighters(w);
    }
    if (p.player && p.enemy && on(p.player->start) && on(p.enemy->start)) {
        G().start = 1;
        p.player->control = p.enemy->control = 1;
        p.player->start = p.enemy->start = 0;
    }
}

void GameController::on_end_step() {
    eng::World& w = world();
    const Pair p = fighters(w);
    if (!p.player || !p.enemy) return;
    knockout_test(w, *p.player, *p.enemy);
    knockout_test(w, *p.enemy, *p.player);
}

void GameController::on_draw() {
    eng::World& w = world();
    const Pair p = fighters(w);
    const bool special = (p.player && on(p.player->special_true)) || (p.enemy && on(p.enemy->special_true));
    if (special) {
        eng::Draw& d = w.draw();
        d.set_color(G().color);
        d.set_alpha(0.8);
        d.rect(0, 0, w.room_width(), w.room_height());
        // Full opacity is restored so that what is drawn next does not inherit the 0.8.
        d.set_alpha(1);
    }
    const bool won = (p.player && on(p.player->victory)) || (p.enemy && on(p.enemy->victory));
    if (won) {
        next_room += 1;
        // The counter rises by one per drawn frame and keeps rising, so the equality holds on
        // frame 80 alone and the room change is requested once.
        if (eng::eq(next_room, kReturnFrames)) w.goto_room(w.room("rm_character_select"));
    }
}

void GameController::write_fields(eng::JsonWriter& j) const { j.field("next_room", next_room); }

// Drawn after the stage's floors and walls (depth 0) and before the fighters (-4 to -7)
// and their effects, so a special dims the stage behind the fighters, and a white-out
// laid by the fighters' own tint stays white.
constexpr double kControllerDepth = -1;

void install_game_controller(eng::World& w) {
    w.define({.name = "game_controller",
              .depth = kControllerDepth,
              .make = [] { return std::make_unique<GameController>(); }});
}

}  // namespace game
