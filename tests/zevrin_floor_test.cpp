// zevrin on the floor: standing 3 px lower and drawn at 0.9 of its sheet's height, it still
// rests on the floor, jumps as high as the other fighters and flies when knocked back or
// knocked out, on both sides.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/combat/combo.h"
#include "engine/keys.h"
#include "tests/support/duel.h"
#include "tests/support/picture.h"

namespace {

using game::Fighter;
using game::Side;
using testing_support::Duel;

Duel::Options fight(const std::string& player, const std::string& enemy, int training) {
    Duel::Options o;
    o.player = player;
    o.enemy = enemy;
    o.training = training;
    return o;
}

// Where a fighter went while it was off the floor.
struct Flight {
    double start_y = 0;
    double top = 0;       // the highest point reached (smallest y)
    double end_y = 0;     // where it stood again
    double moved_x = 0;   // horizontal travel
    bool landed = false;  // back on the ground at the end
};

// Steps until the fighter, which stood at `start_y`, has left the floor and stood on it
// again (at most `limit` steps).
Flight follow(Duel& d, Fighter& f, double start_y, int limit = 60) {
    Flight fl;
    fl.start_y = start_y;
    fl.top = f.y;
    const double x0 = f.x;
    bool left = false;
    for (int i = 0; i < limit; ++i) {
        d.step();
        fl.top = std::min(fl.top, f.y);
        left = left || f.y < start_y;
        if (left && f.ground == 1) break;
    }
    fl.end_y = f.y;
    fl.moved_x = f.x - x0;
    fl.landed = left && f.ground == 1;
    return fl;
}

// A fighter at rest stands on the floor: a floor solid 1 px below it, none where it stands.
void expect_on_floor(Duel& d, const Fighter& f) {
    const eng::TypeId floor = d.w().type("block_pa");
    EXPECT_TRUE(d.w().meeting(f, f.x, f.y + 1, floor)) << "floating";
    EXPECT_FALSE(d.w().meeting(f, f.x, f.y, floor)) << "sunk in the floor";
    EXPECT_EQ(f.ground, 1);
}

// The up key lifts the player's zevrin, and zevrin_AI jumps with a player who jumps close
// to it, as high as tavrin does in the same place; both land at y 436.
TEST(ZevrinFloor, StandsOnTheFloorAndJumpsAsHighAsTheOthers) {
    for (Side s : {Side::player, Side::enemy}) {
        for (const char* key : {"tavrin", "zevrin"}) {
            SCOPED_TRACE(std::string(key) + (s == Side::player ? " as the player" : " as the computer"));
            // The computer's decisions run only outside training and with control.
            Duel d(s == Side::player ? fight(key, "tavrin", 1) : fight("tavrin", key, 0));
            if (s == Side::enemy) d.hand_computer_control();
            Fighter& f = d.side(s);
            const double rest_y = std::string(key) == "zevrin" ? 436 : 433;
            EXPECT_DOUBLE_EQ(f.y, rest_y);
            expect_on_floor(d, f);
            d.place_enemy_ahead(10);  // close enough for the computer to jump with the player
            d.press(eng::kKeyUp);
            const Flight fl = follow(d, f, rest_y);
            EXPECT_TRUE(fl.landed);
            EXPECT_DOUBLE_EQ(fl.start_y - fl.top, 169);
            EXPECT_DOUBLE_EQ(fl.end_y, rest_y);
            expect_on_floor(d, f);
        }
    }
}

// The third counted hit knocks zevrin back and a hit at 0 hit points knocks it out: either
// way it flies up and away from the striker and comes down on the floor again.
TEST(ZevrinFloor, KnockBackAndKnockOutFly) {
    const struct {
        const char* what;
        double hp;     // zevrin's hit points before the hit
        double hurt;   // its stagger before the hit
        double combo;  // the striker's hits so far
    } cases[] = {{"knock-back by the third hit", 100000, 2, 2}, {"knock-out", 500, 0, 0}};
    for (Side s : {Side::player, Side::enemy}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (s == Side::player ? ", player zevrin" : ", zevrin_AI"));
            Duel d(s == Side::player ? fight("zevrin", "tavrin", 0) : fight("tavrin", "zevrin", 0));
            d.place_enemy_ahead(5);
            Fighter& z = d.side(s);
            Fighter& striker = d.side(game::other(s));
            z.hp = c.hp;
            z.hurt = c.hurt;
            striker.combo = c.combo;
            striker.can_att = 1;
            game::start_swing(striker, {7, 12, 16}, 2);
            for (int i = 0; i < 20 && z.fall != 1; ++i) d.step();
            ASSERT_EQ(z.fall, 1) << "the hit never landed";
            const Flight fl = follow(d, z, 436);
            EXPECT_TRUE(fl.landed);
            EXPECT_GT(fl.start_y - fl.top, 5) << "stayed on the floor";
            EXPECT_DOUBLE_EQ(fl.end_y, 436);
            EXPECT_GT(fl.moved_x * striker.facing(), 0) << "flew along the striker's facing";
        }
    }
}

// zevrin's box, shorter than the others' and with its top lower, still meets every distance rule of the
// fight against a fighter standing at y 433, on either side: walked into, the fighters touch
// with a gap of 0; a snap to 35-55 px from the opponent's x leaves a gap below 35 px; a combo
// hitbox 18 px ahead reaches an opponent within 15 px, whoever strikes.
TEST(ZevrinFloor, DistanceRulesReachTheOthers) {
    for (Side s : {Side::player, Side::enemy}) {
        SCOPED_TRACE(s == Side::player ? "player zevrin" : "zevrin_AI");
        Duel d(s == Side::player ? fight("zevrin", "tavrin", 1) : fight("tavrin", "zevrin", 1));
        eng::World& w = d.w();
        Fighter& p = *d.p();
        Fighter& e = *d.e();
        d.place_enemy_ahead(20);
        d.key_down(eng::kKeyRight);
        d.step(10);
        d.key_up(eng::kKeyRight);
        d.step();
        EXPECT_DOUBLE_EQ(d.gap(), 0) << "walked into the opponent";
        for (double snap : {35.0, 45.0, 50.0, 55.0}) {
            p.x = e.x - snap;
            EXPECT_LT(d.gap(), 35) << snap;
        }
        for (const char* kind : {"player_hitbox", "enemy_hitbox"}) {
            const bool player_strikes = std::string(kind) == "player_hitbox";
            Fighter& striker = player_strikes ? p : e;
            Fighter& victim = player_strikes ? e : p;
            p.x = e.x - 24 - 15;
            ASSERT_DOUBLE_EQ(d.gap(), 15);
            eng::Instance* hit = w.create(kind, striker.x + 18 * (player_strikes ? 1 : -1), striker.y);
            EXPECT_TRUE(w.meeting(*hit, hit->x, hit->y, w.type(player_strikes ? "enemy_pa" : "player_pa")))
                << kind << " at " << victim.type_name();
            hit->destroy();
        }
    }
}

// Display rows of a picture of the training field (1136 x 640) taken in the fighters' idle
// pose, over a plain backdrop (sky above the floor top, floor below): a column that only
// shows the background and the floor, and the bands of columns in which the player (made
// at x 260) and the computer (x 460) stand.
constexpr int kClearColumn = 60;
constexpr int kPlayerBand[2] = {300, 420}, kComputerBand[2] = {740, 840};
constexpr int kFirstRow = 400, kLastRow = 560;  // from above the knees to inside the floor

Uint32 pixel(SDL_Surface* s, int x, int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x] & 0xFFFFFFu;
}
// The lowest row in which some column of the band differs from the clear column: the
// fighter's lowest drawn pixel.
int lowest_drawn_row(SDL_Surface* s, const int band[2]) {
    int lowest = -1;
    for (int y = kFirstRow; y < kLastRow; ++y)
        for (int x = band[0]; x < band[1]; ++x)
            if (pixel(s, x, y) != pixel(s, kClearColumn, y)) lowest = y;
    return lowest;
}

// On the screen zevrin's feet rest on the floor as the other fighter's do: its lowest pixel
// lies in the same row as the other's, right above the floor, neither sunk into it nor above it.
TEST(ZevrinFloor, FeetAreDrawnOnTheFloor) {
    namespace ts = testing_support;
    const auto assets = ts::copy_of_assets(std::filesystem::path(::testing::TempDir()) / "zevrin_floor_assets");
    ASSERT_TRUE(ts::write_sprite_file(assets, "spr_backdrop_training_field", 1400, 480, [](int, int y) {
        return y < 434 ? SDL_Color{90, 140, 200, 255} : SDL_Color{110, 80, 50, 255};
    }));
    for (const auto& [player, enemy] : {std::pair{"zevrin", "tavrin"}, std::pair{"tavrin", "zevrin"}}) {
        SCOPED_TRACE(std::string(player) + " vs " + enemy);
        const std::string file = ::testing::TempDir() + "zevrin_floor_" + player + ".png";
        std::remove(file.c_str());
        const std::string cmd = std::string(FIGHTER_BINARY) + " --headless --steps 91 --room rm_training_field" +
                                " --player " + player + " --enemy " + enemy + " --training 1 --assets " + assets.string() + " --screenshot 90:" + file;
        ASSERT_EQ(std::system(cmd.c_str()), 0);
        SDL_Surface* raw = IMG_Load(file.c_str());
        ASSERT_NE(raw, nullptr) << IMG_GetError();
        SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(raw);
        ASSERT_NE(s, nullptr);
        SDL_LockSurface(s);
        int floor_row = kFirstRow;
        const Uint32 sky = pixel(s, kClearColumn, kFirstRow);
        while (floor_row < kLastRow && pixel(s, kClearColumn, floor_row) == sky) ++floor_row;
        ASSERT_LT(floor_row, kLastRow) << "no floor in the picture";
        // The backdrop's floor top (room y 434) falls inside a display row, so the row right
        // above the floor may show a sliver of sky: feet end in one of the two rows above it.
        const int player_feet = lowest_drawn_row(s, kPlayerBand), enemy_feet = lowest_drawn_row(s, kComputerBand);
        EXPECT_EQ(player_feet, enemy_feet);
        for (const int feet : {player_feet, enemy_feet}) {
            EXPECT_LT(feet, floor_row);
            EXPECT_GE(feet, floor_row - 2);
        }
        SDL_UnlockSurface(s);
        SDL_FreeSurface(s);
    }
}

}  // namespace
