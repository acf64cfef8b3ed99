/*
 * Builds the game world a scenario test steps through; the globals live outside the world, so they
 * are reset first, and the room is entered last, once the match choices are in them.
 */
#include "game/game.h"
#include "match/menu_rooms.h"
#include "tests/support/game_world.h"

#include <stdexcept>

namespace testing_support {

std::string asset_dir() { return std::string(FIGHTER_SOURCE_DIR) + "/assets"; }

GameWorld::GameWorld(const Setup& s) {
    game::reset_globals();
    world_ = std::make_unique<eng::World>();
    world_->set_platform(s.platform);
    world_->set_display(s.display_w, s.display_h);
    world_->random().seed(s.seed);
    // A non-empty result is the error text; throwing it stops the test from running on a partly
    // loaded game.
    if (auto e = game::load_game(*world_, asset_dir()); !e.empty()) throw std::runtime_error(e);
    world_->draw().set_renderer(&null_renderer_);
    // For a menu room the setup's player, enemy and training values are ignored.
    if (!game::is_menu_room(s.room)) {
        game::G().player_character = s.player;
        game::G().enemy_character = s.enemy;
        game::G().training = s.training;
        game::G().restart = 1;
    }
    if (const eng::TypeId sc = world_->find_type("screen_controller"); sc != eng::kNone) world_->create(sc, 0, 0);
    world_->start_in(world_->room(s.room));
}

}  // namespace testing_support
