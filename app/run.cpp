#include "app/run.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <stdexcept>

#include "app/script.h"
#include "app/trace.h"
#include "engine/text.h"
#include "engine/world.h"
#include "game/game.h"
#include "game/globals.h"
#include "platform/backends.h"

#ifndef FIGHTER_ASSET_DIR
#define FIGHTER_ASSET_DIR "assets"
#endif

namespace app {

std::string assets_dir(const Options& o) { return o.assets_dir.empty() ? FIGHTER_ASSET_DIR : o.assets_dir; }

namespace {

int fail(const std::string& why) {
    std::cerr << "fighter: " << why << "\n";
    return 2;
}

}  // namespace

int run(const Options& o) {
    try {
        std::vector<ScriptEvent> script;
        if (!o.input_file.empty()) {
            auto text = eng::read_file(o.input_file);
            if (!text) return fail(o.input_file + ": cannot be read");
            std::string err;
            auto parsed = parse_script(*text, o.input_file, err);
            if (!parsed) return fail(err);
            script = std::move(*parsed);
        }

        game::reset_globals();
        eng::World w;
        w.set_platform(o.platform);
        if (o.seed) w.random().seed(*o.seed);
        if (auto e = game::load_game(w, assets_dir(o)); !e.empty()) return fail(e);

        const std::string first_room = o.room.empty() ? "rm_splash_screen" : o.room;
        const eng::RoomId room = w.find_room(first_room);
        if (room == eng::kNone) return fail("unknown room '" + first_room + "'");
        for (const auto& key : {o.player, o.enemy})
            if (game::roster_index(key) < 0) return fail("unknown character key '" + key + "'");
        if (!game::is_menu_room(first_room)) {
            game::G().player_character = o.player;
            game::G().enemy_character = o.enemy;
            game::G().training = o.training;
            game::G().restart = 1;
        }

        platform::Config pc;
        pc.assets_dir = assets_dir(o);
        pc.font_file = o.font_file;
        pc.steps_per_second = kStepsPerSecond;
        std::unique_ptr<eng::Backend> backend =
            o.headless ? platform::make_headless_backend(pc) : platform::make_window_backend(pc);
        if (auto e = backend->open(w); !e.empty()) return fail(e);

        std::ofstream trace;
        if (!o.trace_file.empty()) {
            trace.open(o.trace_file, std::ios::binary | std::ios::trunc);
            if (!trace) return fail(o.trace_file + ": cannot be written");
        }
        std::map<long, std::vector<std::string>> shots;
        for (const auto& s : o.screenshots) shots[s.step].push_back(s.file);

        long step = 0;
        w.after_draw = [&] {
            if (trace.is_open()) trace << trace_line(w, step) << '\n';
        };

        // The screen controller exists before the first room, as at start-up.
        if (const eng::TypeId sc = w.find_type("screen_controller"); sc != eng::kNone) w.create(sc, 0, 0);
        w.start_in(room);

        size_t next = 0;
        while (o.steps < 0 || step < o.steps) {
            ++step;
            while (next < script.size() && script[next].step <= step) w.input().queue(script[next++].event);
            if (!backend->pump(w)) break;
            const auto shot = shots.find(step);
            backend->want_picture(shot != shots.end());
            w.step();
            if (shot != shots.end())
                for (const auto& file : shot->second)
                    if (auto e = backend->screenshot(file); !e.empty()) return fail(e);
            if (w.ended()) break;
            backend->pace();
        }
        return 0;
    } catch (const std::exception& e) {
        return fail(e.what());
    }
}

}  // namespace app
