#pragma once
// The places of the seven stages.
//
// Each stage is one painting in room pixels: 1400 x 480, the floor's top at y 434, where
// the fighters stand. The stage room shows it whole as its backdrop (the fight's view,
// 288 px high, moves over it), and the stage-select carousel shows the stage's opening
// view through a window onto the same painting, so the picture the player taps is the
// place the fight is in.
#include "art/canvas.h"

namespace art {

inline constexpr int kStageCount = 7;  // in carousel order, 0 = the training field
inline constexpr double kSceneWidth = 1400, kSceneHeight = 480;
inline constexpr double kSceneFloor = 434;  // top of the floor band

// Which part of a scene a canvas shows: canvas pixel (px, py) shows the scene point
// (x0 + px / scale, y0 + py / scale). Below the room the floor carries on.
struct SceneWindow {
    double x0 = 0, y0 = 0, scale = 1;
};

// Paints stage `stage` (taken modulo kStageCount) into the whole canvas through `win`.
void paint_stage(Canvas& c, int stage, const SceneWindow& win);

// The window of a carousel picture of the given size: the part of the stage that the
// fight opens on (fighters at x 260 and 460 on the floor), a little wider, with the floor
// in the picture's lower quarter.
SceneWindow carousel_window(int canvas_w, int canvas_h);

}  // namespace art
