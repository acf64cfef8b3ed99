// Engine layer: event order, timers, comparison, geometry, types, rooms, sound, input.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/num.h"
#include "tests/engine/probe.h"

using engine_test::Probe;
using engine_test::TestWorld;

namespace {

// Keeps the lines that start with the prefix, in their order. Callers pass the colon as well, so
// "hit:" does not pick up the lines of a type called "hitbox".
std::vector<std::string> only(const std::vector<std::string>& lines, const std::string& prefix) {
    std::vector<std::string> out;
    for (const auto& l : lines)
        if (l.rfind(prefix, 0) == 0) out.push_back(l);
    return out;
}

}  // namespace

// Steps such as 0.3 and 0.4 have no exact binary form, so a counter built from them can end a hair
// beside the whole number it is meant to reach. The comparisons must treat such a value as equal,
// or a frame test would come a step late or early.
TEST(Numbers, TolerantComparisonMeetsAccumulatedCounters) {
    double a = 46;
    for (int i = 0; i < 10; ++i) a += 0.3;
    EXPECT_TRUE(eng::eq(a, 49));
    EXPECT_FALSE(eng::lt(a, 49));
    double b = 79;
    for (int i = 0; i < 5; ++i) b += 0.4;
    EXPECT_FALSE(eng::gt(b, 81));
    EXPECT_TRUE(eng::ge(b, 81));
    // Ten additions of 0.1 give 0.9999999999999999 in doubles, so a plain >= 1 would be false
    // here.
    double c = 0;
    for (int i = 0; i < 10; ++i) c += 0.1;
    EXPECT_TRUE(eng::ge(c, 1));
    // The tolerance has to stay small: differences of 0.01 and 0.0001 still count as real.
    EXPECT_TRUE(eng::lt(0.99, 1));
    EXPECT_TRUE(eng::gt(1.0001, 1));
    EXPECT_EQ(eng::sign(0.1), 1);
    EXPECT_EQ(eng::sign(-3), -1);
    EXPECT_EQ(eng::sign(0), 0);
}

TEST(Events, RunInTheOrderOfAStep) {
    TestWorld t;
    t.probe_type("a", "", {"a"});
    t.w.start_in(t.w.room("rm_a"));
    Probe* p = t.make("a", 10, 10);
    t.make("a", 12, 12);  // overlaps the first
    // Set on the first instance alone, which is why the expected list has one a:timer0 but two of
    // every other line.
    p->timer[0] = 1;
    t.w.input().queue({eng::InputEvent::key_down, 90});
    // Drops what creation and the room start logged, so the list compared below holds one step and
    // nothing else.
    t.log.lines.clear();
    t.w.step();
    std::vector<std::string> mine;
    for (const auto& l : t.log.lines) mine.push_back(l);
    // An event runs for both instances before the next event begins. Timers come before keys, keys
    // before Step, and collisions after Step, so a collision sees the positions that Step left.
    const std::vector<std::string> expected = {"a:begin", "a:begin", "a:timer0", "a:key90", "a:key90", "a:step",
                                               "a:step",  "a:collide", "a:collide", "a:end", "a:end", "a:draw",
                                               "a:draw",  "a:gui", "a:gui"};
    EXPECT_EQ(mine, expected);
}

TEST(Events, CreatedInStepJoinsCollisionsButStepsNextStep) {
    TestWorld t;
    t.probe_type("maker");
    t.probe_type("hit", "", {"maker"});
    t.w.start_in(t.w.room("rm_a"));
    Probe* m = t.make("maker", 50, 50);
    bool made = false;
    m->step = [&](Probe& self) {
        // The comma puts both the flag and the creation under the if. Without the flag the maker
        // would add another instance in every step, and the counts below would not hold.
        if (!made) made = true, self.world().create(self.world().type("hit"), 52, 50);
    };
    t.log.lines.clear();
    t.w.step();
    // There is no hit:begin and no hit:step: the instance came into being after Begin Step and
    // during Step, yet it takes part in everything that follows.
    EXPECT_EQ(only(t.log.lines, "hit:"), (std::vector<std::string>{"hit:create", "hit:collide", "hit:end", "hit:draw", "hit:gui"}));
    t.log.lines.clear();
    t.w.step();
    // Index 0 is hit:begin, so the Step line is the second one of a full step.
    EXPECT_EQ(only(t.log.lines, "hit:")[1], "hit:step");
}

TEST(Events, DestroyedInstanceGetsNoLaterEvents) {
    TestWorld t;
    t.probe_type("a");
    t.w.start_in(t.w.room("rm_a"));
    Probe* p = t.make("a");
    p->step = [](Probe& self) { self.destroy(); };
    t.log.lines.clear();
    t.w.step();
    // End Step, Draw and Draw GUI are missing after a:destroy, although the instance was alive
    // when the step began.
    EXPECT_EQ(t.log.lines, (std::vector<std::string>{"a:begin", "a:step", "a:destroy"}));
    EXPECT_FALSE(t.w.exists(t.w.type("a")));
}

TEST(Events, DestroyAllRunsEachDestroyWhileDestroysCreate) {
    TestWorld t;
    t.probe_type("a");
    t.w.start_in(t.w.room("rm_a"));
    for (int i = 0; i < 3; ++i) {
        Probe* p = t.make("a");
        // Each Destroy makes a new instance of the same type, which must survive.
        p->destroyed = [](Probe& self) { self.world().create(self.world().type("a"), 0, 0); };
    }
    // The call has to stop at the instances that stood when it began. If it also took in the
    // replacements, it would destroy those made by its own work; three destroys and three
    // survivors show that it does not.
    t.w.destroy_all(t.w.type("a"));
    int alive = 0;
    t.w.each(t.w.type("a"), [&](eng::Instance&) { ++alive; });
    EXPECT_EQ(alive, 3);
    EXPECT_EQ(only(t.log.lines, "a:destroy").size(), 3u);
}

// A timer loses 1 per step and fires once it has run out: 3.5 goes 2.5, 1.5, 0.5 and fires in the
// fourth step, and 20 / 3, about 6.67, fires in the seventh.
TEST(Timers, FireCeilOfTheirValueLaterAndRestAtMinusOne) {
    struct Case {
        double set;
        int fires_in_step;
    };
    for (const Case c : {Case{1, 1}, Case{2, 2}, Case{20.0 / 3.0, 7}, Case{3.5, 4}, Case{7 / 1.8, 4}}) {
        TestWorld t;
        t.probe_type("a");
        t.w.start_in(t.w.room("rm_a"));
        Probe* p = t.make("a");
        int fired = -1;
        p->timer_hook = [&](Probe&, int) { fired = static_cast<int>(t.w.steps()); };
        p->timer[3] = c.set;
        // Ten steps outlast the longest case, 7, so the check for -1 also shows that a spent timer
        // does not go on counting below it. A second firing would overwrite fired and fail the
        // comparison.
        for (int s = 0; s < 10; ++s) t.w.step();
        EXPECT_EQ(fired, c.fires_in_step) << "timer set to " << c.set;
        EXPECT_EQ(p->timer[3], -1);
    }
}

TEST(Timers, CountWithoutHandlerAndCanRearm) {
    TestWorld t;
    t.probe_type("a");
    t.w.start_in(t.w.room("rm_a"));
    Probe* p = t.make("a");
    int fires = 0;
    p->timer_hook = [&](Probe& self, int i) {
        // Timer 10 reaches this hook as well, in step 5. Without the filter it would add to fires
        // and be armed again.
        if (i != 2) return;
        ++fires;
        // Arming from inside the hook has to survive the firing: the engine must not put -1 over
        // it afterwards. With 2 set each time, the firings fall in steps 2, 4 and 6.
        self.timer[i] = 2;
    };
    p->timer[2] = 2;
    p->timer[10] = 5;
    for (int s = 0; s < 6; ++s) t.w.step();
    EXPECT_EQ(fires, 3);
    EXPECT_EQ(p->timer[10], -1);  // counted down (and fired) without game code reading it
    p->timer[9] = 9;
    t.w.step();
    EXPECT_DOUBLE_EQ(p->timer[9], 8);
}

TEST(Geometry, DistancesAndOffsetsUseRealBoxEdges) {
    TestWorld t;
    t.probe_type("parent");
    t.probe_type("child", "parent");
    t.probe_type("other");
    t.w.start_in(t.w.room("rm_a"));
    Probe* a = t.make("other", 50, 50);    // box 45..55
    // With no instance of the type the answer is kFar and not 0, which would read as touching.
    EXPECT_EQ(t.w.distance(*a, t.w.type("parent")), eng::kFar);
    t.make("child", 65, 50);               // box 60..70: gap 5
    EXPECT_DOUBLE_EQ(t.w.distance(*a, t.w.type("parent")), 5);
    EXPECT_FALSE(t.w.meeting(*a, 54, 50, t.w.type("parent")));  // touching is not meeting
    // At 55.5 the box spans 50.5 to 60.5 and reaches half a pixel into the child's, which starts
    // at 60. Rounded edges could lose such an overlap.
    EXPECT_TRUE(t.w.meeting(*a, 55.5, 50, t.w.type("parent")));
    a->x = 55;  // touching
    EXPECT_DOUBLE_EQ(t.w.distance(*a, t.w.type("child")), 0);
    a->xscale = -1;  // a mirrored box is still the same width around its origin
    EXPECT_DOUBLE_EQ(a->box().left, 50);
    EXPECT_DOUBLE_EQ(a->box().right, 60);
}

// The gap of the box an instance sweeps on its way somewhere: a step past another box
// reads 0 where the two are level and the gap of the passing where they are not; a step
// that stops short reads the gap at its end; no step reads the plain distance.
TEST(Geometry, SweptGapCoversTheWholeStep) {
    TestWorld t;
    t.probe_type("runner");
    t.probe_type("post");
    t.w.start_in(t.w.room("rm_a"));
    Probe* a = t.make("runner", 50, 50);  // box 45..55 x 45..55
    t.make("post", 100, 50);              // box 95..105: gap 40
    const eng::TypeId post = t.w.type("post");
    // The instance stays at 50, 50 through the loop, so the rows do not depend on each other. For
    // a target x of 80 the box ends at 85, 10 short of 95; for -60 the swept box still has its
    // right edge at 55, so the gap remains 40.
    const struct {
        double to_x, to_y, gap;
    } cases[] = {
        {50, 50, 40},    // no step
        {80, 50, 10},    // stops 10 short
        {160, 50, 0},    // past it, level
        {160, 30, 0},    // past it on a slant: the box spanning both ends still meets it
        {-60, 50, 40},   // away from it
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(t.w.distance_swept(*a, c.to_x, c.to_y, post), c.gap) << c.to_x;
    // The sweep now crosses the post's columns but stays above it, so what is left is the vertical
    // gap: 45 - 25 = 20.
    a->y = 20;  // box 15..25: 20 px above the post's 45..55
    EXPECT_DOUBLE_EQ(t.w.distance_swept(*a, 160, 20, post), 20) << "passes over it";
    EXPECT_DOUBLE_EQ(a->x, 50) << "the instance itself does not move";
}

TEST(Types, ParentReachesChildrenForExistsWritesAndCollisions) {
    TestWorld t;
    t.probe_type("hitbox_pa");
    t.probe_type("hitbox", "hitbox_pa");
    t.probe_type("fighter_pa", "", {"hitbox_pa"});
    t.probe_type("fighter", "fighter_pa");
    t.w.start_in(t.w.room("rm_a"));
    EXPECT_FALSE(t.w.exists(t.w.type("hitbox_pa")));
    Probe* f = t.make("fighter", 20, 20);
    t.make("hitbox", 22, 20);
    EXPECT_TRUE(t.w.exists(t.w.type("hitbox_pa")));
    EXPECT_EQ(t.w.first(t.w.type("fighter_pa")), f);
    t.w.each(t.w.type("fighter_pa"), [](eng::Instance& i) { i.depth = -7; });
    EXPECT_EQ(f->depth, -7);
    t.log.lines.clear();
    t.w.step();
    // Neither concrete type names the other: the collision is declared between the two parents,
    // and it is logged under the child's own name.
    EXPECT_EQ(only(t.log.lines, "fighter:collide").size(), 1u);  // inherited from the parent
    EXPECT_THROW(t.w.type("nope"), std::runtime_error);
    // type() throws on an unknown name, while find_type() reports it with kNone, for callers that
    // expect a name may be absent.
    EXPECT_EQ(t.w.find_type("nope"), eng::kNone);
}

TEST(Rooms, ChangeAtEndOfStepWithPersistenceAndCarriedInstances) {
    TestWorld t;
    t.probe_type("stay");
    t.probe_type("carried", "", {}, true);
    t.w.start_in(t.w.room("rm_a"));
    Probe* s = t.make("stay", 5, 5);
    Probe* c = t.make("carried");
    // Moved away from its starting x of 5, so that the check for 33 after the return can tell a
    // kept instance from one made anew.
    s->x = 33;
    t.w.set_room_persistent(t.w.room("rm_a"), true);
    t.w.goto_room(t.w.room("rm_b"));
    EXPECT_EQ(t.w.room_name(), "rm_a");  // not before the step ends
    t.log.lines.clear();
    t.w.step();
    EXPECT_EQ(t.w.room_name(), "rm_b");
    EXPECT_EQ(t.w.room_width(), 300);
    // The instance is out of reach while its room is left, but not destroyed; it waits with the
    // persistent room.
    EXPECT_FALSE(t.w.exists(t.w.type("stay")));
    EXPECT_EQ(t.w.first(t.w.type("carried")), c);
    EXPECT_EQ(only(t.log.lines, "carried:roomstart").size(), 1u);
    EXPECT_TRUE(only(t.log.lines, "stay:destroy").empty());  // leaving a room destroys nothing

    t.w.goto_room(t.w.room("rm_a"));
    t.w.step();
    auto* back = static_cast<Probe*>(t.w.first(t.w.type("stay")));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->x, 33);  // found unchanged

    // With persistence off, the restart builds the room from its definition again instead of
    // keeping what stood in it. The carried instance belongs to no single room and outlives this
    // too.
    t.w.set_room_persistent(t.w.room("rm_a"), false);
    t.w.restart_room();
    t.w.step();
    EXPECT_FALSE(t.w.exists(t.w.type("stay")));  // rm_a lists no instances
    EXPECT_EQ(t.w.first(t.w.type("carried")), c);
}

TEST(Rooms, RoomFileListsInstancesAndSkipsTypesAlreadyCarried) {
    TestWorld t;
    t.probe_type("ctl", "", {}, true);
    t.probe_type("thing");
    // An empty string means success; otherwise the result is the message, with file name and line
    // number in front.
    ASSERT_EQ(t.w.parse_rooms("room rm_c 100 50\ninst ctl 0 0\ninst thing 10 20 2 1\nview 0 0 50 25 50 25 25 12\n", "r.txt"), "");
    // Made before the room starts, so the room's own ctl entry meets a carried one and is passed
    // over. Were it not, the count below would be 2.
    t.make("ctl");
    t.w.start_in(t.w.room("rm_c"));
    int ctls = 0;
    t.w.each(t.w.type("ctl"), [&](eng::Instance&) { ++ctls; });
    EXPECT_EQ(ctls, 1);
    EXPECT_EQ(t.w.first(t.w.type("thing"))->xscale, 2);
    EXPECT_TRUE(t.w.view().enabled);
    EXPECT_EQ(t.w.parse_rooms("room rm_d 10\n", "bad.txt"), "bad.txt:1: a room needs a name, a width and a height");
    EXPECT_EQ(t.w.parse_rooms("inst x 1 2\n", "bad.txt"), "bad.txt:1: 'inst' before any room");
}

TEST(Rooms, DeactivationFreezesAllButTheExemptAndKeepsTimers) {
    TestWorld t;
    t.probe_type("a");
    t.w.define({.name = "screen", .never_deactivated = true, .make = [] { return std::make_unique<eng::Instance>(); }});
    t.w.start_in(t.w.room("rm_a"));
    Probe* a = t.make("a");
    Probe* keep = t.make("a");
    t.w.create(t.w.type("screen"), 0, 0);
    a->timer[1] = 3;
    // Two exemptions are at work: keep is passed to this call, while screen is spared by the flag
    // of its type.
    t.w.deactivate_all(keep);
    EXPECT_FALSE(a->active());
    EXPECT_TRUE(keep->active());
    EXPECT_TRUE(t.w.exists(t.w.type("screen")));
    t.log.lines.clear();
    // Four steps are more than the timer's 3, so a timer that still ran would have fired and come
    // to rest at -1.
    t.w.step(), t.w.step(), t.w.step(), t.w.step();
    EXPECT_DOUBLE_EQ(a->timer[1], 3);
    t.w.reactivate_all();
    t.w.step();
    EXPECT_DOUBLE_EQ(a->timer[1], 2);
}

TEST(Sound, PlaysForItsLengthInStepsAndStops) {
    TestWorld t;
    t.probe_type("a");
    t.w.start_in(t.w.room("rm_a"));
    const eng::SoundId s = t.w.assets().sound("snd_short");
    Probe* p = t.make("a");
    p->step = [&](Probe&) {
        // Played twice in the same step: the second play does not lengthen the sound, which is
        // heard in steps 1 to 3 and silent from step 4.
        if (t.w.steps() == 1) t.w.sound().play(s), t.w.sound().play(s);
    };
    std::vector<bool> playing;
    p->end_step = [&](Probe&) { playing.push_back(t.w.sound().is_playing(s)); };
    for (int i = 0; i < 5; ++i) t.w.step();
    EXPECT_EQ(playing, (std::vector<bool>{true, true, true, false, false}));
    t.w.sound().play(s);
    t.w.sound().stop(s);
    EXPECT_FALSE(t.w.sound().is_playing(s));
    // One entry, for the explicit stop, although the sound was played three times in all.
    EXPECT_EQ(t.w.sound().stopped().size(), 1u);
}

TEST(Input, HeldPressedAndVirtualKeys) {
    TestWorld t;
    t.probe_type("a");
    t.w.start_in(t.w.room("rm_a"));
    auto& in = t.w.input();
    in.queue({eng::InputEvent::key_down, 37});
    t.w.step();
    EXPECT_TRUE(in.held(37));
    EXPECT_TRUE(in.pressed(37));
    t.w.step();
    EXPECT_TRUE(in.held(37));
    // pressed marks just the step in which the key went down; held lasts until the key_up is taken
    // in.
    EXPECT_FALSE(in.pressed(37));
    in.queue({eng::InputEvent::key_up, 37});
    t.w.step();
    EXPECT_FALSE(in.held(37));
    EXPECT_TRUE(in.released(37));

    // A virtual key acts as key 90 while a touch lies on it and only while it is declared.
    Probe* p = t.make("a");
    bool declare = true;
    p->draw = [&](Probe&) {};
    struct Gui : eng::Instance {
        // Points at the test's own flag, so changing declare later reaches an instance that
        // already exists.
        bool* on;
        // Draw GUI comes after the step's input has been handled, so a key declared here works
        // from the next step on, and it has to be declared again every frame to stay.
        void on_draw_gui() override {
            if (*on) world().input().add_virtual_key({100, 100, 150, 150, 90});
        }
    };
    t.w.define({.name = "gui", .make = [&declare] {
                    auto g = std::make_unique<Gui>();
                    g->on = &declare;
                    return g;
                }});
    t.w.create(t.w.type("gui"), 0, 0);
    t.w.step();  // declares the key for the next step
    in.queue({eng::InputEvent::touch_down, 1, 120, 120});
    t.w.step();
    EXPECT_TRUE(in.pressed(90));
    EXPECT_TRUE(in.held(90));
    t.w.step();
    EXPECT_TRUE(in.held(90));
    EXPECT_FALSE(in.pressed(90));
    declare = false;
    t.w.step();  // still declared from the last frame
    // The touch is still down, but the last frame declared no key, so key 90 is released as if the
    // finger had been lifted.
    t.w.step();
    EXPECT_FALSE(in.held(90));
    EXPECT_TRUE(in.released(90));
}

TEST(Input, ATouchMovesOnlyWhileDownAndKeepsWhereItWentDown) {
    eng::Input in;
    using K = eng::InputEvent::Kind;
    // The mouse moving with no button pressed is no touch: it does not move touch 0.
    in.queue({K::touch_move, 0, 40, 50});
    // Queued events take effect here, in the order in which they were queued.
    in.begin_step();
    EXPECT_FALSE(in.touch_held(0));
    EXPECT_DOUBLE_EQ(in.touch_x(0), 0);
    EXPECT_DOUBLE_EQ(in.touch_y(0), 0);
    // Down, then moved in the same step: the position follows the move, the down point stays.
    in.queue({K::touch_down, 0, 100, 200});
    in.queue({K::touch_move, 0, 110, 190});
    in.begin_step();
    EXPECT_TRUE(in.touch_pressed(0));
    EXPECT_DOUBLE_EQ(in.touch_x(0), 110);
    EXPECT_DOUBLE_EQ(in.touch_y(0), 190);
    EXPECT_DOUBLE_EQ(in.touch_down_x(0), 100);
    EXPECT_DOUBLE_EQ(in.touch_down_y(0), 200);
    // Lifted, then the mouse moves on without a button: the touch stays where it was lifted.
    in.queue({K::touch_up, 0, 120, 180});
    in.queue({K::touch_move, 0, 500, 500});
    // The lift and the later move arrive in one batch. As they are applied in order, the touch is
    // already up when the move to 500, 500 comes, and the move is ignored.
    in.begin_step();
    EXPECT_TRUE(in.touch_released(0));
    EXPECT_DOUBLE_EQ(in.touch_x(0), 120);
    EXPECT_DOUBLE_EQ(in.touch_y(0), 180);
}

TEST(Random, SeedRepeatsAndEntropyReseedIsSeeded) {
    eng::Random a, b;
    a.seed(42), b.seed(42);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(a.whole(160), b.whole(160));
    // Both generators are in the same state here. Equal draws afterwards show that the reseed
    // follows from that state and not from the clock, so a seeded run stays repeatable.
    a.reseed_from_entropy(), b.reseed_from_entropy();
    EXPECT_EQ(a.real(1), b.real(1));
    eng::Random c;
    c.seed(43);
    bool differs = false;
    // |= does not short-circuit, so both generators draw in every round; a single difference among
    // the ten is enough.
    for (int i = 0; i < 10; ++i) differs |= c.whole(1000) != a.whole(1000);
    EXPECT_TRUE(differs);
    for (int i = 0; i < 1000; ++i) {
        // whole(3) can give 3 itself, while real(6) stays below 6; hence LE for the one and LT for
        // the other.
        const int v = a.whole(3);
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 3);
        const double r = a.real(6);
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 6);
    }
}

TEST(Ads, StandInAnswersLoadsOnAndroidOnly) {
    eng::Ads win(eng::PlatformType::windows);
    win.init("unit");
    win.load_interstitial();
    // Twice the delay leaves no doubt that no answer is merely late.
    for (int i = 0; i < 2 * eng::Ads::kAnswerDelay; ++i) EXPECT_TRUE(win.step().empty());
    EXPECT_NE(win.interstitial_status(), "Ready");

    // The answer comes in the step that completes the delay, not one step sooner.
    eng::Ads droid(eng::PlatformType::android);
    droid.init("unit");
    droid.load_interstitial();
    std::vector<eng::AsyncMap> answers;
    for (int i = 0; i < eng::Ads::kAnswerDelay - 1; ++i)
        for (auto& a : droid.step()) answers.push_back(a);
    EXPECT_TRUE(answers.empty());
    EXPECT_NE(droid.interstitial_status(), "Ready");
    // The first of these steps completes the delay and the second shows that the answer is not
    // given again.
    for (int i = 0; i < 2; ++i)
        for (auto& a : droid.step()) answers.push_back(a);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(std::get<std::string>(answers[0]["type"]), "interstitial_load");
    EXPECT_EQ(droid.interstitial_status(), "Ready");
    droid.show_interstitial();
    EXPECT_EQ(droid.shows(), 1);
    // Showing uses up the loaded ad, so another has to be loaded before the status can be Ready
    // again.
    EXPECT_NE(droid.interstitial_status(), "Ready");
}

TEST(Manifest, MalformedLinesNameFileAndLine) {
    eng::Assets a;
    // The first line is valid and the second is not, so the number in the message must be 2. The
    // sprite from the first line stays registered although the call failed, as the find_sprite
    // check below shows.
    EXPECT_EQ(a.parse_manifest("sprite spr_x 2 10 10 0 0 0 0 10 10\nsound snd_y 0\n", "m.txt"),
              "m.txt:2: sound length must be a whole number of steps from 1 to 18000, not 0");
    EXPECT_EQ(a.parse_manifest("sprite spr_z 1 10 ten 0 0 0 0 10 10\n", "m.txt"), "m.txt:1: not a finite number: ten");
    EXPECT_EQ(a.parse_manifest("blob\n", "m.txt"), "m.txt:1: unknown entry: blob");
    EXPECT_NE(a.find_sprite("spr_x"), eng::kNone);
    EXPECT_THROW(a.sprite("spr_missing"), std::runtime_error);
}
