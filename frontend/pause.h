#pragma once
// The pause controller: one per match, created with its stage room and carried with the game
// into the pause room and the move list and back.
//
// The back key in the stage room freezes every other instance (the screen controller is never
// frozen), stops all sounds, keeps the stage room for the return and opens the pause room;
// in the pause room it resumes. At every room start the controller wakes what it froze, marks
// the room not kept and carries out a pending restart. When the game leaves the match for any
// other room (a knock-out's return to character select, or the pause menu's main-menu item)
// the controller lets go of the frozen stage, so its next entry starts afresh, and removes
// itself, so it never answers the back key outside the match.
#include "engine/instance.h"

namespace game::frontend {

class PauseController : public eng::Instance {
public:
    int current = -1;  // the match's stage room

    void on_create() override;
    void on_room_start() override;
    void on_key_press(int code) override;
    void write_fields(eng::JsonWriter& j) const override;

    // The pause menu's resume and restart items.
    void resume();
    void restart();
};

}  // namespace game::frontend
