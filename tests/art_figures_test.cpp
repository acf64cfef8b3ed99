// The generated characters: the pictures the game draws mirrored carry no writing, and the
// fifteen fighters differ in colour and in outline, so the portraits alone tell them apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "art/figure.h"
#include "art/generate.h"
#include "engine/assets.h"

namespace {

// Counts what it is asked to write and writes nothing.
class RecordingFont : public art::CaptionFont {
public:
    art::Canvas render(const std::string& text, int, art::Color) override {
        written.push_back(text);
        return art::Canvas(1, 1);
    }
    std::vector<std::string> written;
};

const char* const kRoster[] = {"tavrin", "kelmor", "ombrel", "wenlo",  "bruvik", "drumel", "yoreth", "feskar",
                               "ilvane", "sorvel", "qorran", "jeskel", "hadrel", "plovin", "zevrin"};

class FiguresTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(assets.load_manifest(std::string(FIGHTER_SOURCE_DIR) + "/assets/manifest.txt"), ""); }
    const eng::Sprite& sprite(const std::string& name) const { return assets.sprite_at(assets.find_sprite(name)); }
    eng::Assets assets;
};

// Portraits and preview pictures are drawn mirrored on the opponent's side, fighters and
// effects whenever they face left: none of their frames may hold a caption.
TEST_F(FiguresTest, MirroredPicturesCarryNoWriting) {
    const std::string mirrored_kinds[] = {"portrait", "preview", "fighter", "effect"};
    int sprites = 0;
    for (eng::SpriteId id = 0; id < assets.sprite_count(); ++id) {
        const eng::Sprite& sp = assets.sprite_at(id);
        if (std::find(std::begin(mirrored_kinds), std::end(mirrored_kinds), sp.kind) == std::end(mirrored_kinds)) continue;
        RecordingFont font;
        art::generate_sheet(assets, sp, &font);
        EXPECT_TRUE(font.written.empty()) << sp.name << " writes \"" << (font.written.empty() ? "" : font.written[0]) << "\"";
        ++sprites;
    }
    EXPECT_GT(sprites, 100);
}

// CIE 1976 colour difference: about 2 is just noticeable, the old near-twin reds were 20 apart.
double delta_e(art::Color a, art::Color b) {
    auto lab = [](art::Color c) {
        auto lin = [](uint8_t v) {
            const double u = v / 255.0;
            return u <= 0.04045 ? u / 12.92 : std::pow((u + 0.055) / 1.055, 2.4);
        };
        const double r = lin(c.r), g = lin(c.g), bl = lin(c.b);
        const double x = (0.4124 * r + 0.3576 * g + 0.1805 * bl) / 0.95047, y = 0.2126 * r + 0.7152 * g + 0.0722 * bl,
                     z = (0.0193 * r + 0.1192 * g + 0.9505 * bl) / 1.08883;
        auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
        return std::array<double, 3>{116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
    };
    const auto p = lab(a), q = lab(b);
    return std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]);
}

TEST_F(FiguresTest, EveryTwoFightersWearClearlyDifferentColours) {
    for (size_t i = 0; i < std::size(kRoster); ++i)
        for (size_t j = i + 1; j < std::size(kRoster); ++j) {
            const art::Palette a = art::palette_of(art::Args(sprite(std::string("spr_") + kRoster[i]).args));
            const art::Palette b = art::palette_of(art::Args(sprite(std::string("spr_") + kRoster[j]).args));
            EXPECT_GE(delta_e(a.body, b.body), 28) << kRoster[i] << " and " << kRoster[j];
        }
}

// The standing frame's outline (its opaque pixels) differs between every two fighters by
// more than a change of colour could make: hair, headgear, sleeves, what they wear, build.
TEST_F(FiguresTest, EveryTwoFightersStandInDifferentOutlines) {
    std::vector<std::vector<bool>> outlines;
    for (const char* key : kRoster) {
        const art::Canvas c = art::generate_frame(assets, sprite(std::string("spr_") + key), 0, nullptr);
        std::vector<bool> mask;
        for (int y = 0; y < c.height(); ++y)
            for (int x = 0; x < c.width(); ++x) mask.push_back(c.at(x, y).a > 128);
        outlines.push_back(mask);
    }
    for (size_t i = 0; i < outlines.size(); ++i)
        for (size_t j = i + 1; j < outlines.size(); ++j) {
            int differ = 0;
            for (size_t k = 0; k < outlines[i].size(); ++k) differ += outlines[i][k] != outlines[j][k];
            EXPECT_GE(differ, 60) << kRoster[i] << " and " << kRoster[j];
        }
}

// ------------------------------------------------------------------ portraits and previews

bool same(art::Color a, art::Color b, int tol) {
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol && std::abs(a.a - b.a) <= tol;
}

// Every portrait, large on character select and small in the HUD: the rim runs unbroken
// along the bottom, where the bust is cut; just inside it the bust has faded into the
// panel; and a band inside the rim at the top holds nothing of the figure, so a hat, a bun
// or pins stand whole.
TEST_F(FiguresTest, PortraitBustsStayInsideTheirFrames) {
    for (const char* name : {"spr_character_select_button", "spr_player_number", "spr_enemy_number"}) {
        const eng::Sprite& sp = sprite(name);
        const int w = sp.width, h = sp.height, rim = static_cast<int>(std::ceil(std::max(1.0, w * 0.04))), corner = static_cast<int>(w * 0.12) + 1;
        for (int f = 0; f < sp.frames; ++f) {
            SCOPED_TRACE(std::string(name) + " of " + kRoster[f]);
            const art::Canvas c = art::generate_frame(assets, sp, f, nullptr);
            const art::Color rim_colour = c.at(0, h / 2), panel = c.at(rim + 1, rim + 1 + corner);
            int broken = 0, unfaded = 0, above = 0;
            for (int x = corner; x < w - corner; ++x) {
                broken += !same(c.at(x, h - 1), rim_colour, 0);
                unfaded += !same(c.at(x, h - rim - 1), panel, 8);
                for (int y = rim; y < rim + std::max(1, h / 40); ++y) above += !same(c.at(x, y), panel, 0);
            }
            EXPECT_EQ(broken, 0) << "figure over the bottom rim";
            EXPECT_EQ(unfaded, 0) << "the bust stops at a flat line above the rim";
            EXPECT_EQ(above, 0) << "the figure reaches the top of the frame";
        }
    }
}

// Every preview picture holds its whole figure: nothing of it within 3 px of the picture's
// edges, where the picture would cut it.
TEST_F(FiguresTest, PreviewsHoldTheirWholeFigure) {
    const eng::Sprite& sp = sprite("spr_menu_characters_right");
    for (int f = 0; f < sp.frames; ++f) {
        const art::Canvas c = art::generate_frame(assets, sp, f, nullptr);
        int near_edge = 0;
        for (int y = 0; y < c.height(); ++y)
            for (int x = 0; x < c.width(); ++x)
                if (x < 3 || y < 3 || x >= c.width() - 3 || y >= c.height() - 3) near_edge += c.at(x, y).a > 16;
        EXPECT_EQ(near_edge, 0) << kRoster[f];
    }
}

// Every frame of every sheet that holds a standing figure (the fighters' sheets and the
// effects drawn as a figure) keeps the whole figure inside the frame: nothing of it on the
// frame's left, right or top edge, where the picture would cut it off (feet, hats, a
// thrown-back head at a knock-down). The feet stand on the bottom row, which is the ground.
TEST_F(FiguresTest, EveryFigureStandsWholeInsideItsFrame) {
    int frames = 0;
    for (eng::SpriteId id = 0; id < assets.sprite_count(); ++id) {
        const eng::Sprite& sp = assets.sprite_at(id);
        const bool figure = sp.kind == "fighter" ||
                            (sp.kind == "effect" && art::Args(sp.args).text("shape") == "figure");
        if (!figure) continue;
        const art::Sheet sheet = art::generate_sheet(assets, sp, nullptr);
        for (int f = 0; f < sp.frames; ++f, ++frames) {
            const int fx = sheet.frame_x(f), fy = sheet.frame_y(f), w = sheet.frame_w, h = sheet.frame_h;
            int left = 0, right = 0, top = 0;
            for (int y = 0; y < h; ++y) {
                left += sheet.pixels.at(fx, fy + y).a > 0;
                right += sheet.pixels.at(fx + w - 1, fy + y).a > 0;
            }
            for (int x = 0; x < w; ++x) top += sheet.pixels.at(fx + x, fy).a > 0;
            EXPECT_EQ(left + right + top, 0) << sp.name << " frame " << f << " (role " << static_cast<int>(art::role_of(art::Args(sp.args), f).role)
                                             << ") is cut: " << left << " px on the left edge, " << right << " on the right, " << top
                                             << " on the top";
        }
    }
    EXPECT_GT(frames, 1500);
}

// The opaque body of a figure in a w x h window of a canvas at (ox, oy): its bounding box
// and where its lowest rows (the feet, or the whole body when it lies) lie. The ball of
// energy at a hand is left out (it is drawn to fit the frame), and so are glows and marks,
// which are never opaque.
struct Body {
    int x1 = 1 << 20, x2 = -1, y1 = 1 << 20, y2 = -1;
    double feet = 0;  // the middle of the span of the lowest rows
};
Body body_of(const art::Canvas& c, int ox, int oy, int w, int h, art::Color orb, int feet_rows) {
    auto solid = [&](int x, int y) {
        const art::Color p = c.at(ox + x, oy + y);
        return p.a >= 250 && !same(art::Color{p.r, p.g, p.b, 255}, art::Color{orb.r, orb.g, orb.b, 255}, 30);
    };
    Body b;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (solid(x, y)) b.x1 = std::min(b.x1, x), b.x2 = std::max(b.x2, x), b.y1 = std::min(b.y1, y), b.y2 = std::max(b.y2, y);
    int lo = w, hi = -1;
    for (int y = b.y2 + 1 - feet_rows; y <= b.y2; ++y)
        for (int x = 0; x < w; ++x)
            if (y >= 0 && solid(x, y)) lo = std::min(lo, x), hi = std::max(hi, x);
    b.feet = (lo + hi + 1) / 2.0;
    return b;
}

// How each fighter frame was fitted into its frame, against the same pose drawn at full size
// with room all round: the size (the body's width plus height from the ground, one to the
// other) and where the feet are (the lowest 6 px of the body), or the middle of a lying body.
struct Fitted {
    double scale;       // the frame's body against the full-size one
    double feet;        // the feet's x in the frame (a lying body's middle)
    double feet_there;  // where they are when the full-size pose is shrunk about its anchor
};
std::vector<Fitted> fitted_frames(const eng::Sprite& sp, const art::Sheet& sheet) {
    const art::Args args(sp.args);
    const art::Palette pal = art::palette_of(args);
    const art::Look look = art::look_of(args);
    const art::Color orb = art::shade(pal.accent, 1.6);
    const int w = sp.width, h = sp.height;
    const double fx = w / 2.0, fy = h - 1.0;
    std::vector<Fitted> out;
    for (int f = 0; f < sp.frames; ++f) {
        const art::FrameRole r = art::role_of(args, f);
        art::Canvas full(3 * w, 2 * h);
        art::draw_figure(full, fx + w, fy + h, h / 80.0, pal, look, r, f);
        const Body a = body_of(full, 0, 0, 3 * w, 2 * h, orb, 6), box = body_of(sheet.pixels, sheet.frame_x(f), sheet.frame_y(f), w, h, orb, 1);
        // The large canvas holds the frame at (w, h).
        const double full_size = (a.x2 - a.x1 + 1) + (fy + h + 1 - a.y1);
        const double size = (box.x2 - box.x1 + 1) + (fy + 1 - box.y1), k = size / full_size;
        const Body b = body_of(sheet.pixels, sheet.frame_x(f), sheet.frame_y(f), w, h, orb, 6);
        // The pose drawn at the frame's size, shrunk about the foot point.
        art::Canvas shrunk(3 * w, 2 * h);
        art::draw_figure(shrunk, fx + w, fy + h, h / 80.0 * k, pal, look, r, f);
        const double shrunk_feet = body_of(shrunk, 0, 0, 3 * w, 2 * h, orb, 6).feet - w;
        // A fighter lying on the ground rests along its whole length: it lies with the middle
        // of its length on the foot point.
        if (r.role == art::Role::down || (r.role == art::Role::standup && r.t == 0)) out.push_back(Fitted{k, (box.x1 + box.x2 + 1) / 2.0, fx});
        else out.push_back(Fitted{k, b.feet, shrunk_feet});
    }
    return out;
}

// The frames of a fighter's sheet that make one animation with frame f: the frames of its
// range (one hit of the combo, the walk cycle), or the run of neighbouring frames of a
// movement made of several ranges: knocked down, lying and getting up; a jump; the
// specials, which are the frames no range names.
std::vector<int> animation(const art::Args& args, int f, int frames) {
    using art::Role;
    auto movement = [](Role r) {
        if (r == Role::down_air || r == Role::down || r == Role::standup) return 1;
        if (r == Role::rise || r == Role::fall) return 2;
        return r == Role::special ? 3 : 0;
    };
    const art::FrameRole r = art::role_of(args, f);
    auto together = [&](int g) {
        const art::FrameRole q = art::role_of(args, g);
        if (movement(r.role) != 0) return movement(q.role) == movement(r.role);
        return q.role == r.role && (r.role == Role::hurt || q.variant == r.variant);
    };
    int a = f, b = f;
    while (a > 0 && together(a - 1)) --a;
    while (b + 1 < frames && together(b + 1)) ++b;
    std::vector<int> out;
    for (int g = a; g <= b; ++g) out.push_back(g);
    return out;
}

// Fitting a pose into its frame never moves the fighter: the feet stay on the frame's foot
// point, the point the game draws the fighter from (a lying fighter lies with the middle of
// its length there), so that a frame that needed fitting does not jump sideways
// against its neighbours. Frames of one animation are drawn at one size, so that a figure
// does not grow or shrink from one frame to the next (at a jump's takeoff, getting up).
TEST_F(FiguresTest, FittedFramesKeepTheirFeetAndTheirAnimationsSize) {
    const eng::Sprite& tavrin = sprite("spr_tavrin");
    EXPECT_EQ(animation(art::Args(tavrin.args), 40, tavrin.frames), (std::vector<int>{38, 39, 40, 41, 42, 43, 44, 45}));
    EXPECT_EQ(animation(art::Args(tavrin.args), 10, tavrin.frames), (std::vector<int>{10, 11}));
    EXPECT_EQ(animation(art::Args(tavrin.args), 18, tavrin.frames), (std::vector<int>{17, 18, 19, 20, 21, 22, 23}));
    int frames = 0;
    for (const char* key : kRoster) {
        const eng::Sprite& sp = sprite(std::string("spr_") + key);
        const art::Args args(sp.args);
        const std::vector<Fitted> fit = fitted_frames(sp, art::generate_sheet(assets, sp, nullptr));
        for (int f = 0; f < sp.frames; ++f, ++frames) {
            EXPECT_NEAR(fit[f].feet, fit[f].feet_there, 2) << key << " frame " << f << " (at " << fit[f].scale << ")";
            for (const int g : animation(args, f, sp.frames))
                EXPECT_NEAR(fit[f].scale, fit[g].scale, 0.04) << key << " frames " << f << " and " << g << " of one animation";
        }
    }
    EXPECT_GT(frames, 1500);
}

// ------------------------------------------------------------------ headwear

// The longest run along a row, within rows y1..y2, of pixels close to the colour.
int longest_run(const art::Canvas& c, int y1, int y2, art::Color col) {
    int best = 0;
    for (int y = std::max(0, y1); y < std::min(c.height(), y2); ++y)
        for (int x = 0, run = 0; x < c.width(); ++x) {
            const art::Color p = c.at(x, y);
            run = p.a > 200 && same(art::Color{p.r, p.g, p.b, 255}, col, 20) ? run + 1 : 0;
            best = std::max(best, run);
        }
    return best;
}

// drumel (pins through the bun) and jeskel (a clip in the hair) wear nothing across the
// forehead: in the standing frame, the large portrait and the preview, no run of their trim
// colour across the upper part of the picture is as long as the head is wide (a band there
// was 13 figure units long; the pins and the clip are short marks), though the trim shows.
TEST_F(FiguresTest, NoBandAcrossTheForehead) {
    struct Picture {
        const char* sprite;
        int frame_of_drumel, frame_of_jeskel;
        double unit;      // px per figure unit
        double head_end;  // share of the height above which the head lies
    };
    const Picture pictures[] = {{"spr_drumel", 0, -1, 1, 0.45},
                                {"spr_jeskel", -1, 0, 1, 0.45},
                                {"spr_character_select_button", 5, 11, 200 / 50.0, 0.5},
                                {"spr_menu_characters_right", 5, 11, 300 * 0.8 / 75, 0.4}};
    for (const Picture& p : pictures)
        for (const auto& [key, frame] : {std::pair{"drumel", p.frame_of_drumel}, std::pair{"jeskel", p.frame_of_jeskel}}) {
            if (frame < 0) continue;
            SCOPED_TRACE(std::string(p.sprite) + " of " + key);
            const art::Color trim = art::palette_of(art::Args(sprite(std::string("spr_") + key).args)).trim;
            const eng::Sprite& sp = sprite(p.sprite);
            const art::Canvas c = art::generate_frame(assets, sp, frame, nullptr);
            const int run = longest_run(c, 0, static_cast<int>(sp.height * p.head_end), trim);
            EXPECT_GT(run, 0) << "the trim shows on the head";
            EXPECT_LT(run, 8 * p.unit);
        }
}

}  // namespace
