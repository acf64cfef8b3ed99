#pragma once
// Placeholder fighters: a jointed figure in a character's colours whose pose follows the
// role of each frame of its sheet (idle, walk, guard, jump, combo hit, stagger, knock-down,
// charge, intro, victory, special), so that a fight can be followed with no real art.
//
// Each character also has a look of its own (hair, headgear, sleeves, something worn over
// the clothes, build), so that the fifteen differ in outline as well as in colour and the
// portraits, which carry no writing, still tell them apart.
#include <string>
#include <vector>

#include "art/args.h"
#include "art/canvas.h"

namespace art {

enum class Role { idle, walk, guard, rise, fall, combo, hurt, down_air, down, standup, charge, intro, victory, special };

// What one frame of a sheet shows.
struct FrameRole {
    Role role = Role::special;
    double t = 0;     // position inside the role's frame range, 0 at its first frame, 1 at its last
    int variant = 0;  // which range of the role (the combo's first, second or third hit ...)
};

// Reads the role of a frame from a fighter row's ranges (idle=0-3 walk=4-9 combo=13-16,17-23 ...).
// A frame that no range names is a special-move frame.
FrameRole role_of(const Args& args, int frame);

// A character's colours: jacket, trousers, trim (belts, hats, pins, edges), skin, hair, and the
// accent of its glows, sashes and scarves.
struct Palette {
    Color body, trim, skin, hair, accent, legs;
};
// Reads body= trim= skin= hair= accent= legs= (legs default to a darker body).
Palette palette_of(const Args& args);

enum class Hairdo { short_crop, long_hair, ponytail, bun, quiff, bald, curls, fringe };
// pins: two pins through a bun; clip: a clip holding the hair back behind the temple.
enum class Headgear { none, cap, hat, hood, beanie, pins, clip };
enum class Sleeves { short_sleeves, long_sleeves, bare };
enum class Wear { belt, sash, scarf, coat };
enum class Build { regular, broad, slim, tall, stout };

struct Look {
    Hairdo hairdo = Hairdo::short_crop;
    Headgear head = Headgear::none;
    Sleeves sleeves = Sleeves::short_sleeves;
    Wear wear = Wear::belt;
    Build build = Build::regular;
};
// Reads hairdo= head= sleeves= wear= build=; an absent or unknown word keeps the default.
Look look_of(const Args& args);

// Draws the figure with its feet at (foot_x, foot_y), facing right, `scale` times the
// sheet size (standing height about 70 px at scale 1).
void draw_figure(Canvas& c, double foot_x, double foot_y, double scale, const Palette& p, const Look& look,
                 const FrameRole& r, int frame);

// The frames of a sheet of `frames` frames that are drawn at one size with `frame`: the
// frames of its range (one hit of the combo, the walk cycle), or the whole run of a movement
// made of several ranges (knocked down, lying and getting up; a jump; a run of specials).
std::vector<int> animation_of(const Args& args, int frame, int frames);

// How the figures of one animation are fitted into their frames: shrunk by `scale` (at most
// 1) about the feet, a standing pose standing on them, a lying one lying with the middle of
// its length on them (`lying_middle` is where that middle lies at full size, in px ahead of
// the feet: the lying pose is moved back by it, shrunk).
struct FigureFit {
    double scale = 1;
    double lying_middle = 0;
};

// The fit at which the body of every frame of `animation` keeps one pixel clear of the left,
// right and top edges of a w x h frame with the feet at (foot_x, foot_y). The bottom row is
// the ground.
FigureFit fit_animation(int w, int h, double foot_x, double foot_y, double scale, const Palette& p, const Look& look,
                        const Args& args, const std::vector<int>& animation);

// Draws the figure as draw_figure does, fitted by `fit`, inside the canvas (a frame of a
// sheet): its glows and marks (a charge aura, the ball of energy at a hand, motion lines, the
// guard ring) fade out or are made smaller or shorter where they would reach the left, right
// or top edge, so that the body stays where and as large as the fit puts it.
void draw_figure_inside(Canvas& c, double foot_x, double foot_y, double scale, const FigureFit& fit, const Palette& p,
                        const Look& look, const FrameRole& r, int frame);

}  // namespace art
