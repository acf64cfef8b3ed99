// Drawing one stage frame with the SDL window renderer: the stage's backdrop (the part in
// view, floor band included), its instances (two fighters, the HUD), ten effects drawn
// additively, and the GUI layer, then the present. Also the one-off painting of a stage
// backdrop, which happens the first time the stage is drawn.
// Run under Xvfb: xvfb-run -a build/bench/fighter_bench --benchmark_filter=Draw
#include <benchmark/benchmark.h>

#include <memory>

#include "art/generate.h"
#include "core/globals.h"
#include "engine/colors.h"
#include "engine/world.h"
#include "game/game.h"
#include "platform/backends.h"

namespace {

struct Stage {
    std::unique_ptr<eng::World> w;
    std::unique_ptr<eng::Backend> backend;
    std::string error;

    Stage() {
        game::reset_globals();
        w = std::make_unique<eng::World>();
        const std::string dir = std::string(FIGHTER_SOURCE_DIR) + "/assets";
        if (error = game::load_game(*w, dir); !error.empty()) return;
        game::G().player_character = "tavrin", game::G().enemy_character = "tavrin", game::G().restart = 1;
        platform::Config c;
        c.assets_dir = dir;
        backend = platform::make_window_backend(c);
        error = backend->open(*w);
        if (!error.empty()) return;
        if (const eng::TypeId sc = w->find_type("screen_controller"); sc != eng::kNone) w->create(sc, 0, 0);
        w->start_in(w->room("rm_training_field"));
        for (int i = 0; i < 30; ++i) w->step();  // fighters made, intros under way
    }
};

void BM_DrawStageFrame(benchmark::State& state) {
    Stage s;
    if (!s.error.empty()) {
        state.SkipWithError(s.error.c_str());
        return;
    }
    eng::World& w = *s.w;
    eng::Renderer* r = w.draw().renderer();
    const eng::View& v = w.view();
    eng::FrameSetup fs;
    fs.view_x = v.x, fs.view_y = v.y, fs.view_w = v.enabled ? v.w : w.room_width(), fs.view_h = v.enabled ? v.h : w.room_height();
    fs.display_w = w.display_w(), fs.display_h = w.display_h();
    const char* effects[] = {"spr_explosion", "spr_smoke", "spr_chakra_charge", "spr_vorsa", "spr_shadow",
                             "spr_light", "spr_bruvik_wolf", "spr_wenlo_lion", "spr_qorran_dromble", "spr_big_smoke"};
    long frame = 0;
    for (auto _ : state) {
        r->begin_frame(fs);
        w.draw_backdrop();
        for (const auto& i : w.instances())
            if (i->visible) i->on_draw();
        w.draw().set_blend(eng::Blend::additive);
        for (int e = 0; e < 10; ++e)
            w.draw().sprite(w.assets().sprite(effects[e]), static_cast<double>(frame + e), fs.view_x + 60 + 40 * e,
                            fs.view_y + 200, 1, 1, 0, eng::kWhite, 0.8);
        w.draw().set_blend(eng::Blend::normal);
        r->begin_gui();
        for (const auto& i : w.instances()) i->on_draw_gui();
        r->end_frame();
        ++frame;
    }
    state.counters["instances"] = static_cast<double>(w.instances().size());
}
BENCHMARK(BM_DrawStageFrame)->Unit(benchmark::kMillisecond);

// Painting one stage's backdrop (1400 x 480) from nothing, as its first drawn frame does.
void BM_DrawPaintBackdrop(benchmark::State& state) {
    eng::Assets assets;
    const std::string error = assets.load_manifest(std::string(FIGHTER_SOURCE_DIR) + "/assets/manifest.txt");
    if (!error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    const char* rooms[] = {"training_field", "kavrel_hideout", "verdalis", "feskars_lair", "gorlath", "rocks_day", "rocks_night"};
    const eng::Sprite& sp = assets.sprite_at(assets.sprite(std::string("spr_backdrop_") + rooms[state.range(0)]));
    for (auto _ : state) benchmark::DoNotOptimize(art::generate_frame(assets, sp, 0, nullptr));
    state.SetLabel(sp.name);
}
BENCHMARK(BM_DrawPaintBackdrop)->DenseRange(0, 6)->Unit(benchmark::kMillisecond);

}  // namespace
