// plovin's four specials from the payment to the end on both sides: hit points lost, the
// opponent's control taken and given back, the dimming, the shake, and every effect object
// ended; then the rules of each special that the whole runs do not show.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>

#include "core/anim.h"
#include "core/combat/hitbox.h"
#include "game/globals.h"
#include "tests/plovin_support.h"

namespace {

using game::Fighter;
using game::Side;
using plovin_test::kKinds;
using plovin_test::PlovinFight;

constexpr int kGrey = 8421504;
constexpr int kWhite = 16777215;
constexpr int kRed = 255;
constexpr size_t kKindCount = std::size(kKinds);

struct SpecialRun {
    int steps = 0;               // steps after the payment until nothing of it is staged
    double peak_alpha = 0;       // strongest full-room tint seen
    std::set<int> dims;          // dimming colours seen while staged
    bool control_kept = true;    // the victim had control in every staged step
    bool control_taken = true;   // the victim had no control in any staged step
    bool shook = false;          // cam_shake was 1 in some step
    std::array<std::set<int>, kKindCount> ids;  // instances seen of each effect kind
};

SpecialRun run_to_end(PlovinFight& d, Side s) {
    SpecialRun r;
    Fighter& a = d.side(s);
    Fighter& v = d.side(game::other(s));
    auto look = [&] {
        for (size_t k = 0; k < kKindCount; ++k)
            d.w().each(d.w().type(PlovinFight::effect(s, kKinds[k])), [&](eng::Instance& i) { r.ids[k].insert(i.id); });
    };
    while (PlovinFight::staged(a) && r.steps < 400) {
        r.control_taken = r.control_taken && v.control == 0;
        r.control_kept = r.control_kept && v.control == 1;
        if (a.special_true == 1) r.dims.insert(d.g().color);
        r.peak_alpha = std::max(r.peak_alpha, d.g().special_alpha);
        r.shook = r.shook || a.cam_shake == 1;
        look();
        d.step();
        ++r.steps;
    }
    look();
    return r;
}

TEST(PlovinSpecials, EachFromPaymentToTheEndOnBothSides) {
    struct Case {
        int special;
        int steps;           // the last step of the special, counted from the payment
        double hp_lost;
        bool takes_control;  // specials 2 to 4 take it at the payment on both sides
        int dim;             // the dimming colour while staged
        bool shakes;
        std::array<size_t, kKindCount> effects;  // shadow 1, line, shadow 2, 3, 4, explosions made
    };
    // 1: the shadow's fall boxes fell the victim once: special_damage 500.
    // 2: from 20 px the strike lands in one step (2000) and the finisher fells (2000).
    // 3: the first fall box of shadow 2 fells and costs 2500; the others find it down.
    // 4: the explosions deal nothing; the closing fall box costs 700.
    const Case cases[] = {
        {1, 24, 500, false, kGrey, false, {1, 0, 0, 0, 0, 0}},
        {2, 36, 2000 + 2000, true, 0, false, {0, 0, 0, 0, 0, 0}},
        {3, 34, 2500, true, kGrey, false, {0, 1, 1, 0, 0, 0}},
        {4, 53, 700, true, kGrey, true, {0, 1, 0, 1, 1, 4}},
    };
    for (Side s : {Side::player, Side::enemy}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "side " << int(s) << " special " << c.special);
            PlovinFight d;
            d.place_enemy(20);
            Fighter& a = d.side(s);
            Fighter& v = d.side(game::other(s));
            v.control = 1;
            d.g().color = kRed;
            d.start(s, c.special);
            d.set_gap(20);  // the player's arrow keys walked it
            const SpecialRun r = run_to_end(d, s);
            EXPECT_EQ(r.steps, c.steps);
            EXPECT_DOUBLE_EQ(100000 - v.hp, c.hp_lost);
            EXPECT_EQ(v.fall, 1) << "every special fells the victim";
            EXPECT_EQ(v.control, 1);
            if (c.takes_control) {
                EXPECT_TRUE(r.control_taken);
            } else {
                EXPECT_TRUE(r.control_kept);
            }
            EXPECT_EQ(r.dims, std::set<int>{c.dim});
            EXPECT_EQ(r.shook, c.shakes);
            EXPECT_EQ(a.cam_shake, 0);
            EXPECT_EQ(r.peak_alpha, 0) << "no special raises the tint";
            EXPECT_EQ(d.g().special_color, kWhite);
            EXPECT_EQ(a.special_true, 0);
            EXPECT_EQ(a.can_att, 1);
            for (size_t k = 0; k < kKindCount; ++k) EXPECT_EQ(r.ids[k].size(), c.effects[k]) << kKinds[k];
            int extra = 0;
            while (d.effects_alive(s) && extra < 30) d.step(), ++extra;
            EXPECT_FALSE(d.effects_alive(s));
        }
    }
}

}  // namespace
