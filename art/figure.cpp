#include "art/figure.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

namespace art {

namespace {

// A body turned back further than this lies on the ground.
constexpr double kLying = 1.2;

struct RoleRange {
    const char* key;
    Role role;
};
// role_of tries these keys from top to bottom and takes the first range that holds the frame, so
// the order decides when two ranges overlap. Role::special has no key: it is what a frame gets
// when nothing here matches.
constexpr RoleRange kRoleKeys[] = {
    {"idle", Role::idle},       {"walk", Role::walk},      {"guard", Role::guard},     {"rise", Role::rise},
    {"fall", Role::fall},       {"combo", Role::combo},    {"hurt", Role::hurt},       {"downair", Role::down_air},
    {"down", Role::down},       {"standup", Role::standup}, {"charge", Role::charge},  {"intro", Role::intro},
    {"victory", Role::victory},
};

// Joint angles of one pose, in radians. Limb angles are measured from straight down,
// positive towards the facing; elbows and knees bend relative to the upper segment.
struct Pose {
    // Crouch lowers the hips and lift raises them, both in figure units. Lean is in radians,
    // positive forwards, and FigurePainter also adds it to both shoulder angles.
    double crouch = 0, lift = 0, lean = 0;
    double fa_sh = 0, fa_el = 0, ba_sh = 0, ba_el = 0;  // front and back arm
    double fl_hip = 0, fl_knee = 0, bl_hip = 0, bl_knee = 0;  // front and back leg
    double tilt = 0;   // whole body turned backwards about the hips (knocked down)
    double glow = 0;   // charge aura strength
    bool orb = false;  // a ball of energy at the front hand
    bool shield = false;
    bool streak = false;  // motion lines at the striking limb
    bool stars = false;   // hit marks
};

// The fighting stance that pose_for starts from, so a field that a role leaves alone keeps the
// value given here. The crouch makes one full sine wave over the range, between 0.5 and 3.5 units,
// and is the same at t = 0 and t = 1.
Pose stance(double t) {
    Pose p;
    p.crouch = 2 + 1.5 * std::sin(2 * kPi * t);
    p.lean = 0.1;
    p.fa_sh = 1.0, p.fa_el = 1.4, p.ba_sh = 0.6, p.ba_el = 1.6;
    p.fl_hip = 0.35, p.fl_knee = -0.25, p.bl_hip = -0.3, p.bl_knee = -0.15;
    return p;
}

// 0 -> 1 quickly, held, then drawn back part of the way.
double strike_curve(double t) {
    // Worked values: t = 0.2 gives 0.5, t from 0.4 up to 0.75 gives 1, and t = 1 gives 0.4, so the
    // last frame of a hit still has the limb partly out.
    if (t < 0.4) return t / 0.4;
    if (t < 0.75) return 1;
    return 1 - (t - 0.75) / 0.25 * 0.6;
}

// Starts from stance and changes fields by role. Roles with a range follow r.t, while special
// frames, which role_of gives t = 0, follow the sheet's frame number instead. A new Role needs a
// case here, or it just shows the stance.
Pose pose_for(const FrameRole& r, int frame) {
    const double t = r.t;
    Pose p = stance(t);
    switch (r.role) {
        case Role::idle: break;
        case Role::walk: {
            // One full stride over the range, the legs swinging in opposite directions. At t =
            // 0.25, s is 1, so the front hip is at 0.5 and the back hip at -0.5.
            const double s = std::sin(2 * kPi * t);
            p.fl_hip = 0.5 * s, p.bl_hip = -0.5 * s;
            // The knee bends on the leg that is swung backwards; for the leg in front, max gives 0
            // and the knee stays straight.
            p.fl_knee = -0.5 * std::max(0.0, -s), p.bl_knee = -0.5 * std::max(0.0, s);
            // The hips sink as the legs spread, from 1 unit when the legs pass each other to 2 at
            // full stride, because slanted legs reach less far down.
            p.crouch = 1 + std::abs(s);
            break;
        }
        case Role::guard:
            p.crouch = 5, p.lean = -0.05;
            p.fa_sh = 1.25, p.fa_el = 1.6, p.ba_sh = 1.05, p.ba_el = 1.8;
            p.shield = true;
            break;
        case Role::rise:
            p.lift = 10, p.crouch = 4;
            p.fl_hip = 1.3, p.fl_knee = -2.1, p.bl_hip = 0.5, p.bl_knee = -1.7;
            p.fa_sh = 2.6, p.fa_el = 0.3, p.ba_sh = 2.2, p.ba_el = 0.4;
            break;
        case Role::fall:
            p.lift = 5;
            p.fl_hip = 0.4, p.fl_knee = -0.3, p.bl_hip = -0.25, p.bl_knee = -0.6;
            p.fa_sh = 1.8, p.fa_el = 0.2, p.ba_sh = -1.3, p.ba_el = 0.2;
            break;
        case Role::combo: {
            const double e = strike_curve(t);
            // Motion lines show while the limb is near full reach, from just after t = 0.34 to a
            // little past t = 0.81.
            p.streak = e > 0.85;
            // The kind of hit comes from the index of the combo range and repeats after three. At
            // e = 0 the jab has the stance's own values; at e = 1 the shoulder is at 1.57 and the
            // elbow at 0, a straight arm.
            if (r.variant % 3 == 0) {  // jab with the front arm
                p.fa_sh = 1.0 + 0.57 * e, p.fa_el = 1.4 * (1 - e), p.lean = 0.1 + 0.15 * e;
            } else if (r.variant % 3 == 1) {  // cross with the back arm, front arm pulled in
                p.ba_sh = 0.6 + 1.0 * e, p.ba_el = 1.6 * (1 - e), p.fa_sh = 0.8, p.fa_el = 1.9;
                p.lean = 0.1 + 0.25 * e;
            } else {  // high kick with the front leg
                p.fl_hip = 0.35 + 1.35 * e, p.fl_knee = -0.6 * (1 - e), p.lean = 0.1 - 0.35 * e;
                p.bl_hip = -0.1, p.bl_knee = 0;
            }
            break;
        }
        case Role::hurt: {
            // For this role variant is the frame's offset in its range, set by role_of, so the
            // figure reels further back frame by frame: the lean is -0.3 at k = 0 and -0.66 at k =
            // 3. There is no cap on k.
            const int k = r.variant;
            p.lean = -0.3 - 0.12 * k, p.crouch = 3 + k;
            p.fa_sh = -0.4 - 0.2 * k, p.fa_el = 0.4, p.ba_sh = -0.8, p.ba_el = 0.3;
            p.fl_hip = 0.5, p.fl_knee = -0.3, p.bl_hip = -0.1;
            p.stars = true;
            break;
        }
        case Role::down_air:
            // A tilt of 0.9 stays below the 1.2 at which FigurePainter treats the body as lying,
            // so lift still holds it in the air.
            p.tilt = 0.9, p.lift = 14;
            p.fa_sh = 2.0, p.fa_el = 0.3, p.ba_sh = 1.6, p.fl_hip = 0.9, p.fl_knee = -0.4, p.bl_hip = 0.5;
            p.stars = true;
            break;
        case Role::down:
            // A quarter turn lays the body flat and is past the 1.2 limit for lying, so place sets
            // the height of the hips. Over the range the front leg settles, its hip going from 0.7
            // to 0.4.
            p.tilt = kPi / 2, p.lean = 0;
            p.fa_sh = 0.4, p.fa_el = 0.2, p.ba_sh = 0.2, p.ba_el = 0.2;
            p.fl_hip = 0.7 - 0.3 * t, p.fl_knee = -1.2 + 0.6 * t, p.bl_hip = 0.2, p.bl_knee = -0.3;
            break;
        case Role::standup: {
            // Runs from 1 down to 0 as the figure gets up. The first tilt is 0.8 * pi / 2, about
            // 1.257 and just over the 1.2 limit, so that frame is still laid on the ground; soon
            // after, the crouch sets the hip height again.
            const double u = 1 - t;
            p.tilt = u * kPi / 2 * 0.8;
            p.crouch = 8 * u + 2;
            p.fl_hip = 0.35 + 0.8 * u, p.fl_knee = -0.25 - 1.2 * u;
            p.fa_sh = 0.4 + 0.6 * t, p.fa_el = 0.4 + t;
            break;
        }
        case Role::charge:
            p.crouch = 6, p.lean = 0;
            p.fa_sh = 0.55, p.fa_el = -0.2, p.ba_sh = -0.45, p.ba_el = 0.2;
            p.fl_hip = 0.45, p.bl_hip = -0.45, p.fl_knee = -0.3, p.bl_knee = -0.3;
            // Pulses between 0.6 and 1.0, so the aura never goes out during the charge.
            p.glow = 0.8 + 0.2 * std::sin(2 * kPi * t);
            break;
        case Role::intro:
            p.crouch = 0.5, p.lean = 0;
            p.fa_sh = 1.15, p.fa_el = 1.9, p.ba_sh = 1.0, p.ba_el = 2.0;
            p.fl_hip = 0.2, p.bl_hip = -0.2, p.fl_knee = 0, p.bl_knee = 0;
            break;
        case Role::victory: {
            // The raised arm starts a fifth of the way up, is fully up from about t = 0.53 and is
            // held there to the end.
            const double u = std::min(1.0, t * 1.5 + 0.2);
            p.crouch = 0, p.lean = -0.05;
            p.fa_sh = 1.0 + 2.0 * u, p.fa_el = 1.4 * (1 - u), p.ba_sh = 0.3, p.ba_el = 1.2;
            p.fl_hip = 0.2, p.bl_hip = -0.2, p.fl_knee = 0, p.bl_knee = 0;
            break;
        }
        case Role::special: {
            // With no range to follow, the move changes after three sheet frames and the set
            // starts over after twelve: frames 0-2 show the ball, 3-5 the kick, 6-8 the raised
            // arms and 9-11 the lunge. FigurePainter repeats this sum for kick_, so the two must
            // be changed together.
            const int v = (frame / 3) % 4;
            // Takes the values 0, about 0.87 and about -0.87 over a move's three frames, which
            // gives the pose a small sway.
            const double w = std::sin(2 * kPi * ((frame % 3) / 3.0));
            if (v == 0) {  // both palms forward with a ball of energy
                p.fa_sh = 1.57, p.fa_el = 0, p.ba_sh = 1.45, p.ba_el = 0.2, p.lean = 0.15 + 0.05 * w;
                p.orb = true;
            } else if (v == 1) {  // high kick
                p.fl_hip = 1.9 + 0.1 * w, p.fl_knee = 0, p.lean = -0.35, p.bl_hip = -0.1, p.bl_knee = 0;
                p.fa_sh = 0.9, p.ba_sh = -0.9, p.streak = true;
            } else if (v == 2) {  // arms raised, gathering power
                p.fa_sh = 2.9, p.fa_el = 0.1, p.ba_sh = 2.7, p.ba_el = 0.1, p.glow = 0.5 + 0.2 * w;
            } else {  // low lunge
                p.crouch = 8, p.fl_hip = 0.9, p.fl_knee = -0.9, p.bl_hip = -0.9, p.bl_knee = -0.2;
                p.fa_sh = 1.5 + 0.1 * w, p.fa_el = 0, p.lean = 0.4, p.streak = true;
            }
            break;
        }
    }
    return p;
}

// Used both for figure space (y upwards) and for canvas pixels (y downwards). The type does not
// tell them apart, so keep track of which side of place a point is on.
struct Pt {
    double x, y;
};

// Segment lengths and thicknesses of a build, relative to the regular figure.
struct Proportions {
    double legs = 1, torso = 1, arms = 1, thick = 1, head = 1;
};

// The numbers follow the field order legs, torso, arms, thick, head: stout has legs of 0.84 the
// regular length and 1.38 the thickness. The regular build leaves the switch and gets all ones.
Proportions proportions(Build b) {
    switch (b) {
        case Build::regular: break;
        case Build::broad: return {1, 1.04, 1.02, 1.32, 1};
        case Build::slim: return {1.04, 1.03, 1.03, 0.76, 0.95};
        case Build::tall: return {1.1, 1.08, 1.08, 0.9, 1};
        case Build::stout: return {0.84, 0.93, 0.94, 1.38, 1.1};
    }
    return {};
}

// Fills a convex polygon (canvas pixels) with a soft edge, like Canvas::triangle.
void fill_convex(Canvas& c, const std::vector<Pt>& v, Color col) {
    if (v.size() < 3) return;
    double x1 = v[0].x, x2 = v[0].x, y1 = v[0].y, y2 = v[0].y, area = 0;
    for (size_t i = 0; i < v.size(); ++i) {
        const Pt a = v[i], b = v[(i + 1) % v.size()];
        x1 = std::min(x1, a.x), x2 = std::max(x2, a.x), y1 = std::min(y1, a.y), y2 = std::max(y2, a.y);
        area += a.x * b.y - b.x * a.y;
    }
    if (std::abs(area) < 1e-9) return;
    // With y downwards, the square (0,0), (10,0), (10,10), (0,10) sums to 200, and the same points
    // in reverse order to -200. Taking the sign into account makes the distances below positive
    // inside the shape for either order.
    const double inward = area > 0 ? 1 : -1;
    // The box is a pixel wider on each side to take in the soft edge, and is cut to the canvas.
    for (int y = std::max(0, static_cast<int>(y1) - 1); y <= std::min(c.height() - 1, static_cast<int>(y2) + 1); ++y)
        for (int x = std::max(0, static_cast<int>(x1) - 1); x <= std::min(c.width() - 1, static_cast<int>(x2) + 1); ++x) {
            double d = 1e9;
            for (size_t i = 0; i < v.size(); ++i) {
                const Pt a = v[i], b = v[(i + 1) % v.size()];
                const double ex = b.x - a.x, ey = b.y - a.y, len = std::hypot(ex, ey);
                // Two equal neighbouring points make an edge with no direction, which would divide
                // by zero below.
                if (len <= 0) continue;
                // The signed distance from the pixel's centre to the line through this edge. The
                // smallest one says how deep the pixel lies in the shape, which holds just for
                // convex shapes, as the lines are taken without ends.
                d = std::min(d, inward * (ex * (y + 0.5 - a.y) - ey * (x + 0.5 - a.x)) / len);
            }
            // A centre on the border gets coverage 0.5, one half a pixel inside gets 1 and one
            // half a pixel outside gets 0.
            c.blend(x, y, col, d + 0.5);
        }
}

const Color kOutline = rgb(0x101018);

// Where the glows and marks around a figure may reach: the canvas columns lo..hi and the rows
// from top down. A glow that would cross these edges fades out before them, a mark is made
// smaller or shorter, so that the body stays where and as large as it is. `none` draws no glows or marks at all
// (the body alone, to measure it); an unlimited room leaves them as they are.
struct EffectRoom {
    double lo = -1e9, hi = 1e9, top = -1e9;
    bool none = false;

    // The largest radius <= r at which a disc about (x, y), with `fringe` px of soft edge,
    // lights no pixel outside the room.
    double radius(double x, double y, double r, double fringe) const {
        return std::min({r, x - lo - fringe, hi + 1 - x - fringe, y - top - fringe});
    }
};

// Draws one figure: holds the pose, the placement on the canvas and the character.
class FigurePainter {
public:
    FigurePainter(Canvas& c, double fx, double fy, double s, const Palette& pal, const Look& look, const FrameRole& r, int frame,
                  const EffectRoom& room)
        : c_(c), fx_(fx), fy_(fy), s_(s), pal_(pal), look_(look), pr_(proportions(look.build)), p_(pose_for(r, frame)), room_(room) {
        const double thigh = 13 * pr_.legs, shin = 13 * pr_.legs, upper = 10 * pr_.arms, fore = 10 * pr_.arms;
        hip_ = {0, 27 * pr_.legs - p_.crouch + p_.lift};
        shoulder_ = up(hip_, p_.lean, 21 * pr_.torso);
        head_ = up(shoulder_, p_.lean, 9 * pr_.head);
        hr_ = 7.5 * pr_.head;
        limb(hip_, p_.fl_hip, p_.fl_knee, thigh, shin, fk_, ff_);
        limb(hip_, p_.bl_hip, p_.bl_knee, thigh, shin, bk_, bf_);
        limb(shoulder_, p_.fa_sh + p_.lean, p_.fa_el, upper, fore, fe_, fh_);
        limb(shoulder_, p_.ba_sh + p_.lean, p_.ba_el, upper, fore, be_, bh_);
        ct_ = std::cos(p_.tilt), st_ = std::sin(p_.tilt);
        lying_ = p_.tilt > kLying;
        kick_ = r.role == Role::special ? (frame / 3) % 4 == 1 : r.variant % 3 == 2;
    }

    // Later parts cover earlier ones, so the order of calls is the order of depth. The coat, for
    // one, has to come after the back leg and before the front leg, and the front arm after the
    // torso and head it may cross.
    void paint() {
        aura();
        behind_body();
        back_limbs();
        if (look_.wear == Wear::coat) coat();
        torso();
        limb_pair(hip_, fk_, ff_, 6.5, 5.5, pal_.legs, pal_.legs);
        head();
        if (look_.wear == Wear::scarf) seg(neck_base(-3.5), neck_base(3.5), 4.5, pal_.accent);
        front_arm();
        marks();
    }

private:
    static Pt up(Pt a, double ang, double len) { return Pt{a.x + std::sin(ang) * len, a.y + std::cos(ang) * len}; }
    // Writes the joint and the end of a two-part limb. The second angle is added to the first, so
    // an elbow or knee at 0 gives a straight limb.
    static void limb(Pt root, double a1, double a2, double l1, double l2, Pt& mid, Pt& end) {
        mid = {root.x + std::sin(a1) * l1, root.y - std::cos(a1) * l1};
        end = {mid.x + std::sin(a1 + a2) * l2, mid.y - std::cos(a1 + a2) * l2};
    }
    Pt at(Pt base, double dx, double dy) const { return Pt{base.x + dx, base.y + dy}; }
    Pt neck_base(double dx) const { return at(up(shoulder_, p_.lean, 1.5), dx, 0); }

    // Figure space to canvas: turned backwards about the hips, resting on the ground when lying.
    Pt place(Pt q) const {
        const double dx = q.x - hip_.x, dy = q.y - hip_.y;
        // A positive tilt swings what is above the hips backwards. At a quarter turn, a shoulder
        // 21 units above the hips ends up 21 units behind them and level with them.
        const double rx = dx * ct_ - dy * st_, ry = dx * st_ + dy * ct_;
        // When lying, the hip heights cancel out and the hips rest 6 units above the ground
        // whatever crouch and lift are. The body also moves 11 units forwards, so the shoulder of
        // a flat body lands at x = -10.
        const double x = hip_.x + rx + (lying_ ? 11 : 0), y = hip_.y + ry + (lying_ ? -(hip_.y - 6) : 0);
        return Pt{fx_ + x * s_, fy_ - y * s_};
    }
    // A rounded segment with its outline; thickness in figure units.
    void seg(Pt a, Pt b, double thick, Color col) {
        const Pt A = place(a), B = place(b);
        // The outline is 2 units thicker than the fill, which leaves a rim of 1 unit on each side.
        // At a shared joint the rim of the later segment covers the end of the earlier one.
        c_.line(A.x, A.y, B.x, B.y, (thick + 2) * s_, kOutline);
        c_.line(A.x, A.y, B.x, B.y, thick * s_, col);
    }
    // Separate from disc so that overlapping discs can have their rims drawn first and their fills
    // afterwards, which joins them into one outline.
    void disc_outline(Pt m, double r) {
        const Pt M = place(m);
        c_.fill_circle(M.x, M.y, (r + 1) * s_, kOutline);
    }
    void disc(Pt m, double r, Color col) {
        const Pt M = place(m);
        c_.fill_circle(M.x, M.y, r * s_, col);
    }
    std::vector<Pt> placed(std::initializer_list<Pt> pts) const {
        std::vector<Pt> out;
        for (const Pt& q : pts) out.push_back(place(q));
        return out;
    }
    // A convex shape with its outline.
    void shape(std::initializer_list<Pt> pts, Color col) {
        const std::vector<Pt> v = placed(pts);
        for (size_t i = 0; i < v.size(); ++i) {
            const Pt a = v[i], b = v[(i + 1) % v.size()];
            // The line is centred on the edge, so the fill drawn next hides its inner half and
            // leaves the same 1-unit rim as seg.
            c_.line(a.x, a.y, b.x, b.y, 2 * s_, kOutline);
        }
        fill_convex(c_, v, col);
    }
    // Half a disc over the chord through `m` (a cap's dome), `tall` stretching it upwards.
    void dome(Pt m, double r, double tall, Color col) {
        std::vector<Pt> v;
        for (int i = 0; i <= 12; ++i) {
            const double a = kPi * i / 12;
            v.push_back(place({m.x + std::cos(a) * r, m.y + std::sin(a) * r * tall}));
        }
        // Leaves out the closing edge, so the flat base gets no rim, while fill_convex still
        // closes the shape along it.
        for (size_t i = 0; i + 1 < v.size(); ++i) c_.line(v[i].x, v[i].y, v[i + 1].x, v[i + 1].y, 2 * s_, kOutline);
        fill_convex(c_, v, col);
    }

    // Short sleeves give the body colour above the elbow and skin below it; the other two kinds
    // colour the whole arm alike.
    Color sleeve(bool upper) const {
        if (look_.sleeves == Sleeves::bare) return pal_.skin;
        if (upper || look_.sleeves == Sleeves::long_sleeves) return pal_.body;
        return pal_.skin;
    }
    void limb_pair(Pt root, Pt mid, Pt end, double t1, double t2, Color c1, Color c2) {
        seg(root, mid, t1 * pr_.thick, c1);
        seg(mid, end, t2 * pr_.thick, c2);
    }

    void aura() {
        if (p_.glow <= 0 || room_.none) return;
        const Pt m = place({0, 32});
        fitted_glow(m.x, m.y, 30 * s_, with_alpha(pal_.accent, 0.75 * p_.glow));
        fitted_glow(m.x, m.y - 10 * s_, 22 * s_, with_alpha(shade(pal_.accent, 1.5), 0.6 * p_.glow));
    }

    // A glow as Canvas::glow draws it; one that would reach past the room fades out over a
    // few pixels before the room's edge instead of ending in a straight cut.
    void fitted_glow(double x, double y, double r, Color col) {
        if (room_.radius(x, y, r, 0.5) >= r) {
            c_.glow(x, y, r, col);
            return;
        }
        const double ramp = 6 * s_;
        for (int py = std::max(0, static_cast<int>(y - r)); py <= std::min(c_.height() - 1, static_cast<int>(y + r)); ++py)
            for (int px = std::max(0, static_cast<int>(x - r)); px <= std::min(c_.width() - 1, static_cast<int>(x + r)); ++px) {
                const double d = std::hypot(px + 0.5 - x, py + 0.5 - y) / r;
                const double edge = std::min({px - room_.lo + 1, room_.hi - px + 1, py - room_.top + 1});
                if (d < 1 && edge > 0) c_.blend(px, py, col, (1 - d) * (1 - d) * std::min(1.0, edge / ramp));
            }
    }

    // What hangs behind the body: long hair, a ponytail, a hood's back, scarf and sash ends.
    void behind_body() {
        // A hood takes the place of hair both here and in head, so a hooded figure shows no long
        // hair or ponytail whatever its hairdo says.
        if (look_.head == Headgear::hood) {
            seg(at(head_, -3, -2), at(shoulder_, -3.5, -1), 8 * pr_.head, shade(pal_.body, 0.8));
        } else if (look_.hairdo == Hairdo::long_hair) {
            seg(at(head_, -3, 1.5), at(head_, -6, -15), 9 * pr_.head, pal_.hair);
        } else if (look_.hairdo == Hairdo::ponytail) {
            seg(at(head_, -8, 3), at(head_, -14.5, -7), 3.6, pal_.hair);
            disc_outline(at(head_, -8, 3), 2.2);
            disc(at(head_, -8, 3), 2.2, pal_.trim);
        }
        if (look_.wear == Wear::scarf) {
            seg(neck_base(-3), at(neck_base(-3), -11, -4), 3.2, shade(pal_.accent, 0.85));
            seg(neck_base(-3), at(neck_base(-3), -9, -8), 2.8, pal_.accent);
        } else if (look_.wear == Wear::sash) {
            const Pt knot = at(hip_, -5, 3);
            seg(knot, at(knot, -6, -12), 2.6, shade(pal_.accent, 0.85));
            seg(knot, at(knot, -2.5, -13), 2.6, pal_.accent);
        }
    }

    void back_limbs() {
        const Color dim_upper = shade(sleeve(true), 0.65), dim_fore = shade(sleeve(false), 0.7);
        limb_pair(shoulder_, be_, bh_, 5, 4.5, dim_upper, dim_fore);
        // With short or bare sleeves the forearm is already skin-coloured and its round end passes
        // for the hand; a long sleeve needs this extra disc.
        if (look_.sleeves == Sleeves::long_sleeves) disc(bh_, 2.4 * pr_.thick, shade(pal_.skin, 0.75));
        const Color back = shade(pal_.legs, 0.75);
        limb_pair(hip_, bk_, bf_, 6.5, 5.5, back, back);
    }

    // A long coat's skirt, hanging from the hips to the knees, behind the front leg.
    void coat() {
        const double w = 6 * pr_.thick;
        // The corners go round the shape in order and keep it convex, as fill_convex needs. The
        // hem is wider than the waist, mostly at the back, and hangs lower on longer legs.
        shape({at(hip_, -w, 4), at(hip_, w * 0.9, 4), at(hip_, w * 1.2, -16 * pr_.legs), at(hip_, -w * 1.7, -15 * pr_.legs)},
              shade(pal_.body, 0.85));
    }

    void torso() {
        const double half = 12 * pr_.thick / 2;
        seg(hip_, shoulder_, 2 * half, pal_.body);
        // The belt or sash: a band across the waist.
        const bool sash = look_.wear == Wear::sash;
        const Pt m = up(hip_, p_.lean, 3.5);
        // The band lies at right angles to the lean. It is shortened because the line's round ends
        // add half its thickness: on a regular body of half width 6, a sash reaches 4.8 + 2 = 6.8,
        // onto the rim, and a belt 4.5 + 1.3 = 5.8, just inside it.
        const double across = half - (sash ? 1.2 : 1.5), ux = std::cos(p_.lean), uy = -std::sin(p_.lean);
        const Pt a = place(at(m, -ux * across, -uy * across)), b = place(at(m, ux * across, uy * across));
        c_.line(a.x, a.y, b.x, b.y, (sash ? 4 : 2.6) * s_, sash ? pal_.accent : pal_.trim);
    }

    void head() {
        const Pt hair_c = at(head_, -1.5, 1.5);
        const bool hood = look_.head == Headgear::hood;
        // Outlines of everything that makes the head's outline, then the fills.
        if (hood) {
            disc_outline(at(head_, -1, 0.8), hr_ + 2.2);
        } else {
            disc_outline(hair_c, hr_);
            disc_outline(head_, hr_);
            hair_extras(true);
        }
        if (hood) {
            disc(at(head_, -1, 0.8), hr_ + 2.2, shade(pal_.body, 0.9));
        } else {
            // The hair disc is filled after the extras and covers their roots; the smaller face
            // disc then sits forwards and lower, which leaves hair showing at the top and back.
            hair_extras(false);
            disc(hair_c, hr_, look_.hairdo == Hairdo::bald ? shade(pal_.skin, 0.92) : pal_.hair);
        }
        disc(at(head_, 1.2, -1.2), hr_ * (hood ? 0.74 : 0.82), pal_.skin);
        if (!hood && look_.hairdo == Hairdo::fringe) {
            fill_convex(c_, placed({at(head_, -1.5, hr_ + 0.2), at(head_, 6.5, 4.8), at(head_, 7.6, 2), at(head_, 1, 3)}), pal_.hair);
        }
        headgear();
        const Pt eye = place(at(head_, 4.5 * pr_.head, 0));
        c_.fill_circle(eye.x, eye.y, 1.2 * s_, kOutline);
    }

    // Where a bun sits: high on the back of the head.
    Pt bun() const { return at(head_, -4.5, hr_ + 0.5); }

    // Two pins through the bun, side by side, slanting up and back out of it, each with a
    // round head.
    void pins() {
        const Pt b = bun();
        const Color pin = pal_.trim;
        for (const double d : {-1.1, 1.1}) {
            const Pt tail = at(b, -5.6 + d * 0.5, 4.4 + d), tip = at(b, 2.4 + d * 0.5, -1.6 + d);
            seg(tail, tip, 1.2, pin);
            disc_outline(tail, 1.2);
            disc(tail, 1.2, shade(pin, 1.15));
        }
    }

    // The hair that stands out of the head's round: drawn twice, outline pass then fill.
    void hair_extras(bool outline) {
        auto piece = [&](Pt m, double r) { outline ? disc_outline(m, r) : disc(m, r, pal_.hair); };
        switch (look_.hairdo) {
            case Hairdo::bun: piece(bun(), 3.6); break;
            case Hairdo::curls:
                for (int i = 0; i < 6; ++i) {
                    const double a = (35 + 40 * i) * kPi / 180;
                    piece(at(head_, -1.5 + std::cos(a) * (hr_ - 0.5), 1.5 + std::sin(a) * (hr_ - 0.5)), 3.3);
                }
                break;
            case Hairdo::quiff:
                if (outline) {
                    shape({at(head_, 4, 5.5), at(head_, 1.5, hr_ + 4.5), at(head_, -7, hr_ + 2.5), at(head_, -7, 3)}, pal_.hair);
                }
                break;
            default: break;
        }
    }

    void headgear() {
        const Color gear = pal_.trim;
        switch (look_.head) {
            case Headgear::none:
            case Headgear::hood: break;
            case Headgear::pins: pins(); break;
            case Headgear::clip:
                // A short clip above and behind the temple, holding the hair back.
                seg(at(head_, -5.8, 2.6), at(head_, -1.6, 5.4), 2, gear);
                break;
            case Headgear::cap:
                dome(at(head_, -0.5, 2), hr_ + 0.9, 1, gear);
                seg(at(head_, 3, 2), at(head_, 11, 1.4), 1.8, shade(gear, 0.85));
                break;
            case Headgear::beanie:
                dome(at(head_, -1, 2.4), hr_ + 1.1, 1.3, gear);
                seg(at(head_, -8.5, 2.6), at(head_, 7, 2.6), 2.4, shade(gear, 0.8));
                break;
            case Headgear::hat:
                shape({at(head_, -5.5, 4.5), at(head_, 5.5, 4.5), at(head_, 4.2, 11.5), at(head_, -4.2, 11.5)}, gear);
                seg(at(head_, -12.5, 4.5), at(head_, 12.5, 4.5), 2.2, shade(gear, 0.9));
                break;
        }
    }

    void front_arm() {
        limb_pair(shoulder_, fe_, fh_, 5, 4.5, sleeve(true), sleeve(false));
        const Pt h = place(fh_);
        // The hand grows with a thick build but does not shrink with a thin one: broad gives 3 *
        // 1.188, about 3.6 units, and slim stays at 3.
        c_.fill_circle(h.x, h.y, 3 * s_ * std::max(1.0, pr_.thick * 0.9), pal_.skin);
    }

    // The orb, motion lines, guard ring and hit marks of some poses.
    void marks() {
        if (p_.orb && !room_.none) {
            // The ball sits ahead of the hand; near the frame's edge it is held closer to the
            // hand (never behind it) and its glow fades out before the edge.
            const Pt hand = place(fh_), ahead = place({fh_.x + 5, fh_.y});
            const double core = 4.5 * s_;
            const double x = std::max(std::min(ahead.x, room_.hi + 1 - 0.5 - core), std::min(hand.x, ahead.x));
            const double y = ahead.y;
            fitted_glow(x, y, 14 * s_, with_alpha(pal_.accent, 0.9));
            c_.fill_circle(x, y, std::max(0.0, room_.radius(x, y, core, 0.5)), shade(pal_.accent, 1.6));
        }
        if (p_.streak && !room_.none) {
            const Pt tip = place(kick_ ? ff_ : fh_);
            const double t = 1.5 * s_, x1 = std::max(tip.x - 14 * s_, room_.lo + t / 2 + 0.5),
                         x2 = std::min(tip.x - 4 * s_, room_.hi + 1 - t / 2 - 0.5);
            if (x1 < x2)
                for (int i = -1; i <= 1; ++i) c_.line(x1, tip.y + i * 4 * s_, x2, tip.y + i * 4 * s_, t, with_alpha(pal_.accent, 0.8));
        }
        if (p_.shield && !room_.none) {
            const Pt m = place({9, 36});
            const double t = 2.5 * s_;
            c_.ring(m.x, m.y, room_.radius(m.x, m.y, 20 * s_, t / 2 + 0.5), t, with_alpha(rgb(0x80d0ff), 0.7));
        }
        if (p_.stars) {
            const Pt m = place({6, 44});
            const Color spark = rgb(0xfff060);
            for (int i = 0; i < 4; ++i) {
                const double a = i * kPi / 4;
                c_.line(m.x - std::cos(a) * 6 * s_, m.y - std::sin(a) * 6 * s_, m.x + std::cos(a) * 6 * s_,
                        m.y + std::sin(a) * 6 * s_, 1.6 * s_, spark);
            }
        }
    }

    Canvas& c_;
    const double fx_, fy_, s_;
    const Palette& pal_;
    const Look& look_;
    const Proportions pr_;
    const Pose p_;
    const EffectRoom room_;
    // fk_ and ff_ are the middle and end of the front leg, fe_ and fh_ those of the front arm; the
    // names starting with b are the same joints on the back side.
    Pt hip_{}, shoulder_{}, head_{}, fk_{}, ff_{}, bk_{}, bf_{}, fe_{}, fh_{}, be_{}, bh_{};
    double hr_ = 7.5, ct_ = 1, st_ = 0;
    bool lying_ = false, kick_ = false;
};

template <typename E, size_t N>
E word_of(const Args& a, const char* key, const std::pair<const char*, E> (&words)[N], E fallback) {
    // Words must match exactly, including case. look_of passes the field's present value as the
    // fallback, so the defaults are kept in one place, the Look struct.
    const std::string w = a.text(key);
    for (const auto& [name, value] : words)
        if (w == name) return value;
    return fallback;
}

}  // namespace

namespace {

// The first range of a role key that names the frame, as "down=39-42" names frame 40.
struct NamedRange {
    Role role;
    int variant, first, last;
};
std::optional<NamedRange> range_of(const Args& args, int frame) {
    for (const auto& rk : kRoleKeys) {
        const auto ranges = args.ranges(rk.key);
        for (size_t i = 0; i < ranges.size(); ++i)
            if (frame >= ranges[i].first && frame <= ranges[i].second)
                return NamedRange{rk.role, static_cast<int>(i), ranges[i].first, ranges[i].second};
    }
    return std::nullopt;
}

// Poses that run into each other as one movement, drawn at one size: knocked down, lying
// and getting up; the two halves of a jump; and the specials, the frames no range names.
int movement_of(Role r) {
    switch (r) {
        case Role::down_air:
        case Role::down:
        case Role::standup: return 1;
        case Role::rise:
        case Role::fall: return 2;
        case Role::special: return 3;
        default: return 0;
    }
}

}  // namespace

FrameRole role_of(const Args& args, int frame) {
    const auto named = range_of(args, frame);
    if (!named) return FrameRole{Role::special, 0, 0};
    FrameRole r;
    r.role = named->role;
    r.t = named->last > named->first ? static_cast<double>(frame - named->first) / (named->last - named->first) : 0;
    r.variant = named->role == Role::hurt ? frame - named->first : named->variant;
    return r;
}

std::vector<int> animation_of(const Args& args, int frame, int frames) {
    const auto named = range_of(args, frame);
    const int movement = movement_of(named ? named->role : Role::special);
    int a = frame, b = frame;
    if (movement == 0) {
        a = named->first, b = std::min(named->last, frames - 1);
    } else {
        // The run of neighbouring frames that belong to the same movement.
        auto same = [&](int f) { return movement_of(role_of(args, f).role) == movement; };
        while (a > 0 && same(a - 1)) --a;
        while (b + 1 < frames && same(b + 1)) ++b;
    }
    std::vector<int> out;
    for (int f = a; f <= b; ++f) out.push_back(f);
    return out;
}

Palette palette_of(const Args& a) {
    Palette p;
    p.body = a.color("body", rgb(0x3060c0));
    p.trim = a.color("trim", rgb(0xe0e0e0));
    p.skin = a.color("skin", rgb(0xf0c8a0));
    p.hair = a.color("hair", rgb(0x202020));
    p.accent = a.color("accent", rgb(0x60c0ff));
    // Has to come after body is read, as the default is a darker shade of it.
    p.legs = a.color("legs", shade(p.body, 0.8));
    return p;
}

Look look_of(const Args& a) {
    static constexpr std::pair<const char*, Hairdo> hairdos[] = {
        {"short", Hairdo::short_crop}, {"long", Hairdo::long_hair}, {"ponytail", Hairdo::ponytail}, {"bun", Hairdo::bun},
        {"quiff", Hairdo::quiff},      {"bald", Hairdo::bald},      {"curls", Hairdo::curls},       {"fringe", Hairdo::fringe}};
    static constexpr std::pair<const char*, Headgear> heads[] = {{"none", Headgear::none},     {"cap", Headgear::cap},
                                                                 {"hat", Headgear::hat},       {"hood", Headgear::hood},
                                                                 {"beanie", Headgear::beanie}, {"pins", Headgear::pins},
                                                                 {"clip", Headgear::clip}};
    static constexpr std::pair<const char*, Sleeves> sleeves[] = {
        {"short", Sleeves::short_sleeves}, {"long", Sleeves::long_sleeves}, {"bare", Sleeves::bare}};
    static constexpr std::pair<const char*, Wear> wears[] = {
        {"belt", Wear::belt}, {"sash", Wear::sash}, {"scarf", Wear::scarf}, {"coat", Wear::coat}};
    static constexpr std::pair<const char*, Build> builds[] = {{"regular", Build::regular}, {"broad", Build::broad},
                                                               {"slim", Build::slim},       {"tall", Build::tall},
                                                               {"stout", Build::stout}};
    Look l;
    l.hairdo = word_of(a, "hairdo", hairdos, l.hairdo);
    l.head = word_of(a, "head", heads, l.head);
    l.sleeves = word_of(a, "sleeves", sleeves, l.sleeves);
    l.wear = word_of(a, "wear", wears, l.wear);
    l.build = word_of(a, "build", builds, l.build);
    return l;
}

void draw_figure(Canvas& c, double fx, double fy, double s, const Palette& pal, const Look& look, const FrameRole& r, int frame) {
    FigurePainter(c, fx, fy, s, pal, look, r, frame, EffectRoom{}).paint();
}

namespace {

// The glows and marks of a figure drawn in a w x h frame keep one pixel clear of its left,
// right and top edges.
EffectRoom room_of(int w) { return EffectRoom{1, w - 2.0, 1, false}; }

// Whether the pose lies on the ground at full length (the painter's lying placement).
bool lies(const FrameRole& r, int frame) { return pose_for(r, frame).tilt > kLying; }

bool touches_edge(const Canvas& c) {
    for (int y = 0; y < c.height(); ++y)
        if (c.at(0, y).a > 0 || c.at(c.width() - 1, y).a > 0) return true;
    for (int x = 0; x < c.width(); ++x)
        if (c.at(x, 0).a > 0) return true;
    return false;
}

}  // namespace

FigureFit fit_animation(int w, int h, double fx, double fy, double s, const Palette& pal, const Look& look, const Args& args,
                        const std::vector<int>& animation) {
    // Measure each pose's body (without glows and marks, which are fitted on their own) on a
    // canvas with a frame's room around it: its pixel edges in the frame's columns and rows.
    struct Extent {
        bool lying;
        double left, right, top;
    };
    std::vector<Extent> extents;
    FigureFit fit;
    double lying_left = 1e9, lying_right = -1e9;
    for (const int f : animation) {
        const FrameRole r = role_of(args, f);
        Canvas trial(3 * w, 2 * h);
        FigurePainter(trial, fx + w, fy + h, s, pal, look, r, f, EffectRoom{0, 0, 0, true}).paint();
        int x1 = trial.width(), x2 = -1, y1 = trial.height();
        for (int y = 0; y < trial.height(); ++y)
            for (int x = 0; x < trial.width(); ++x)
                if (trial.at(x, y).a > 0) x1 = std::min(x1, x), x2 = std::max(x2, x), y1 = std::min(y1, y);
        if (x2 < 0) continue;
        const Extent e{lies(r, f), static_cast<double>(x1 - w), x2 + 1.0 - w, static_cast<double>(y1 - h)};
        if (e.lying) lying_left = std::min(lying_left, e.left), lying_right = std::max(lying_right, e.right);
        extents.push_back(e);
    }
    // A standing pose shrinks about its feet. A lying one lies with the middle of its length
    // on the foot point (the middle of all the lying frames of the animation, so that they
    // lie in one place) and shrinks about it: a body lying at full length is longer than a
    // frame is wide, and lying centred it needs the least shrinking.
    // A lying pose that fits where it is stays there.
    auto scale_with = [&](double lying_middle) {
        double k = 1;
        for (const Extent& e : extents) {
            const double shift = e.lying ? lying_middle : 0, left = e.left - shift, right = e.right - shift;
            if (left < 1) k = std::min(k, (fx - 1) / (fx - left));
            if (right > w - 1) k = std::min(k, (w - 1 - fx) / (right - fx));
            if (e.top < 1) k = std::min(k, (fy - 1) / (fy - e.top));
        }
        return k;
    };
    if (lying_right > lying_left && scale_with(0) < 1) fit.lying_middle = (lying_left + lying_right) / 2 - fx;
    double& k = fit.scale;
    k = scale_with(fit.lying_middle);
    // The soft rims of the outlines do not shrink with the figure: shrink a little more until
    // every frame of the animation stands clear.
    for (int attempt = 0; k < 1 && attempt < 10; ++attempt) {
        bool clear = true;
        for (const int f : animation) {
            Canvas c(w, h);
            draw_figure_inside(c, fx, fy, s, fit, pal, look, role_of(args, f), f);
            if (touches_edge(c)) clear = false;
        }
        if (clear) break;
        k *= 0.98;
    }
    return fit;
}

void draw_figure_inside(Canvas& c, double fx, double fy, double s, const FigureFit& fit, const Palette& pal, const Look& look,
                        const FrameRole& r, int frame) {
    const double x = fx - (lies(r, frame) ? fit.scale * fit.lying_middle : 0);
    FigurePainter(c, x, fy, s * fit.scale, pal, look, r, frame, room_of(c.width())).paint();
}

}  // namespace art
