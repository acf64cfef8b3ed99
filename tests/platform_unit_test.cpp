// The platform's own pieces: pacing, touch ids, key codes, the letterbox, the art hints,
// the software picture's blends and override files, and the synthesised sounds.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

#include "art/args.h"
#include "art/figure.h"
#include "art/generate.h"
#include "art/synth.h"
#include "engine/world.h"
#include "platform/sdl/font.h"
#include "platform/sdl/input_map.h"
#include "platform/sdl/pacer.h"
#include "platform/sdl/sdl_renderer.h"
#include "tests/support/software_screen.h"

namespace {

TEST(Pacer, KeepsAFixedRateWithoutDrift) {
    platform::Pacer p(30);
    const double period = 1.0 / 30;
    // Each step takes a third of its period: the waits bring every step onto its due time.
    double now = 100;
    for (int i = 0; i < 300; ++i) {
        now += period / 3;
        now += p.wait(now);
    }
    EXPECT_NEAR(now, 100 + period / 3 + 300 * period, 1e-6);  // the schedule starts at the first step
}

TEST(Pacer, CatchesUpBrieflyThenDropsALongBacklog) {
    platform::Pacer p(30);
    const double period = 1.0 / 30;
    EXPECT_NEAR(p.wait(0), period, 1e-9);
    // A little late: no wait while behind, and the schedule is kept once back on time.
    EXPECT_EQ(p.wait(period + 0.05), 0);
    EXPECT_EQ(p.wait(2 * period + 0.05), 0);
    EXPECT_NEAR(p.wait(3 * period), period, 1e-9);
    // Far behind (a stall of a second): the backlog is dropped and pacing restarts from now.
    EXPECT_EQ(p.wait(5.0), 0);
    EXPECT_NEAR(p.wait(5.0), period, 1e-9);
}

TEST(TouchSlots, FirstFingerIsZeroAndIdsAreReused) {
    platform::TouchSlots t;
    EXPECT_EQ(t.down(555), 0);
    EXPECT_EQ(t.down(777), 1);
    EXPECT_EQ(t.down(555), 0);  // the same finger again keeps its id
    EXPECT_EQ(t.up(555), 0);
    EXPECT_EQ(t.find(555), -1);
    EXPECT_EQ(t.down(888), 0);  // lowest free id
    EXPECT_EQ(t.find(777), 1);
    for (int f = 1000; f < 1008; ++f) EXPECT_GE(t.down(f), 2);
    EXPECT_EQ(t.down(2000), -1);  // all ten taken
    EXPECT_EQ(t.up(31337), -1);
}

TEST(KeyCodes, GameKeysMapToTheirCodes) {
    const std::pair<SDL_Keycode, int> cases[] = {{SDLK_LEFT, 37}, {SDLK_UP, 38},        {SDLK_RIGHT, 39}, {SDLK_DOWN, 40},
                                                 {SDLK_z, 90},    {SDLK_x, 88},         {SDLK_r, 82},     {SDLK_BACKSPACE, 8},
                                                 {SDLK_a, 65},    {SDLK_F1, -1}};
    for (const auto& [sdl, code] : cases) EXPECT_EQ(platform::key_code(sdl), code) << SDL_GetKeyName(sdl);
}

TEST(Letterbox, KeepsTheAspectAndCentres) {
    const SDL_FRect same = platform::SdlRenderer::letterbox(1136, 640, 1136, 640);
    EXPECT_FLOAT_EQ(same.x, 0);
    EXPECT_FLOAT_EQ(same.w, 1136);
    const SDL_FRect tall = platform::SdlRenderer::letterbox(1136, 640, 568, 800);  // bars above and below
    EXPECT_FLOAT_EQ(tall.w, 568);
    EXPECT_FLOAT_EQ(tall.h, 320);
    EXPECT_FLOAT_EQ(tall.y, 240);
    const SDL_FRect wide = platform::SdlRenderer::letterbox(1136, 640, 2000, 640);  // bars left and right
    EXPECT_FLOAT_EQ(wide.x, 432);
    EXPECT_FLOAT_EQ(wide.h, 640);
}

// A range hint whose numbers are no frame numbers (too large to hold, negative, not whole)
// is passed over rather than read as some other frame.
TEST(FighterArt, RangesPassOverNumbersThatNameNoFrame) {
    const art::Args a({"idle=0-3,99999999999-99999999999,5-x,-4-2,7", "walk=2147483648"});
    EXPECT_EQ(a.ranges("idle"), (std::vector<std::pair<int, int>>{{0, 3}, {7, 7}}));
    EXPECT_TRUE(a.ranges("walk").empty());
}

TEST(FighterArt, FramesTakeTheRoleOfTheirRange) {
    const art::Args a({"idle=0-3", "walk=4-9", "combo=13-16,17-23,24-30", "hurt=35-37", "down=39-42", "standup=42-45"});
    struct Case {
        int frame;
        art::Role role;
        int variant;
    };
    const Case cases[] = {{0, art::Role::idle, 0},  {9, art::Role::walk, 0},   {14, art::Role::combo, 0},
                          {19, art::Role::combo, 1}, {30, art::Role::combo, 2}, {36, art::Role::hurt, 1},
                          {42, art::Role::down, 0},  {43, art::Role::standup, 0}, {50, art::Role::special, 0}};
    for (const auto& c : cases) {
        const art::FrameRole r = art::role_of(a, c.frame);
        EXPECT_EQ(r.role, c.role) << "frame " << c.frame;
        EXPECT_EQ(r.variant, c.variant) << "frame " << c.frame;
    }
}

TEST(HudArt, FilledAndEmptyFramesDiffer) {
    eng::Assets assets;
    eng::Sprite s;
    s.name = "bar", s.frames = 2, s.width = 20, s.height = 4, s.kind = "hudbar", s.args = {"color=ff0000"};
    const art::Canvas full = art::generate_frame(assets, s, 0, nullptr), empty = art::generate_frame(assets, s, 1, nullptr);
    EXPECT_GT(full.at(10, 2).r, 150);
    EXPECT_LT(empty.at(10, 2).r, 100);
    EXPECT_EQ(empty.at(10, 2).a, 255);  // the track is opaque
    // A bar drawn over a delayed bar keeps only the edge of its empty frame.
    s.args.push_back("empty=outline");
    const art::Canvas outline = art::generate_frame(assets, s, 1, nullptr);
    EXPECT_EQ(outline.at(10, 2).a, 0);
    EXPECT_EQ(outline.at(0, 2).a, 255);
    EXPECT_EQ(outline.at(10, 0).a, 255);
}

TEST(Sheets, LargeSheetsWrapIntoRowsAndStripsOverride) {
    const art::Sheet s = art::make_sheet(64, 80, 187);
    EXPECT_LE(s.pixels.width(), art::kSheetMaxWidth);
    EXPECT_EQ(s.cols * s.rows >= 187, true);
    EXPECT_EQ(s.frame_x(64), 0);
    EXPECT_EQ(s.frame_y(64), 80);

    // A strip of two frames and half of a third for a sprite of three: the third frame, which
    // it does not hold whole, is the generated one (solid blue), not a blank.
    const eng::Assets assets;
    eng::Sprite sp;
    sp.frames = 3, sp.width = 2, sp.height = 2, sp.kind = "solid", sp.args = {"color=0000ff"};
    art::Canvas strip(5, 2);
    strip.blend(2, 1, art::rgb(0x00ff00));
    strip.blend(4, 1, art::rgb(0x00ff00));
    EXPECT_EQ(art::frames_in_strip(strip, sp), 2);
    const art::Sheet o = art::sheet_from_strip(strip, assets, sp, nullptr);
    EXPECT_EQ(o.pixels.at(o.frame_x(1), o.frame_y(1) + 1).g, 255);
    EXPECT_EQ(o.pixels.at(o.frame_x(0), o.frame_y(0) + 1).a, 0);  // the strip's own clear pixel
    const art::Color third = o.pixels.at(o.frame_x(2), o.frame_y(2) + 1);
    EXPECT_EQ(third.a, 255);
    EXPECT_GT(third.b, 150);
    EXPECT_LT(third.g, 100);
    // A strip shorter than the frames holds none of them: every frame is the generated one.
    const art::Canvas low(6, 1);
    EXPECT_EQ(art::frames_in_strip(low, sp), 0);
    const art::Sheet g = art::sheet_from_strip(low, assets, sp, nullptr);
    for (int f = 0; f < 3; ++f) EXPECT_GT(g.pixels.at(g.frame_x(f), g.frame_y(f) + 1).b, 150) << f;
}

TEST(Synth, SoundsLastTheirLengthInSteps) {
    eng::Sound voice{"snd_a_voice", 30, "voice", {}}, hit{"snd_hit", 8, "impact", {}}, fx{"snd_fx", 15, "effect", {}};
    for (const auto* s : {&voice, &hit, &fx}) {
        const auto pcm = art::synthesise(*s, 22050, 30);
        EXPECT_EQ(pcm.size(), static_cast<size_t>(s->length * 22050 / 30)) << s->name;
        int peak = 0;
        for (int16_t v : pcm) peak = std::max(peak, std::abs(static_cast<int>(v)));
        EXPECT_GT(peak, 1000) << s->name << " is silent";
    }
}

// The software picture: a world with one room and two sprites, drawn through SdlRenderer.
class SoftwarePicture : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::path(::testing::TempDir()) / "platform_assets";
        std::filesystem::create_directories(dir / "sprites");
        ASSERT_EQ(font.open("", 16), "");
        ASSERT_EQ(w.assets().parse_manifest("sprite spr_box 1 4 4 0 0 0 0 4 4 hudbar color=ffffff\n"
                                            "sprite spr_file 1 2 2 0 0 0 0 2 2 hidden\n"
                                            "sprite spr_clear 1 16 16 8 8 0 0 16 16 hidden\n"
                                            "sprite spr_ring 1 24 24 12 12 0 0 24 24 effect shape=spin color=a0a0a0 color2=e0e0ff\n",
                                            "test"),
                  "");
        ASSERT_EQ(w.parse_rooms("room rm_test 64 32\nbackground 16777215\n", "test"), "");
        w.start_in(w.room("rm_test"));
        screen = std::make_unique<testing_support::SoftwareScreen>(w, font, dir.string(), 64, 32);
        renderer = &screen->renderer();
        eng::FrameSetup fs;
        fs.view_w = 64, fs.view_h = 32, fs.display_w = 64, fs.display_h = 32;
        renderer->begin_frame(fs);
    }
    SDL_Color pixel(int x, int y) { return screen->pixel(x, y); }
    // The whole picture, pixel by pixel, once the grey ground and then the sprite are drawn.
    std::vector<SDL_Color> grey_then(eng::Blend blend, const eng::SpriteDraw& d) {
        renderer->set_blend(eng::Blend::normal);
        renderer->rect(0, 0, 64, 32, 0x808080, 1);
        renderer->set_blend(blend);
        renderer->sprite(d);
        renderer->set_blend(eng::Blend::normal);
        std::vector<SDL_Color> px;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 64; ++x) px.push_back(pixel(x, y));
        return px;
    }

    std::filesystem::path dir;
    eng::World w;
    platform::GameFont font;
    std::unique_ptr<testing_support::SoftwareScreen> screen;
    platform::SdlRenderer* renderer = nullptr;
};

TEST_F(SoftwarePicture, InverseDestinationRectangleInvertsWhatIsThere) {
    EXPECT_EQ(pixel(5, 5).r, 255);  // the room's white background
    renderer->rect(0, 0, 10, 10, 0x0000FF, 1);  // pure red (blue in the top byte)
    renderer->set_blend(eng::Blend::inverse_destination);
    renderer->rect(0, 0, 20, 20, 0xFFFFFF, 1);  // white: 1 - destination
    const SDL_Color in = pixel(5, 5), out = pixel(15, 15);
    EXPECT_EQ(in.r, 0);
    EXPECT_EQ(in.g, 255);
    EXPECT_EQ(in.b, 255);
    EXPECT_EQ(out.r, 0);  // white became black
    EXPECT_EQ(out.g, 0);
}

TEST_F(SoftwarePicture, SubtractiveRectangleDarkens) {
    renderer->set_blend(eng::Blend::subtractive);
    renderer->rect(0, 0, 10, 10, 0x000080, 1);  // takes 128 from red
    const SDL_Color c = pixel(2, 2);
    EXPECT_EQ(c.r, 127);
    EXPECT_EQ(c.g, 255);
}

TEST_F(SoftwarePicture, SpritesAreTintedMirroredAndOverriddenByFiles) {
    eng::SpriteDraw d;
    d.sprite = w.assets().sprite("spr_box");
    d.x = 20, d.y = 4, d.xscale = -2, d.yscale = 2, d.color = 0x00FF00;  // green tint, mirrored about x
    renderer->sprite(d);
    EXPECT_EQ(pixel(15, 6).r, 0);
    EXPECT_GT(pixel(15, 6).g, 200);
    EXPECT_EQ(pixel(21, 6).r, 255);  // right of the origin stays background

    // An override file replaces the generated (here invisible) picture.
    SDL_Surface* red = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(red, nullptr, SDL_MapRGBA(red->format, 0, 0, 255, 255));
    ASSERT_EQ(IMG_SavePNG(red, (dir / "sprites" / "spr_file.png").string().c_str()), 0);
    SDL_FreeSurface(red);
    eng::SpriteDraw f;
    f.sprite = w.assets().sprite("spr_file");
    f.x = 40, f.y = 20;
    renderer->sprite(f);
    EXPECT_EQ(pixel(40, 20).b, 255);
    EXPECT_EQ(pixel(40, 20).r, 0);
}

bool same(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

// A sprite that shows nothing changes no pixel in the additive and the subtractive blend,
// placed plainly, scaled, mirrored or turned, at full and at half opacity.
TEST_F(SoftwarePicture, TransparentSpriteChangesNothingInEitherBlend) {
    eng::SpriteDraw plain;
    plain.sprite = w.assets().sprite("spr_clear");
    plain.x = 30, plain.y = 16;
    const std::vector<SDL_Color> ground = grey_then(eng::Blend::normal, eng::SpriteDraw{});
    for (const eng::Blend blend : {eng::Blend::subtractive, eng::Blend::additive})
        for (const double angle : {0.0, 35.0})
            for (const double scale : {1.0, -1.5})
                for (const double alpha : {1.0, 0.5}) {
                    SCOPED_TRACE(::testing::Message() << (blend == eng::Blend::additive ? "additive" : "subtractive") << " angle "
                                                      << angle << " scale " << scale << " alpha " << alpha);
                    eng::SpriteDraw d = plain;
                    d.angle = angle, d.xscale = scale, d.yscale = std::abs(scale), d.alpha = alpha;
                    const std::vector<SDL_Color> px = grey_then(blend, d);
                    int changed = 0;
                    for (size_t i = 0; i < px.size(); ++i) changed += !same(px[i], ground[i]);
                    EXPECT_EQ(changed, 0);
                }
}

// A turned ring in subtractive blend darkens the ground where its picture is opaque (where
// the same ring drawn plainly covers it) and nowhere else, and never brightens it.
TEST_F(SoftwarePicture, SubtractiveSpriteDarkensOnlyWhereItIsOpaque) {
    eng::SpriteDraw d;
    d.sprite = w.assets().sprite("spr_ring");
    d.x = 32, d.y = 16, d.angle = 40;
    const std::vector<SDL_Color> ground = grey_then(eng::Blend::normal, eng::SpriteDraw{});
    const std::vector<SDL_Color> plain = grey_then(eng::Blend::normal, d);
    const std::vector<SDL_Color> sub = grey_then(eng::Blend::subtractive, d);
    // Where the plain ring covers the ground, widened by a pixel for the turned edges.
    auto covered = [&](int x, int y) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int i = std::clamp(y + dy, 0, 31) * 64 + std::clamp(x + dx, 0, 63);
                if (!same(plain[static_cast<size_t>(i)], ground[static_cast<size_t>(i)])) return true;
            }
        return false;
    };
    int darkened = 0, ring = 0, stray = 0, brighter = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x) {
            const size_t i = static_cast<size_t>(y) * 64 + x;
            ring += !same(plain[i], ground[i]);
            const SDL_Color s = sub[i], g = ground[i];
            brighter += s.r > g.r || s.g > g.g || s.b > g.b;
            if (same(s, g)) continue;
            ++darkened;
            stray += !covered(x, y);
        }
    EXPECT_EQ(brighter, 0);
    EXPECT_EQ(stray, 0) << "darkened where the ring is transparent";
    EXPECT_GT(ring, 60);
    EXPECT_GT(darkened, ring / 2) << "the opaque ring darkens the ground";
    EXPECT_LT(darkened, 24 * 24 / 2) << "not the whole square of the sprite";
}

TEST_F(SoftwarePicture, TextIsMeasuredByTheFont) {
    EXPECT_EQ(renderer->text_width("Hello"), font.width("Hello"));
    EXPECT_GT(font.width("WWWW"), font.width("iiii"));
    EXPECT_EQ(font.width(""), 0);
}

}  // namespace
