// The main menu's scrolling rights notice and the outlined text it is drawn with.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/colors.h"
#include "engine/platform.h"
#include "engine/world.h"
#include "frontend/main_menu.h"
#include "frontend/touch_list.h"
#include "tests/frontend_helpers.h"

using namespace frontend_test;
using game::frontend::RightsNotice;

namespace {

// Records text calls, asking for pictures every step.
class TextRecorder : public eng::Renderer {
public:
    struct Call {
        double x, y;
        std::string s;
        int color;
    };
    std::vector<Call> calls;
    bool wants_pictures() const override { return true; }
    void text(double x, double y, const std::string& s, int color, double, int) override { calls.push_back({x, y, s, color}); }
};

}  // namespace

TEST(FrontendNotice, LeavesCharacterByCharacterAtTheLeftAndReturnsFromBeyondTheRight) {
    GameWorld g(menu_room("rm_main_menu"));
    auto* n = g.first_as<RightsNotice>("main_menu_copyrights");
    const std::string notice = RightsNotice::wording();
    const double rw = g.w().room_width();
    ASSERT_EQ(n->text[0], notice);
    // The line must fit in the run-in distance, or the slots would both be cut at once.
    EXPECT_LT(g.w().draw().text_width(notice), rw + 200);
    EXPECT_NEAR(n->text_x[0], (rw + 200) / 7, 1e-9);
    EXPECT_DOUBLE_EQ(n->text_y, 640 - 30);

    // Moves 2 px per frame until its left edge is past the screen's; then its first character
    // leaves, about (room_width + 200) / 14 frames after entry.
    int first_cut = 0;
    for (int f = 1; f < 200 && !first_cut; ++f) {
        g.step();
        if (n->text[0].size() < notice.size()) first_cut = f;
    }
    EXPECT_EQ(first_cut, 97);
    EXPECT_EQ(n->text[1], notice.substr(0, 1));
    // The other slot comes in from 200 px beyond the right edge (drawn there, then moved).
    EXPECT_NEAR(n->text_x[1], rw + 200 - 2, 1e-9);

    // Over several whole runs the two slots together always hold the notice, rotated: no
    // character is lost or doubled, and the head keeps room_width + 200 px behind.
    bool swapped = false;
    for (int f = 0; f < 6000; ++f) {
        g.step();
        const std::string whole = n->text[0] + n->text[1];
        ASSERT_EQ(whole.size(), notice.size()) << f;
        const std::string doubled = notice + notice;
        // The slot ahead on screen holds the front of the line.
        const bool zero_ahead = !n->text[0].empty() && (n->text[1].empty() || n->text_x[0] < n->text_x[1]);
        const std::string line = zero_ahead ? n->text[0] + n->text[1] : n->text[1] + n->text[0];
        ASSERT_NE(doubled.find(line), std::string::npos) << f;
        if (n->text[0].empty()) {
            swapped = true;
            EXPECT_DOUBLE_EQ(n->text_x[0], rw + 200);
        }
    }
    EXPECT_TRUE(swapped);
}

TEST(FrontendNotice, SlotTextStaysInPlaceOnScreenWhileCharactersAreCut) {
    GameWorld g(menu_room("rm_main_menu"));
    auto* n = g.first_as<RightsNotice>("main_menu_copyrights");
    // The right edge of slot 0's remaining text moves exactly 2 px per frame through the cuts.
    auto right_edge = [&] { return n->text_x[0] + g.w().draw().text_width(n->text[0]); };
    double last = right_edge();
    for (int f = 0; f < 150; ++f) {
        g.step();
        const double now = right_edge();
        EXPECT_NEAR(last - now, 2, 1e-9) << f;
        last = now;
    }
}

TEST(FrontendNotice, OutlinedTextDrawsTheOutlineAtFourNeighboursThenTheText) {
    GameWorld g(menu_room("rm_credits"));
    TextRecorder rec;
    g.w().draw().set_renderer(&rec);
    game::frontend::draw_text_ol(100, 50, "Hi", eng::kWhite, eng::kGrey);
    ASSERT_EQ(rec.calls.size(), 5u);
    const double expect[5][2] = {{99, 50}, {101, 50}, {100, 49}, {100, 51}, {100, 50}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_DOUBLE_EQ(rec.calls[i].x, expect[i][0]);
        EXPECT_DOUBLE_EQ(rec.calls[i].y, expect[i][1]);
        EXPECT_EQ(rec.calls[i].color, i < 4 ? eng::kGrey : eng::kWhite);
    }
    EXPECT_EQ(g.w().draw().color(), eng::kWhite);
    // The credits page: three lines of outlined text (the fourth is empty).
    rec.calls.clear();
    g.step();
    EXPECT_EQ(rec.calls.size(), 15u);
    g.w().draw().set_renderer(nullptr);
}
