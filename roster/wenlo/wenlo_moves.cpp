// wenlo's specials: 1 the ink splash, 2 the ink lion, 3 the ink snake bind, 4 the ink
// lion and bird. All four share one start block shape that dims the stage grey; specials
// 2 to 4 also share one start animation and one phase layout.
//
// Both sides run the same phases; the computer side only adds guards (not charging and
// hit points left at the start of specials 2 to 4, the ground and no charging in phases
// 2_1, 2_2 and 3_1, and the player still up in phase 2_1). A defeat in the middle of a
// staged special stops its phases where they are; a last block then lifts the staged
// state, so the end of the fight is not dimmed.
#include "core/anim.h"
#include "core/combat/special_effect.h"
#include "core/combat/specials.h"
#include "core/timers.h"
#include "engine/colors.h"
#include "engine/num.h"
#include "engine/world.h"
#include "roster/wenlo/wenlo.h"

namespace game {

namespace {

using eng::eq;
using eng::on;

// ---------------------------------------------------------------- the start blocks

struct Start {
    const char* flag;        // the start flag
    double first, last;      // start frames, played at 0.5
    double special_damage;
    const char* phase;       // the first phase
    const char* latch;       // its create-once latch ("" = none)
    double delay;            // the phase timer
};

constexpr Start kStarts[5] = {
    {},
    {"special_1", 32, 34, 2000, "special_1_1", "", 1},
    {"special_2", 40, 45, 2000, "special_2_1", "special_2_1_w", 10},
    {"special_3", 40, 45, 1200, "special_3_1", "special_3_1_w", 10},
    {"special_4", 40, 45, 3000, "special_4_1", "special_4_1_w", 10},
};

void start_block(Fighter& f, const Start& s) {
    start_settings(f, s.special_damage, eng::kGrey);
    f.special_true = 1;
    anim_numbs(f, s.first, s.last, 0.5);
    f.play_once("snd_wenlo_urvan");
    if (!at_frame(f, s.last)) return;
    flag(f, s.flag) = 0;
    flag(f, s.phase) = 1;
    if (*s.latch) flag(f, s.latch) = 1;
    f.xspeed = 0;
    f.timer[kSpecialPhaseTimer] = s.delay;
}

template <int N>
void start(Fighter& f) {
    start_block(f, kStarts[N]);
}

// The shout of phase 1 of specials 2 to 4, once per special.
void shout(Fighter& f) {
    latched_voice(f, "snd_wenlo_vaskel_torple");
}

// The wind-down of specials 2 to 4: frames 47-48; answers true at frame 48.
bool wind_down(Fighter& f) {
    anim_numbs(f, 47, 48, 0.5);
    return at_frame(f, 48);
}

// The closing pose of specials 3 and 4: frames 0-3 at 0.3; answers true at frame 3.
bool close_pose(Fighter& f) {
    anim_numbs(f, 0, 3, 0.3);
    return at_frame(f, 3);
}

// ---------------------------------------------------------------- special 1, the ink splash

void special_1_1(Fighter& f) {
    anim_numbs(f, 34, 34, 0.5);
    f.xspeed = 0;
    make_effect_once(f, "wenlo_ink_splash", f.x + 75 * f.facing(), f.y - 10);
}

void special_1_2(Fighter& f) {
    anim_numbs(f, 35, 38, 0.5);
    if (at_frame(f, 38)) end_special(f, {"special_1_2"});
}

// ---------------------------------------------------------------- special 2, the ink lion

void special_2_1(Fighter& f) {
    anim_numbs(f, 46, 46, 0.5);
    f.xspeed = 0;
    if (!effect_exists(f, "wenlo_lion") && on(flag(f, "special_2_1_w"))) {
        make_effect(f, "wenlo_ink_splash_2", f.x + 40 * f.facing(), f.y + 30);
        make_effect(f, "wenlo_lion", f.x + 10 * f.facing(), f.y - 5);
        flag(f, "special_2_1_w") = 0;
    }
    shout(f);
}

void special_2_2(Fighter& f) {
    if (!wind_down(f)) return;
    blow_at_opponent(f, HitKind::fall, 20, 15);
    end_special(f, {"special_2_2"});
}

// ---------------------------------------------------------------- special 3, the ink snake bind

void special_3_1(Fighter& f) {
    anim_numbs(f, 46, 46, 0.5);
    f.xspeed = 0;
    if (!effect_exists(f, "wenlo_snake") && on(flag(f, "special_3_1_w"))) {
        make_effect(f, "wenlo_ink_splash_2", f.x + 40 * f.facing(), f.y + 30);
        make_effect(f, "wenlo_snake", f.x + 10 * f.facing(), f.y + 30);
        flag(f, "special_3_1_w") = 0;
    }
    shout(f);
}

void special_3_2(Fighter& f) {
    if (!wind_down(f)) return;
    hand_on(f, "special_3_2", "special_3_3");
}

void special_3_3(Fighter& f) {
    if (!close_pose(f)) return;
    if (effect_exists(f, "wenlo_snake_2")) blow_at_opponent(f, HitKind::fall, 0, 15);
    destroy_effects(f, "wenlo_snake_2");
    end_special(f, {"special_3_3"});
}

// ---------------------------------------------------------------- special 4, the ink lion and bird

void special_4_1(Fighter& f) {
    anim_numbs(f, 46, 46, 0.5);
    f.xspeed = 0;
    if (!effect_exists(f, "wenlo_bird") && on(flag(f, "special_4_1_w"))) {
        make_effect(f, "wenlo_ink_splash_2", f.x + 40 * f.facing(), f.y + 30);
        make_effect(f, "wenlo_lion", f.x + 10 * f.facing(), f.y - 5);
        make_effect(f, "wenlo_bird", f.x + 40 * f.facing(), f.y - 10);
        flag(f, "special_4_1_w") = 0;
    }
    shout(f);
}

void special_4_2(Fighter& f) {
    if (!wind_down(f)) return;
    hand_on(f, "special_4_2", "special_4_3");
}

// Strikes whatever the lion and the bird did.
void special_4_3(Fighter& f) {
    if (!close_pose(f)) return;
    blow_at_opponent(f, HitKind::fall, 0, 15);
    end_special(f, {"special_4_3"});
}

SpecialMoves wenlo_moves() {
    SpecialMoves m;
    m.phases = {
        {.flag = "special_1", .guards = kStartGuards, .body = start<1>},
        {.flag = "special_1_1", .guards = kOwnUp, .body = special_1_1},
        {.flag = "special_1_2", .guards = kOwnUp, .body = special_1_2},
        {.flag = "special_2", .guards = kStartGuards, .ai_extra = kAiStartExtra, .body = start<2>},
        {.flag = "special_2_1", .guards = kOwnUp, .ai_extra = kAiPhaseExtra | kOpponentUp, .body = special_2_1},
        {.flag = "special_2_2", .guards = kOwnUp, .ai_extra = kAiPhaseExtra, .body = special_2_2},
        {.flag = "special_3", .guards = kStartGuards, .ai_extra = kAiStartExtra, .body = start<3>},
        {.flag = "special_3_1", .guards = kOwnUp, .ai_extra = kAiPhaseExtra, .body = special_3_1},
        {.flag = "special_3_2", .guards = kOwnUp, .body = special_3_2},
        {.flag = "special_3_3", .guards = kOwnUp, .body = special_3_3},
        {.flag = "special_4", .guards = kStartGuards, .ai_extra = kAiStartExtra, .body = start<4>},
        {.flag = "special_4_1", .guards = kOwnUp, .body = special_4_1},
        {.flag = "special_4_2", .guards = kOwnUp, .body = special_4_2},
        {.flag = "special_4_3", .guards = kOwnUp, .body = special_4_3},
    };
    m.phase_handovers = {{.from = "special_1_1", .to = "special_1_2"},
                {.from = "special_2_1", .to = "special_2_2"},
                {.from = "special_3_1", .to = "special_3_2"},
                {.from = "special_4_1", .to = "special_4_2"}};
    m.fall_only = {2, 3, 4};  // the lion, the snake bind and the lion and bird end in a fall hitbox alone
    return m;
}

}  // namespace

void install_wenlo_specials() { register_specials("wenlo", wenlo_moves()); }

}  // namespace game
