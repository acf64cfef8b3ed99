// The engine's own cost per step: a room with 50 instances that move, collide and draw.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/world.h"

namespace {

// Draw calls reach this renderer, which counts them and draws nothing.
class CountingRenderer : public eng::Renderer {
public:
    long sprites = 0;
    bool wants_pictures() const override { return true; }
    void sprite(const eng::SpriteDraw&) override { ++sprites; }
};

class Mover : public eng::Instance {
public:
    int hits = 0;
    void on_step() override {
        // Reflects the heading left to right: 180 - 0 gives 180 and 180 - 180 gives 0, so a mover
        // turns back near either end of the 1000-wide room.
        if (x < 10 || x > 990) direction = 180 - direction;
        // Re-armed whenever it is found below zero, so the timer stays in use for the whole run.
        if (timer[0] < 0) timer[0] = 7;
    }
    void on_collision(eng::Instance&) override { ++hits; }
};

void BM_EngineStep50Instances(benchmark::State& state) {
    eng::World w;
    CountingRenderer r;
    w.draw().set_renderer(&r);
    eng::Sprite s;
    s.name = "spr_box";
    s.frames = 8;
    s.width = s.height = 32;
    s.origin_x = s.origin_y = 16;
    s.box_left = s.box_top = 4;
    s.box_right = s.box_bottom = 28;
    w.assets().add_sprite(s);
    w.define({.name = "mover_pa"});
    w.define({.name = "mover", .parent = "mover_pa", .sprite = "spr_box", .collisions = {"mover_pa"},
              .make = [] { return std::make_unique<Mover>(); }});
    w.add_room({.name = "rm_bench", .width = 1000, .height = 480});
    w.start_in(w.room("rm_bench"));
    for (int i = 0; i < 50; ++i) {
        // Starts run from x = 20 to 951, inside the turning limits, in five rows 40 apart.
        // Movement is horizontal and the boxes are about 24 high, so movers meet only within their
        // own row.
        eng::Instance* m = w.create(w.type("mover"), 20 + i * 19, 100 + (i % 5) * 40);
        m->speed = 3;
        // Row neighbours differ by 5 in i, hence in parity, and set off in opposite directions.
        m->direction = (i % 2) ? 0 : 180;
        m->depth = i % 7;
    }
    for (auto _ : state) w.step();
    // kIsRate divides the iteration count by elapsed time, giving steps per second.
    state.counters["steps_per_second"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    benchmark::DoNotOptimize(r.sprites);
}
BENCHMARK(BM_EngineStep50Instances)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
