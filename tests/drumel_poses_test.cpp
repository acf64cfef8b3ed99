// drumel's intro (looping, ending at a pass through frame 6 after the intro voice), the
// victory pose and the inverting rectangle its Draw lays during the illusion.
#include <gtest/gtest.h>

#include <vector>

#include "core/globals.h"
#include "engine/colors.h"
#include "engine/platform.h"
#include "tests/drumel_support.h"

namespace {

using drumel_test::DrumelFight;
using game::Fighter;
using game::Side;

// Both loops give up after 300 steps, so an intro that hangs fails at the ASSERT after its loop
// instead of running for ever. The first loop waits out the pre-intro, the second follows the
// intro until the fight starts.
TEST(DrumelPoses, IntroLoopsAndEndsAtAPassThroughFrameSix) {
    for (Side s : {Side::player, Side::enemy}) {
        SCOPED_TRACE(int(s));
        DrumelFight d("drumel", "drumel", 1, false);
        // Made in the match controller's first Step; its first Step chooses the pre-intro,
        // which shows from the step after.
        d.step(3);
        Fighter& f = d.side(s);
        EXPECT_EQ(f.intro_begin, 1);
        EXPECT_TRUE(f.playing("snd_drumel_intro")) << "the voice starts in the first step";
        int steps = 0;
        while (f.intro == 0 && steps < 300) {
            EXPECT_GE(f.animation_current, 69);
            EXPECT_LT(f.animation_current, 72.5);
            d.step(), ++steps;
        }
        ASSERT_EQ(f.intro, 1);
        const double speed = s == Side::player ? 0.3 : 0.5;
        int voice_ended = -1, passes_after = 0;
        for (steps = 0; f.start == 0 && steps < 300; ++steps) {
            d.step();
            EXPECT_EQ(f.intro_begin, 0);
            // In the step that ends the intro, intro is no longer 1, so that step's speed is not
            // checked.
            if (f.intro == 1) { EXPECT_EQ(f.animation_speed, speed) << "no hold"; }
            // Keeps the index of the first step with the voice silent; -1 means it still plays. It
            // is set before the next line, so a pass through 6 in that same step counts too.
            if (voice_ended < 0 && !f.playing("snd_drumel_intro")) voice_ended = steps;
            if (voice_ended >= 0 && f.animation_current > 5.99999 && f.animation_current < 6.00001) ++passes_after;
        }
        ASSERT_EQ(f.start, 1);
        EXPECT_EQ(f.intro, 0);
        EXPECT_NEAR(f.animation_current, 6, 1e-5);
        EXPECT_EQ(passes_after, 1) << "the first pass through 6 after the voice";
        // steps was raised once more after the last step, so steps - 1 is that step's index. The
        // bounds are the steps in which the animation moves on by six frames: 6 / 0.3 = 20 and 6 /
        // 0.5 = 12.
        EXPECT_LE(steps - 1 - voice_ended, s == Side::player ? 20 : 12);
    }
}

TEST(DrumelPoses, VictoryHoldsAt82OnlyWhileTheLoserIsOut) {
    for (double loser_hp : {0.0, 5000.0}) {
        DrumelFight d("drumel", "drumel", 0);
        Fighter& p = *d.p();
        Fighter& e = *d.e();
        bool held = false, looped = false, voiced = false, reached = false;
        for (int i = 0; i < 40; ++i) {
            // Set again before every step, so nothing the fight writes to these fields carries
            // over into the next one.
            p.victory = 1;
            e.fall = 1;
            e.hp = loser_hp;
            d.step();
            voiced = voiced || d.started("snd_drumel_ebbrin_cordla_no_wexa") == 1;
            if (p.animation_start == 75) {
                held = held || (p.animation_current == 82 && p.animation_speed == 0);
                // Tested before reached is updated: a frame below 76 counts as a loop once an
                // earlier step got to 82, so the opening frames from 75 do not.
                looped = looped || (reached && p.animation_current < 76);
                reached = reached || p.animation_current >= 82;
            }
        }
        EXPECT_TRUE(voiced);
        EXPECT_EQ(held, loser_hp <= 0) << loser_hp;
        EXPECT_EQ(looped, loser_hp > 0) << loser_hp;
    }
}

// Records what the fighters draw, with the blend each call is made in.
class RecordingRenderer : public eng::Renderer {
public:
    struct Call {
        char kind;  // 's' sprite, 'r' rect
        eng::Blend blend;
        int color;
        double x1, y1, x2, y2;
        eng::SpriteId sprite;
    };
    std::vector<Call> calls;
    // The blend is state: a recorded call copies whatever was set last.
    eng::Blend blend = eng::Blend::normal;

    void set_blend(eng::Blend b) override { blend = b; }
    void sprite(const eng::SpriteDraw& s) override { calls.push_back({'s', blend, s.color, s.x, s.y, 0, 0, s.sprite}); }
    void rect(double x1, double y1, double x2, double y2, int color, double) override {
        calls.push_back({'r', blend, color, x1, y1, x2, y2, eng::kNone});
    }
    bool wants_pictures() const override { return true; }
};

TEST(DrumelPoses, IllusionInvertsWhatWasDrawnBeforeDrumel) {
    DrumelFight d;
    RecordingRenderer rec;
    d.w().draw().set_renderer(&rec);
    Fighter& p = *d.p();
    const eng::SpriteId sheet = d.w().assets().sprite("spr_drumel");
    auto inverting = [&] {
        int n = 0;
        for (const auto& c : rec.calls) n += c.kind == 'r' && c.blend == eng::Blend::inverse_destination;
        return n;
    };
    d.step();
    EXPECT_EQ(inverting(), 0);
    d.start_special(Side::player, 4);
    while (p.flags.at("drumel_halvorn") == 0) d.step();
    // Calls pile up over the steps; clearing here makes the count cover a single step.
    rec.calls.clear();
    d.step();
    ASSERT_EQ(inverting(), 1);
    // size() stands for "not found": without a matching sprite own stays there and the ASSERT_LT
    // below fails.
    size_t own = rec.calls.size(), inv = rec.calls.size();
    for (size_t i = 0; i < rec.calls.size(); ++i) {
        const auto& c = rec.calls[i];
        // Both fighters are drumel and share the sheet, so x tells the player's sprite from the
        // enemy's. The last condition keeps the first match.
        if (c.kind == 's' && c.sprite == sheet && c.x1 == p.x && own == rec.calls.size()) own = i;
        if (c.kind == 'r' && c.blend == eng::Blend::inverse_destination) inv = i;
    }
    // This also makes inv at least 1, which calls[inv - 1] below relies on.
    ASSERT_LT(own, inv);
    const auto& r = rec.calls[inv];
    EXPECT_EQ(r.color, eng::kWhite);
    EXPECT_EQ(r.x1, 0);
    EXPECT_EQ(r.y1, 0);
    EXPECT_EQ(r.x2, d.w().room_width());
    EXPECT_EQ(r.y2, d.w().room_height());
    EXPECT_EQ(rec.calls[inv - 1].kind, 'r') << "laid over the tint that follows drumel's sprite";
    // Whatever is drawn afterwards is drawn in the normal blend and keeps its colours.
    for (size_t i = inv + 1; i < rec.calls.size(); ++i) EXPECT_EQ(rec.calls[i].blend, eng::Blend::normal) << i;
    // The release turns it off.
    while (p.flags.at("drumel_halvorn") == 1) d.step();
    rec.calls.clear();
    d.step();
    EXPECT_EQ(inverting(), 0);
    // rec is declared after d and so is destroyed before it; detaching leaves the world no pointer
    // to a dead renderer.
    d.w().draw().set_renderer(nullptr);
}

}  // namespace
