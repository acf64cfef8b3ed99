#pragma once
// The main menu's own objects: the random character picture and the scrolling rights notice.
#include <string>

#include "engine/instance.h"

namespace game::frontend {

// The rights notice along the bottom edge. It moves left 2 px per frame; once a slot's left
// edge is past the screen's, one character per frame leaves its front for the end of the
// other slot, which comes in from 200 px beyond the right edge, so the line runs endlessly.
class RightsNotice : public eng::Instance {
public:
    std::string text[2];     // the two text slots; slot 0 starts with the notice
    double text_x[2] = {0, 0};
    double text_y = 0;
    double text_speed = 2;   // px per frame

    void on_create() override;
    void on_draw() override;

    // The notice's wording.
    static const std::string& wording();
};

// A character picture chosen at random each time the menu is built.
class MenuCharacterPicture : public eng::Instance {
public:
    int randomcha = 0;  // the shown sub-image

    void on_create() override;
    void on_draw() override;
};

}  // namespace game::frontend
