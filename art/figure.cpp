#include "art/figure.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {

constexpr double kPi = 3.14159265358979;

struct RoleRange {
    const char* key;
    Role role;
};
constexpr RoleRange kRoleKeys[] = {
    {"idle", Role::idle},       {"walk", Role::walk},      {"guard", Role::guard},     {"rise", Role::rise},
    {"fall", Role::fall},       {"combo", Role::combo},    {"hurt", Role::hurt},       {"downair", Role::down_air},
    {"down", Role::down},       {"standup", Role::standup}, {"charge", Role::charge},  {"intro", Role::intro},
    {"victory", Role::victory},
};

// Joint angles of one pose, in radians. Limb angles are measured from straight down,
// positive towards the facing; elbows and knees bend relative to the upper segment.
struct Pose {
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
    if (t < 0.4) return t / 0.4;
    if (t < 0.75) return 1;
    return 1 - (t - 0.75) / 0.25 * 0.6;
}

Pose pose_for(const FrameRole& r, int frame) {
    const double t = r.t;
    Pose p = stance(t);
    switch (r.role) {
        case Role::idle: break;
        case Role::walk: {
            const double s = std::sin(2 * kPi * t);
            p.fl_hip = 0.5 * s, p.bl_hip = -0.5 * s;
            p.fl_knee = -0.5 * std::max(0.0, -s), p.bl_knee = -0.5 * std::max(0.0, s);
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
            p.streak = e > 0.85;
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
            const int k = r.variant;
            p.lean = -0.3 - 0.12 * k, p.crouch = 3 + k;
            p.fa_sh = -0.4 - 0.2 * k, p.fa_el = 0.4, p.ba_sh = -0.8, p.ba_el = 0.3;
            p.fl_hip = 0.5, p.fl_knee = -0.3, p.bl_hip = -0.1;
            p.stars = true;
            break;
        }
        case Role::down_air:
            p.tilt = 0.9, p.lift = 14;
            p.fa_sh = 2.0, p.fa_el = 0.3, p.ba_sh = 1.6, p.fl_hip = 0.9, p.fl_knee = -0.4, p.bl_hip = 0.5;
            p.stars = true;
            break;
        case Role::down:
            p.tilt = kPi / 2, p.lean = 0;
            p.fa_sh = 0.4, p.fa_el = 0.2, p.ba_sh = 0.2, p.ba_el = 0.2;
            p.fl_hip = 0.7 - 0.3 * t, p.fl_knee = -1.2 + 0.6 * t, p.bl_hip = 0.2, p.bl_knee = -0.3;
            break;
        case Role::standup: {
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
            p.glow = 0.8 + 0.2 * std::sin(2 * kPi * t);
            break;
        case Role::intro:
            p.crouch = 0.5, p.lean = 0;
            p.fa_sh = 1.15, p.fa_el = 1.9, p.ba_sh = 1.0, p.ba_el = 2.0;
            p.fl_hip = 0.2, p.bl_hip = -0.2, p.fl_knee = 0, p.bl_knee = 0;
            break;
        case Role::victory: {
            const double u = std::min(1.0, t * 1.5 + 0.2);
            p.crouch = 0, p.lean = -0.05;
            p.fa_sh = 1.0 + 2.0 * u, p.fa_el = 1.4 * (1 - u), p.ba_sh = 0.3, p.ba_el = 1.2;
            p.fl_hip = 0.2, p.bl_hip = -0.2, p.fl_knee = 0, p.bl_knee = 0;
            break;
        }
        case Role::special: {
            const int v = (frame / 3) % 4;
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

struct Pt {
    double x, y;
};

}  // namespace

FrameRole role_of(const Args& args, int frame) {
    for (const auto& rk : kRoleKeys) {
        const auto ranges = args.ranges(rk.key);
        for (size_t i = 0; i < ranges.size(); ++i) {
            const auto [a, b] = ranges[i];
            if (frame < a || frame > b) continue;
            FrameRole r;
            r.role = rk.role;
            r.t = b > a ? static_cast<double>(frame - a) / (b - a) : 0;
            r.variant = static_cast<int>(i);
            if (rk.role == Role::hurt) r.variant = frame - a;
            return r;
        }
    }
    return FrameRole{Role::special, 0, 0};
}

Palette palette_of(const Args& a) {
    Palette p;
    p.body = a.color("body", rgb(0x3060c0));
    p.trim = a.color("trim", rgb(0xe0e0e0));
    p.skin = a.color("skin", rgb(0xf0c8a0));
    p.hair = a.color("hair", rgb(0x202020));
    p.accent = a.color("accent", rgb(0x60c0ff));
    return p;
}

void draw_figure(Canvas& c, double fx, double fy, double s, const Palette& pal, const FrameRole& r, int frame) {
    const Pose p = pose_for(r, frame);
    // Figure space: x forward, y up, feet at the origin; lengths at scale 1.
    const double thigh = 13, shin = 13, torso = 21, neck = 9, upper = 10, fore = 10;
    const Pt hip{0, 27 - p.crouch + p.lift};
    auto up = [](Pt a, double ang, double len) { return Pt{a.x + std::sin(ang) * len, a.y + std::cos(ang) * len}; };
    const Pt shoulder = up(hip, p.lean, torso);
    const Pt head = up(shoulder, p.lean, neck);
    auto limb = [](Pt root, double a1, double a2, double l1, double l2, Pt& mid, Pt& end) {
        mid = {root.x + std::sin(a1) * l1, root.y - std::cos(a1) * l1};
        end = {mid.x + std::sin(a1 + a2) * l2, mid.y - std::cos(a1 + a2) * l2};
    };
    Pt fk, ff, bk, bf, fe, fh, be, bh;
    limb(hip, p.fl_hip, p.fl_knee, thigh, shin, fk, ff);
    limb(hip, p.bl_hip, p.bl_knee, thigh, shin, bk, bf);
    limb(shoulder, p.fa_sh + p.lean, p.fa_el, upper, fore, fe, fh);
    limb(shoulder, p.ba_sh + p.lean, p.ba_el, upper, fore, be, bh);

    // Turning backwards about the hips, then resting the body on the ground when lying.
    const double ct = std::cos(p.tilt), st = std::sin(p.tilt);
    const Pt pivot = hip;
    const double ground_shift = p.tilt > 1.2 ? -(pivot.y - 6) : 0;
    auto place = [&](Pt q) {
        const double dx = q.x - pivot.x, dy = q.y - pivot.y;
        const double rx = dx * ct - dy * st, ry = dx * st + dy * ct;
        const double x = pivot.x + rx + (p.tilt > 1.2 ? 11 : 0), y = pivot.y + ry + ground_shift;
        return Pt{fx + x * s, fy - y * s};
    };

    const Color outline = rgb(0x101018);
    auto seg = [&](Pt a, Pt b, double thick, Color col) {
        const Pt A = place(a), B = place(b);
        c.line(A.x, A.y, B.x, B.y, (thick + 2) * s, outline);
        c.line(A.x, A.y, B.x, B.y, thick * s, col);
    };
    const Color back = shade(pal.body, 0.7), pants = shade(pal.body, 0.8);

    if (p.glow > 0) {
        const Pt m = place({0, 32});
        c.glow(m.x, m.y, 40 * s, with_alpha(pal.accent, 0.75 * p.glow));
        c.glow(m.x, m.y - 10 * s, 22 * s, with_alpha(shade(pal.accent, 1.5), 0.6 * p.glow));
    }
    // Back limbs first, darker.
    seg(shoulder, be, 5, shade(pal.body, 0.6));
    seg(be, bh, 4.5, shade(pal.skin, 0.75));
    seg(hip, bk, 6.5, back);
    seg(bk, bf, 5.5, back);
    // Torso with a belt.
    seg(hip, shoulder, 12, pal.body);
    {
        const Pt a = place(up(hip, p.lean, 2)), b = place(up(hip, p.lean, 4.5));
        c.line(a.x, a.y, b.x, b.y, 12 * s, pal.trim);
    }
    seg(hip, fk, 6.5, pants);
    seg(fk, ff, 5.5, pants);
    // Head: hair behind and on top, the face forward, an eye looking ahead, a band in the trim colour.
    {
        const Pt h = place(head);
        const double hr = 7.5 * s;
        const Pt hair = place({head.x - 1.5, head.y + 1.5});
        c.fill_circle(hair.x, hair.y, hr + s, outline);
        c.fill_circle(h.x, h.y, hr + s, outline);
        c.fill_circle(hair.x, hair.y, hr, pal.hair);
        const Pt face = place({head.x + 1.2, head.y - 1.2});
        c.fill_circle(face.x, face.y, hr * 0.82, pal.skin);
        const Pt band_a = place({head.x - 6, head.y + 3.2}), band_b = place({head.x + 6.5, head.y + 3.2});
        c.line(band_a.x, band_a.y, band_b.x, band_b.y, 1.8 * s, pal.trim);
        const Pt eye = place({head.x + 4.5, head.y});
        c.fill_circle(eye.x, eye.y, 1.2 * s, outline);
    }
    // Front arm on top.
    seg(shoulder, fe, 5, pal.body);
    seg(fe, fh, 4.5, pal.skin);
    {
        const Pt h = place(fh);
        c.fill_circle(h.x, h.y, 3 * s, pal.skin);
    }
    if (p.orb) {
        const Pt h = place({fh.x + 5, fh.y});
        c.glow(h.x, h.y, 14 * s, with_alpha(pal.accent, 0.9));
        c.fill_circle(h.x, h.y, 4.5 * s, shade(pal.accent, 1.6));
    }
    if (p.streak) {
        const bool kick = r.role == Role::special ? (frame / 3) % 4 == 1 : r.variant % 3 == 2;
        const Pt tip = place(kick ? ff : fh);
        for (int i = -1; i <= 1; ++i)
            c.line(tip.x - 14 * s, tip.y + i * 4 * s, tip.x - 4 * s, tip.y + i * 4 * s, 1.5 * s, with_alpha(pal.accent, 0.8));
    }
    if (p.shield) {
        const Pt m = place({9, 36});
        c.ring(m.x, m.y, 20 * s, 2.5 * s, with_alpha(rgb(0x80d0ff), 0.7));
    }
    if (p.stars) {
        const Pt m = place({6, 44});
        const Color spark = rgb(0xfff060);
        for (int i = 0; i < 4; ++i) {
            const double a = i * kPi / 4;
            c.line(m.x - std::cos(a) * 6 * s, m.y - std::sin(a) * 6 * s, m.x + std::cos(a) * 6 * s, m.y + std::sin(a) * 6 * s,
                   1.6 * s, spark);
        }
    }
}

}  // namespace art
