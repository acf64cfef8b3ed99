#pragma once
// The game's one font (fnt_tavrin) through SDL2_ttf.
//
// The window and the headless runner both measure text with this class and the same font
// file, so game logic that reads text widths runs alike in both.
#include <map>
#include <string>

#include "art/generate.h"

typedef struct _TTF_Font TTF_Font;

namespace platform {

// The font file used when no --font setting is given (DejaVuSans from fonts-dejavu-core).
std::string default_font_file();

class GameFont : public art::CaptionFont {
public:
    GameFont() = default;
    ~GameFont() override;
    GameFont(const GameFont&) = delete;
    GameFont& operator=(const GameFont&) = delete;

    // Opens the file ("" = the default) at the given size. Returns "" or a one-line problem.
    std::string open(const std::string& file, int size);
    bool is_open() const { return main_ != nullptr; }
    int size() const { return size_; }
    TTF_Font* main() const { return main_; }
    // Width in pixels of the text at the game size.
    double width(const std::string& s) const;
    // Captions for the placeholder art, at any pixel size.
    art::Canvas render(const std::string& text, int px_size, art::Color c) override;

private:
    TTF_Font* at_size(int px);
    std::string file_;
    int size_ = 16;
    TTF_Font* main_ = nullptr;
    std::map<int, TTF_Font*> sizes_;
    bool owns_ttf_ = false;
};

}  // namespace platform
