#pragma once
// Placeholder pictures made from the manifest at start-up.
//
// Each sprite row carries a kind (fighter, effect, hudbar, hudframe, portrait, preview,
// touchkey, button, stage, panel, logo, eye, overlay, solid, hidden ...) and key=value
// hints; the generator draws every frame of the sprite from them. Captions are written
// with the game's font through a CaptionFont the platform supplies.
#include <memory>
#include <string>

#include "art/canvas.h"
#include "engine/assets.h"

namespace art {

class CaptionFont {
public:
    virtual ~CaptionFont() = default;
    // The text in the given pixel size and colour on a transparent canvas.
    virtual Canvas render(const std::string& text, int px_size, Color c) = 0;
};

// A sprite's frames laid out left to right, then row by row, no wider than the limit.
struct Sheet {
    int frame_w = 1, frame_h = 1, cols = 1, rows = 1;
    Canvas pixels;
    // Top-left corner of a frame in the sheet.
    int frame_x(int f) const { return (f % cols) * frame_w; }
    int frame_y(int f) const { return (f / cols) * frame_h; }
};
inline constexpr int kSheetMaxWidth = 4096;
Sheet make_sheet(int frame_w, int frame_h, int frames, int max_width = kSheetMaxWidth);

// True for the kinds the generator draws (an unknown kind draws a magenta marker).
bool known_kind(const std::string& kind);

// One frame of a sprite as the placeholder art draws it.
Canvas generate_frame(const eng::Assets& assets, const eng::Sprite& sprite, int frame, CaptionFont* font);
// All frames of a sprite.
Sheet generate_sheet(const eng::Assets& assets, const eng::Sprite& sprite, CaptionFont* font);
// How many of the sprite's frames a horizontal strip (an override file) holds whole: frames
// of the sprite's size side by side from the left, as many as fit in its width, none when
// it is shorter than a frame.
int frames_in_strip(const Canvas& strip, const eng::Sprite& sprite);
// Re-lays a horizontal strip into a sheet of the sprite's frames. The frames the strip does
// not hold whole are the generated ones, so a short strip never leaves a frame blank.
Sheet sheet_from_strip(const Canvas& strip, const eng::Assets& assets, const eng::Sprite& sprite, CaptionFont* font);

}  // namespace art
