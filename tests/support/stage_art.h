#pragma once
// The seven stages' backdrops and stage-select pictures as the game paints them (painted once
// for the whole test run), and mean colours of picture regions to compare them by.
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "art/backdrop.h"
#include "art/generate.h"
#include "engine/assets.h"

namespace testing_support {

// The stage rooms in carousel order, without their "rm_" prefix.
inline const char* const kStageRooms[art::kStageCount] = {"training_field", "kavrel_hideout", "verdalis", "feskars_lair",
                                                          "gorlath",        "rocks_day",      "rocks_night"};

struct StageArt {
    std::vector<art::Canvas> backdrops;  // spr_backdrop_<room>, 1400 x 480
    std::vector<art::Canvas> pictures;   // the frames of spr_select_stage_button, 480 x 270
};

inline const StageArt& stage_art() {
    static const StageArt art = [] {
        eng::Assets assets;
        if (auto e = assets.load_manifest(std::string(FIGHTER_SOURCE_DIR) + "/assets/manifest.txt"); !e.empty())
            throw std::runtime_error(e);
        StageArt out;
        const eng::Sprite& carousel = assets.sprite_at(assets.sprite("spr_select_stage_button"));
        for (int i = 0; i < art::kStageCount; ++i) {
            const eng::Sprite& sp = assets.sprite_at(assets.sprite(std::string("spr_backdrop_") + kStageRooms[i]));
            out.backdrops.push_back(art::generate_frame(assets, sp, 0, nullptr));
            out.pictures.push_back(art::generate_frame(assets, carousel, i, nullptr));
        }
        return out;
    }();
    return art;
}

struct MeanColour {
    double r = 0, g = 0, b = 0;
};
// The largest difference in one channel.
inline double apart(const MeanColour& a, const MeanColour& b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}
// Mean colour over [x1, x2) x [y1, y2) of a picture read through at(x, y) -> art::Color.
template <typename Pixel>
MeanColour mean_of(Pixel&& at, int x1, int y1, int x2, int y2) {
    MeanColour m;
    long n = 0;
    for (int y = y1; y < y2; ++y)
        for (int x = x1; x < x2; ++x, ++n) {
            const art::Color p = at(x, y);
            m.r += p.r, m.g += p.g, m.b += p.b;
        }
    if (n) m.r /= n, m.g /= n, m.b /= n;
    return m;
}
inline MeanColour mean_of(const art::Canvas& c, int x1, int y1, int x2, int y2) {
    return mean_of([&c](int x, int y) { return c.at(x, y); }, x1, y1, x2, y2);
}

}  // namespace testing_support
