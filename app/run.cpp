#include "app/run.h"

#include <iostream>
#include <map>
#include <memory>
#include <stdexcept>

#include "app/script.h"
#include "app/trace.h"
#include "core/globals.h"
#include "engine/files.h"
#include "engine/world.h"
#include "game/game.h"
#include "match/menu_rooms.h"
#include "platform/backends.h"
#include "roster/roster.h"

#ifndef FIGHTER_ASSET_DIR
// Used when the build defines no directory; being relative, it depends on the working directory.
#define FIGHTER_ASSET_DIR "assets"
#endif

namespace app {

std::string assets_dir(const Options& o) { return o.assets_dir.empty() ? FIGHTER_ASSET_DIR : o.assets_dir; }

namespace {

int fail(const std::string& why) {
    std::cerr << "fighter: " << why << "\n";
    return 2;
}

// "a, b and c"
std::string listed(const std::vector<std::string>& names) {
    std::string out;
    for (size_t i = 0; i < names.size(); ++i) out += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
    return out;
}

std::vector<std::string> room_names(const eng::World& w) {
    std::vector<std::string> out;
    for (eng::RoomId r = 0; r < w.room_count(); ++r) out.push_back(w.room_def(r).name);
    return out;
}

// "" when every output of the run can be written where it is asked for and overwrites no
// file of the run, else the problem of the first that cannot: checked before the first
// step, so that a refused run leaves nothing half-written behind. Files are told apart by
// what they are, not by how they are named (a link, hard or symbolic, is the file it leads
// to). An output that is an input (the input script, the manifest, a room file, the font,
// an override file) would destroy it; two outputs that are one file (the trace and a
// screenshot, or two screenshots) would overwrite each other or mix.
std::string files_problem(const Options& o, const platform::Config& pc, const eng::Assets& assets) {
    struct Named {
        std::string file;
        std::string what;  // the option that names it, or what it is to the run
        bool output;
    };
    std::vector<Named> files;
    const std::string folder = o.assets_dir.empty() ? "the assets folder" : "--assets";
    if (!o.input_file.empty()) files.push_back({o.input_file, "the --input script", false});
    const game::GameFiles game_files = game::game_files(assets_dir(o));
    files.push_back({game_files.manifest, "the manifest of " + folder, false});
    for (const auto& f : game_files.rooms) files.push_back({f, "a room file of " + folder, false});
    for (const auto& f : platform::files_read(pc, assets)) {
        const std::string what = f.kind == platform::FileRead::font    ? (o.font_file.empty() ? "the default font" : "the --font file")
                                 : f.kind == platform::FileRead::picture ? "an override picture of " + folder
                                                                          : "an override sound of " + folder;
        files.push_back({f.path, what, false});
    }
    if (!o.trace_file.empty()) files.push_back({o.trace_file, "--trace", true});
    for (const auto& s : o.screenshots) files.push_back({s.file, "--screenshot " + std::to_string(s.step) + ":", true});

    std::map<std::string, size_t> seen;  // a file's identity, the first of `files` that is it
    for (size_t i = 0; i < files.size(); ++i) {
        const Named& f = files[i];
        const auto [it, first] = seen.emplace(eng::file_identity(f.file), i);
        if (first || !f.output) continue;
        const Named& before = files[it->second];
        const std::string same = before.file == f.file ? "" : "the same file as " + before.file + ", ";
        if (!before.output) return f.file + ": is " + same + before.what + "; " + f.what + " may not overwrite it";
        return f.file + ": " + same + "named by two outputs (" + before.what + " and " + f.what + "); each needs a file of its own";
    }
    // Only a run with no clash tries its outputs, as the try makes and removes a file (and so
    // changes the folder's time).
    for (const Named& f : files)
        if (f.output)
            if (auto e = eng::writable_problem(f.file); !e.empty()) return e;
    return "";
}

}  // namespace

int run(const Options& o) {
    try {
        std::vector<ScriptEvent> script;
        if (!o.input_file.empty()) {
            std::string err;
            auto text = eng::read_file(o.input_file, err);
            if (!text) return fail(err);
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
        if (room == eng::kNone) return fail("unknown room '" + first_room + "'; the rooms are " + listed(room_names(w)));
        for (const auto& key : {o.player, o.enemy})
            if (game::roster_index(key) < 0)
                return fail("unknown character key '" + key + "'; the keys are " + listed(game::roster_keys()));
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
        if (auto e = files_problem(o, pc, w.assets()); !e.empty()) return fail(e);
        std::unique_ptr<eng::Backend> backend =
            o.headless ? platform::make_headless_backend(pc) : platform::make_window_backend(pc);
        if (auto e = backend->open(w); !e.empty()) return fail(e);

        eng::OutputFile trace;
        if (!o.trace_file.empty())
            if (auto e = trace.open(o.trace_file); !e.empty()) return fail(e);
        std::map<long, std::vector<std::string>> shots;
        for (const auto& s : o.screenshots) shots[s.step].push_back(s.file);

        long step = 0;
        w.after_draw = [&] {
            if (trace.is_open()) trace.write(trace_line(w, step) + '\n');
        };

        // The screen controller exists before the first room, as at start-up.
        if (const eng::TypeId sc = w.find_type("screen_controller"); sc != eng::kNone) w.create(sc, 0, 0);
        w.start_in(room);

        long done = 0;  // steps run to their end
        size_t next = 0;
        while (o.steps < 0 || done < o.steps) {
            step = done + 1;
            while (next < script.size() && script[next].step <= step) w.input().queue(script[next++].event);
            if (!backend->pump(w)) break;
            const auto shot = shots.find(step);
            backend->want_picture(shot != shots.end());
            w.step();
            done = step;
            if (!trace.problem().empty()) return fail(trace.problem());
            if (shot != shots.end())
                for (const auto& file : shot->second)
                    if (auto e = backend->screenshot(file); !e.empty()) return fail(e);
            if (w.ended()) break;
            backend->pace();
        }
        if (auto e = trace.close(); !e.empty()) return fail(e);
        // A picture asked for a step the run never reached (the window was closed, or the
        // game ended first) was not taken: that is no success.
        for (const auto& [at, files] : shots)
            if (at > done)
                return fail(files.front() + ": not taken (the run ended at step " + std::to_string(done) +
                            ", before step " + std::to_string(at) + ")");
        return 0;
    } catch (const std::exception& e) {
        return fail(e.what());
    }
}

}  // namespace app
