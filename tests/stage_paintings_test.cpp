// The seven stages' paintings: each its own place, a sky that is not one flat colour, a floor
// band with an unbroken edge where the fighters stand, and a stage-select picture that shows
// the same place as the stage's backdrop.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "tests/support/stage_art.h"

namespace {

using testing_support::apart;
using testing_support::kStageRooms;
using testing_support::mean_of;
using testing_support::MeanColour;

size_t colours_in(const art::Canvas& c, int x1, int y1, int x2, int y2) {
    std::map<uint32_t, int> seen;
    for (int y = y1; y < y2; ++y)
        for (int x = x1; x < x2; ++x) {
            const art::Color p = c.at(x, y);
            ++seen[p.r << 16 | p.g << 8 | p.b];
        }
    return seen.size();
}

class StagePaintings : public ::testing::Test {
protected:
    static const std::vector<art::Canvas>& backdrops() { return testing_support::stage_art().backdrops; }
    static const std::vector<art::Canvas>& pictures() { return testing_support::stage_art().pictures; }
};

TEST_F(StagePaintings, EachStageIsAPlaceOfItsOwn) {
    ASSERT_EQ(backdrops().size(), static_cast<size_t>(art::kStageCount));
    std::vector<MeanColour> skies;
    for (int i = 0; i < art::kStageCount; ++i) {
        const art::Canvas& c = backdrops()[i];
        ASSERT_EQ(c.width(), 1400) << kStageRooms[i];
        ASSERT_EQ(c.height(), 480) << kStageRooms[i];
        EXPECT_GT(colours_in(c, 0, 0, 1400, 480), 200u) << kStageRooms[i] << " is nearly flat";
        // The sky and far land the fight's view shows, below the bars and above the fighters.
        EXPECT_GE(colours_in(c, 0, 250, 1400, 360), 24u) << kStageRooms[i] << " has a flat sky";
        skies.push_back(mean_of(c, 0, 192, 1400, 360));
    }
    for (int i = 0; i < art::kStageCount; ++i)
        for (int j = i + 1; j < art::kStageCount; ++j)
            EXPECT_GT(apart(skies[i], skies[j]), 16) << kStageRooms[i] << " and " << kStageRooms[j] << " look alike";
}

// Where the fighters stand the floor's top is one unbroken edge across the room, and the band
// below it is not the colour of what stands behind it.
TEST_F(StagePaintings, FloorBandReadsAsFloor) {
    for (int i = 0; i < art::kStageCount; ++i) {
        const art::Canvas& c = backdrops()[i];
        std::map<uint32_t, int> edge;
        for (int x = 0; x < c.width(); ++x) {
            const art::Color p = c.at(x, 435);
            ++edge[p.r << 16 | p.g << 8 | p.b];
        }
        int most = 0;
        for (const auto& [colour, n] : edge) most = std::max(most, n);
        EXPECT_GE(most, c.width() * 9 / 10) << kStageRooms[i] << ": the floor's edge is broken";
        const MeanColour behind = mean_of(c, 0, 404, 1400, 433), floor = mean_of(c, 0, 440, 1400, 480);
        EXPECT_GT(apart(behind, floor), 12) << kStageRooms[i] << ": the floor melts into the scenery";
    }
}

// The picture in the carousel is the stage's opening view: a part of it holds, on average, the
// colours of the same part of that stage's backdrop, and of no other stage's as closely.
TEST_F(StagePaintings, StagePictureShowsTheStagesBackdrop) {
    const int pw = 480, ph = 270;
    const art::SceneWindow win = art::carousel_window(pw, ph);
    struct Part {
        int x1, y1, x2, y2;  // picture pixels, inside the frame and above the name band
    };
    const Part parts[] = {{16, 16, 240, 110}, {240, 16, 464, 110}, {16, 110, 240, 200}, {240, 110, 464, 200}};
    for (int i = 0; i < art::kStageCount; ++i) {
        ASSERT_EQ(pictures()[i].width(), pw);
        for (const Part& p : parts) {
            const MeanColour shown = mean_of(pictures()[i], p.x1, p.y1, p.x2, p.y2);
            auto in_backdrop = [&](int stage) {
                auto sx = [&](int x) { return static_cast<int>(win.x0 + x / win.scale); };
                auto sy = [&](int y) { return static_cast<int>(win.y0 + y / win.scale); };
                return mean_of(backdrops()[stage], sx(p.x1), sy(p.y1), sx(p.x2), sy(p.y2));
            };
            const double own = apart(shown, in_backdrop(i));
            EXPECT_LT(own, 8) << kStageRooms[i] << " picture part at " << p.x1 << "," << p.y1;
            for (int j = 0; j < art::kStageCount; ++j)
                if (j != i) {
                    EXPECT_LT(own, apart(shown, in_backdrop(j))) << kStageRooms[i] << " picture looks like " << kStageRooms[j];
                }
        }
    }
}

}  // namespace
