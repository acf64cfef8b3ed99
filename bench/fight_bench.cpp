// The cost of one step of a whole fight: tavrin against tavrin_AI on the training field,
// the player pressing keys at random, every effect made and every sprite drawn to a
// renderer that counts the calls. A knock-out returns to character select, after which
// the stage is entered afresh, as in a run of several fights.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/globals.h"
#include "engine/world.h"
#include "game/game.h"
#include "tests/ai_random_input.h"

namespace {

class CountingRenderer : public eng::Renderer {
public:
    long sprites = 0;
    bool wants_pictures() const override { return true; }
    void sprite(const eng::SpriteDraw&) override { ++sprites; }
};

constexpr const char* kStage = "rm_training_field";

// A headless game in a stage room, tavrin against tavrin_AI, in a fight.
struct FightWorld {
    eng::World w;
    CountingRenderer r;
    ai_test::RandomPlayer player{11, false};
    long fights = 0;

    FightWorld() {
        game::reset_globals();
        w.random().seed(5);
        if (auto e = game::load_game(w, std::string(FIGHTER_SOURCE_DIR) + "/assets"); !e.empty()) throw std::runtime_error(e);
        w.draw().set_renderer(&r);
        choose();
        if (const eng::TypeId sc = w.find_type("screen_controller"); sc != eng::kNone) w.create(sc, 0, 0);
        w.start_in(w.room(kStage));
    }
    static void choose() {
        game::G().player_character = "tavrin";
        game::G().enemy_character = "tavrin";
        game::G().training = 0;
        game::G().restart = 1;
    }
    // One step of the fight; after a knock-out, the way back into the stage.
    void step() {
        const bool in_stage = w.room_name() == kStage;
        if (in_stage) player.queue(w.input());
        w.step();
        if (w.room_name() == "rm_character_select") {
            ++fights;
            player.release_all(w.input());
            game::G().restart = 1;
            w.goto_room(w.room(kStage));
        } else if (w.room_name() == kStage && !w.exists(w.type("player_pa"))) {
            choose();  // character select cleared the choices on its entry
        }
    }
};

void BM_FightStep(benchmark::State& state) {
    FightWorld fw;
    for (int i = 0; i < 200; ++i) fw.step();  // past the intros
    std::vector<double> micros;
    micros.reserve(1 << 20);
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        fw.step();
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
    }
    std::nth_element(micros.begin(), micros.begin() + static_cast<long>(micros.size() / 2), micros.end());
    state.counters["median_step_us"] = micros[micros.size() / 2];
    state.counters["steps_per_second"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["fights"] = static_cast<double>(fw.fights);
    benchmark::DoNotOptimize(fw.r.sprites);
}
BENCHMARK(BM_FightStep)->Unit(benchmark::kMicrosecond)->Iterations(60000)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
