// A run that cannot read, write or show what it is asked to never ends as a success: it
// exits 2 with one line on stderr that names the file (and line), the name or the option,
// and what it could check before the first step it checks there, so that a refused run
// leaves no trace, no half-written output and no changed input.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <iterator>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "platform/sdl/font.h"
#include "tests/runner/run_process.h"
#include "tests/support/picture.h"

namespace {

namespace fs = std::filesystem;
using runner_test::read_bytes;
using runner_test::read_lines;
using runner_test::run_game;
using runner_test::temp_dir;
using runner_test::write_file;

int lines_in(const std::string& s) {
    int n = 0;
    for (char c : s) n += c == '\n';
    return n;
}

// Every file under a folder and what it holds (a symbolic link: where it points).
std::map<std::string, std::string> files_under(const fs::path& dir) {
    std::map<std::string, std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
        if (e.is_symlink()) out[e.path().string()] = "-> " + fs::read_symlink(e.path()).string();
        else if (e.is_regular_file()) out[e.path().string()] = read_bytes(e.path());
    }
    return out;
}

// A copy of the assets, in `dir`, whose manifest lost the rows that start with any of
// `rows`, or took another row.
fs::path assets_with(const fs::path& dir, const std::string& name, const std::vector<std::string>& rows,
                     const std::string& extra = "") {
    const fs::path copy = testing_support::copy_of_assets(dir / name);
    std::ifstream in(copy / "manifest.txt");
    std::string kept;
    for (std::string line; std::getline(in, line);) {
        bool drop = false;
        for (const auto& r : rows) drop = drop || line.rfind(r + " ", 0) == 0;
        if (!drop) kept += line + "\n";
    }
    in.close();
    write_file(copy / "manifest.txt", kept + extra);
    return copy;
}

// A copy of the assets, in `dir`, in whose `file` the first line that starts with `row`
// is replaced by `by`; "FOLDER/FILE:LINE: " names the line in the refusal.
struct Changed {
    fs::path dir;
    std::string at;
};
Changed assets_changed(const fs::path& dir, const std::string& name, const std::string& file, const std::string& row,
                       const std::string& by) {
    const fs::path copy = testing_support::copy_of_assets(dir / name);
    std::ifstream in(copy / file);
    std::string text;
    int n = 0, at = 0;
    for (std::string line; std::getline(in, line);) {
        ++n;
        const bool hit = at == 0 && line.rfind(row, 0) == 0;
        if (hit) at = n;
        text += (hit ? by : line) + "\n";
    }
    in.close();
    write_file(copy / file, text);
    return {copy, name + "/" + file + ":" + std::to_string(at) + ": "};
}

TEST(RunnerFailures, EachEndsWithOneLineNamingItAndLeavesNoTrace) {
    const fs::path dir = temp_dir() / "failures";
    fs::remove_all(dir);
    fs::create_directories(dir / "a_folder");
    const std::string folder = (dir / "a_folder").string();
    // The main menu's exit item, brought to the centre and tapped: the game ends at step 47.
    write_file(dir / "quit.txt",
               "11 touch 0 568 500 down\n18 touch 0 568 430 move\n20 touch 0 568 430 up\n"
               "41 touch 0 568 500 down\n42 touch 0 568 500 up\n");
    const std::string walk = (dir / "walk.txt").string();
    write_file(walk, "40 key 39 down\n70 key 39 up\n");
    // The manifest is a folder; a manifest that lacks a sprite, two sounds and a backdrop;
    // one whose stage backdrop is absurdly large.
    const fs::path manifest_folder = testing_support::copy_of_assets(dir / "manifest_folder");
    fs::remove(manifest_folder / "manifest.txt");
    fs::create_directories(manifest_folder / "manifest.txt");
    const fs::path lacking = assets_with(
        dir, "lacking", {"sprite spr_smoke", "sound snd_block", "sound snd_tavrin_hurt_1", "sprite spr_backdrop_verdalis"});
    const fs::path huge = assets_with(dir, "huge", {"sprite spr_backdrop_training_field"},
                                      "sprite spr_backdrop_training_field 1 100000 100000 0 0 0 0 1400 480 backdrop stage=0\n");
    // Numbers that are no finite numbers, or too large for what they count; room files
    // without a room the game goes to when the player pauses.
    const Changed nan_origin = assets_changed(dir, "nan_origin", "manifest.txt", "sprite spr_smoke ",
                                              "sprite spr_smoke 5 64 64 nan 32 8 8 56 56 effect");
    const Changed inf_box = assets_changed(dir, "inf_box", "manifest.txt", "sprite spr_smoke ",
                                           "sprite spr_smoke 5 64 64 32 32 8 8 inf 56 effect");
    const Changed nan_room = assets_changed(dir, "nan_room", "rooms_stage.txt", "room rm_training_field ",
                                            "room rm_training_field nan 480");
    const Changed nan_inst = assets_changed(dir, "nan_inst", "rooms_stage.txt", "inst block_pa ", "inst block_pa nan 434");
    const Changed long_sound = assets_changed(dir, "long_sound", "manifest.txt", "sound snd_block ",
                                              "sound snd_block 2147483648 impact");
    const Changed big_font = assets_changed(dir, "big_font", "manifest.txt", "font fnt_tavrin ", "font fnt_tavrin 2147483648");
    const Changed colour = assets_changed(dir, "colour", "rooms_stage.txt", "background ", "background 4294967296");
    const Changed tiny_edge = assets_changed(dir, "tiny_edge", "manifest.txt", "sprite spr_smoke ",
                                             "sprite spr_smoke 5 64 64 32 32 8 8 56 1e-320 effect");
    const Changed hex_origin = assets_changed(dir, "hex_origin", "manifest.txt", "sprite spr_smoke ",
                                              "sprite spr_smoke 5 64 64 0x20 32 8 8 56 56 effect");
    // Finite but beyond reach: the body box far below the feet leaves tavrin falling.
    const Changed far_box = assets_changed(dir, "far_box", "manifest.txt", "sprite spr_tavrin ",
                                           "sprite spr_tavrin 109 64 80 32 1e308 20 10 44 80 fighter");
    const Changed reach_edge = assets_changed(dir, "reach_edge", "manifest.txt", "sprite spr_smoke ",
                                              "sprite spr_smoke 5 64 64 32 32 -16385 8 56 56 effect");
    // Art hints whose numbers the generators would cast to whole pixels or stage numbers.
    const Changed nan_hint = assets_changed(dir, "nan_hint", "manifest.txt", "sprite spr_player_health_hud ",
                                            "sprite spr_player_health_hud 1 178 20 -1.125 0 0 0 178 20 hudframe "
                                            "left=nan top=7 right=15 bottom=7");
    const Changed huge_hint = assets_changed(dir, "huge_hint", "manifest.txt", "sprite spr_backdrop_training_field ",
                                             "sprite spr_backdrop_training_field 1 1400 480 0 0 0 0 1400 480 backdrop "
                                             "stage=1e308");
    const Changed inf_pitch = assets_changed(dir, "inf_pitch", "manifest.txt", "sound snd_block ",
                                             "sound snd_block 20 impact pitch=inf");
    const Changed no_pause = assets_changed(dir, "no_pause", "rooms_menu.txt", "room rm_pause ", "room rm_paused 1136 640");
    // Inputs an output could destroy: a font file, an override picture.
    const std::string font = (dir / "font.ttf").string();
    fs::copy_file(platform::default_font_file(), font);
    const fs::path overridden = testing_support::copy_of_assets(dir / "overridden");
    ASSERT_TRUE(testing_support::write_sprite_file(overridden, "spr_smoke", 320, 64, [](int, int) { return SDL_Color{200, 200, 200, 255}; }));
    const std::string plain = testing_support::copy_of_assets(dir / "plain").string();
    // One file under two names: a hard link to an old trace; a symbolic link to a trace not
    // yet written; a symbolic link to the input script.
    const std::string old_trace = (dir / "old_trace.jsonl").string(), hard = (dir / "hard.png").string();
    write_file(old_trace, "an old trace\n");
    fs::create_hard_link(old_trace, hard);
    const std::string new_trace = (dir / "new_trace.jsonl").string(), alias = (dir / "alias.png").string();
    fs::create_symlink(new_trace, alias);
    const std::string walk_link = (dir / "walk_link.jsonl").string();
    fs::create_symlink("walk.txt", walk_link);
    // A loop of symbolic links, which no write can follow.
    const std::string loop_a = (dir / "loop_a").string(), loop_b = (dir / "loop_b").string();
    fs::create_symlink("loop_b", loop_a);
    fs::create_symlink("loop_a", loop_b);
    const std::string too_long = (dir / (std::string(300, 'x') + ".png")).string();
    const std::string stage = "--headless --steps 40 --room rm_training_field ";

    struct Case {
        std::string args;
        std::vector<std::string> says;  // every one is in the line
        std::string prefix = "";        // environment or a time limit for the run
        int trace_kept = 0;             // the run stopped at a step: its trace holds the steps run
    };
    const Case cases[] = {
        // Outputs that cannot be written.
        {"--headless --steps 200 --trace /dev/full", {"/dev/full: cannot be written (No space left on device)"}},
        {stage + "--screenshot 5:/dev/full", {"/dev/full: cannot be written (No space left on device)"}, "", 5},
        {stage + "--screenshot 5:" + (dir / "no_folder" / "x.png").string(), {"x.png: cannot be written", "does not exist"}},
        {stage + "--screenshot 5:" + folder, {folder + ": cannot be written (it is a folder)"}},
        {stage + "--trace " + (dir / "no_folder" / "t.jsonl").string(), {"t.jsonl: cannot be written", "does not exist"}},
        {stage + "--trace " + loop_a, {loop_a + ": cannot be written (Too many levels of symbolic links)"}},
        {stage + "--trace no_folder/t.jsonl", {"no_folder/t.jsonl: cannot be written (its folder no_folder does not exist)"}},
        // The trace onto fd 1 when it is closed, where the --font copy would be opened next.
        {stage + "--font " + font + " --trace /dev/stdout", {"/dev/stdout: cannot be written"},
         "sh -c 'exec \"$0\" \"$@\" >&-'"},
        {stage + "--screenshot 5:" + too_long, {too_long + ": cannot be written (File name too long)"}},
        // Pictures that are never taken.
        {"--headless --steps 60 --screenshot 500:" + (dir / "late.png").string(), {"--screenshot 500:", "late.png", "--steps 60"}},
        {"--headless --steps 100 --room rm_main_menu --input " + (dir / "quit.txt").string() + " --screenshot 90:" +
             (dir / "never.png").string(),
         {"never.png: not taken (the run ended at step 47, before step 90)"}, "", 47},
        // Inputs and assets that are no plain files.
        {stage + "--input " + folder, {folder + ": cannot be read (it is a folder)"}},
        {stage + "--input /dev/zero", {"/dev/zero: cannot be read (it is not a plain file)"}, "timeout 10"},
        {stage + "--font " + folder, {folder + ": cannot be read (it is a folder)"}},
        {stage + "--assets " + manifest_folder.string(), {"manifest.txt: cannot be read (it is a folder)"}},
        // A broken assets folder: every missing name at once; a sprite too large to draw;
        // numbers that are no finite numbers or beyond what they count (a nan room would
        // make the first rush endless); rooms the game goes to that are missing.
        {stage + "--assets " + lacking.string(),
         {"manifest.txt: lacks 4 names the game uses: sprites spr_backdrop_verdalis, spr_smoke; sounds snd_block, "
          "snd_tavrin_hurt_1"}},
        {stage + "--assets " + huge.string() + " --screenshot 5:" + (dir / "huge.png").string(),
         {"manifest.txt:", "sprite spr_backdrop_training_field is too large: 100000 x 100000 px in 1 frame;"}},
        {stage + "--assets " + nan_origin.dir.string(), {nan_origin.at + "not a finite number: nan"}, "timeout 20"},
        {stage + "--assets " + inf_box.dir.string(), {inf_box.at + "not a finite number: inf"}, "timeout 20"},
        {stage + "--assets " + nan_room.dir.string(), {nan_room.at + "room size must be positive finite numbers"}, "timeout 20"},
        {stage + "--assets " + nan_inst.dir.string(), {nan_inst.at + "instance values must be finite numbers"}, "timeout 20"},
        {stage + "--assets " + tiny_edge.dir.string(), {tiny_edge.at + "out of range: 1e-320"}},
        {stage + "--assets " + hex_origin.dir.string(), {hex_origin.at + "not a finite number: 0x20"}},
        {stage + "--assets " + far_box.dir.string(),
         {far_box.at + "origin and box edges must be from -16384 to 16384 px, not 1e308"}, "timeout 20"},
        {stage + "--assets " + reach_edge.dir.string(), {reach_edge.at + "origin and box edges", "not -16385"}},
        {stage + "--assets " + nan_hint.dir.string() + " --screenshot 5:" + (dir / "hud.png").string(),
         {nan_hint.at + "hint left must be a number from 0 to 4096, not nan"}},
        {stage + "--assets " + huge_hint.dir.string() + " --screenshot 5:" + (dir / "stage.png").string(),
         {huge_hint.at + "hint stage must be a number from 0 to 99, not 1e308"}},
        {stage + "--assets " + inf_pitch.dir.string(), {inf_pitch.at + "hint pitch must be a number from 0 to 20000, not inf"}},
        {stage + "--assets " + long_sound.dir.string(), {long_sound.at + "sound length must be", "not 2147483648"}},
        {stage + "--assets " + big_font.dir.string(), {big_font.at + "font size must be", "not 2147483648"}},
        {stage + "--assets " + colour.dir.string(), {colour.at + "background needs one colour number from 0 to 16777215"}},
        {stage + "--assets " + no_pause.dir.string(),
         {"no_pause/rooms_menu.txt and ", "no_pause/rooms_stage.txt: lack 1 room the game enters: rm_pause"}},
        // Unknown names are answered with the valid ones.
        {"--headless --steps 40 --room rm_nowhere",
         {"unknown room 'rm_nowhere'; the rooms are rm_splash_screen, ", "rm_training_field", " and rm_rocks_night"}},
        {stage + "--enemy nobody", {"unknown character key 'nobody'; the keys are tavrin, kelmor, ", " and zevrin"}},
        // An option given twice, or given an empty value (a shell variable that was empty).
        {stage + "--trace " + (dir / "a.jsonl").string() + " --trace " + (dir / "b.jsonl").string(),
         {"--trace is given twice (only --screenshot may repeat)"}},
        {stage + "--input " + walk + " --input " + (dir / "quit.txt").string(), {"--input is given twice"}},
        {"--headless --steps 5 --steps 10", {"--steps is given twice"}},
        {stage + "--trace ''", {"--trace needs a value, and it is empty"}},
        {stage + "--input ''", {"--input needs a value, and it is empty"}},
        {"--headless --steps 40 --room ''", {"--room needs a value, and it is empty"}},
        {stage + "--assets ''", {"--assets needs a value, and it is empty"}},
        {stage + "--font ''", {"--font needs a value, and it is empty"}},
        // Two outputs that are one file: by name, or through a link.
        {stage + "--trace " + (dir / "both.png").string() + " --screenshot 5:" + (dir / "." / "both.png").string(),
         {"both.png: the same file as ", "both.png, named by two outputs (--trace and --screenshot 5:)"}},
        {stage + "--screenshot 5:" + (dir / "twice.png").string() + " --screenshot 9:" + (dir / "twice.png").string(),
         {"twice.png: named by two outputs (--screenshot 5: and --screenshot 9:)"}},
        {stage + "--trace " + old_trace + " --screenshot 5:" + hard,
         {hard + ": the same file as " + old_trace + ", named by two outputs (--trace and --screenshot 5:)"}},
        {stage + "--trace " + new_trace + " --screenshot 5:" + alias,
         {alias + ": the same file as " + new_trace + ", named by two outputs (--trace and --screenshot 5:)"}},
        // An output that is an input of the run.
        {stage + "--input " + walk + " --trace " + walk, {walk + ": is the --input script; --trace may not overwrite it"}},
        {stage + "--input " + walk + " --screenshot 5:" + walk, {walk + ": is the --input script; --screenshot 5: may not"}},
        {stage + "--input " + walk + " --trace " + walk_link, {walk_link + ": is the same file as " + walk + ", the --input script"}},
        {stage + "--assets " + plain + " --trace " + plain + "/manifest.txt", {"manifest.txt: is the manifest of --assets; --trace"}},
        {stage + "--assets " + plain + " --screenshot 5:" + plain + "/rooms_stage.txt",
         {"rooms_stage.txt: is a room file of --assets; --screenshot 5: may not overwrite it"}},
        {stage + "--font " + font + " --screenshot 5:" + font, {font + ": is the --font file; --screenshot 5: may not"}},
        {stage + "--assets " + overridden.string() + " --screenshot 5:" + (overridden / "sprites" / "spr_smoke.png").string(),
         {"spr_smoke.png: is an override picture of --assets; --screenshot 5: may not overwrite it"}},
        // A window with no display to show it: none at all (SDL's own probes say nothing),
        // or only the drivers that show nothing.
        {"--steps 40", {"no display", "--headless", "xvfb-run"},
         "env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER"},
        {"--steps 40", {"no display", "--headless", "xvfb-run", "'offscreen'"}, "SDL_VIDEODRIVER=offscreen"},
        {"--steps 40", {"no display", "--headless", "xvfb-run", "'dummy'"}, "SDL_VIDEODRIVER=dummy"},
    };
    const fs::path trace = dir / "trace.jsonl";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prefix + " " + c.args);
        fs::remove(trace);
        const auto before = files_under(dir);
        const bool own_trace = c.args.find("--trace") != std::string::npos;
        const auto r = run_game(c.args + (own_trace ? "" : " --trace " + trace.string()), "SDL_AUDIODRIVER=dummy " + c.prefix);
        EXPECT_EQ(r.code, 2);
        EXPECT_EQ(lines_in(r.err), 1) << r.err;
        for (const auto& s : c.says) EXPECT_NE(r.err.find(s), std::string::npos) << r.err;
        // Nothing written, nothing changed: but for a run stopped at a step, whose trace
        // holds the steps it ran.
        auto after = files_under(dir);
        if (c.trace_kept) {
            EXPECT_EQ(read_lines(trace).size(), static_cast<size_t>(c.trace_kept));
            after.erase(trace.string());
        }
        for (const auto& [file, held] : after) {
            const auto was = before.find(file);
            if (was == before.end()) ADD_FAILURE() << "a refused run wrote " << file;
            else if (was->second != held) ADD_FAILURE() << "a refused run changed " << file;
        }
        for (const auto& [file, held] : before)
            if (!after.count(file)) ADD_FAILURE() << "a refused run took away " << file;
    }
}

}  // namespace

// A run refused because two of its files are one is refused before it tries to make any
// output, so the folder it names is left as it was, to its modification time.
TEST(RunnerFailures, ARunRefusedForAClashLeavesTheOutputFolderUntouched) {
    const fs::path dir = temp_dir() / "clash_folder";
    fs::remove_all(dir);
    fs::create_directories(dir / "out");
    const fs::path out = dir / "out", script = out / "walk.txt";
    write_file(script, "40 key 39 down\n");
    const std::string stage = "--headless --steps 40 --room rm_training_field ";
    const std::string cases[] = {
        stage + "--trace " + (out / "t.jsonl").string() + " --screenshot 5:" + (out / "t.jsonl").string(),
        stage + "--trace " + (out / "new.jsonl").string() + " --input " + script.string() + " --screenshot 5:" +
            script.string(),
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(args);
        const auto old_time = fs::file_time_type::clock::now() - std::chrono::hours(24);
        fs::last_write_time(out, old_time);
        const auto r = run_game(args, "SDL_AUDIODRIVER=dummy");
        EXPECT_EQ(r.code, 2);
        EXPECT_EQ(lines_in(r.err), 1) << r.err;
        EXPECT_TRUE(fs::last_write_time(out) == old_time) << "the refused run changed the folder";
        EXPECT_EQ(std::distance(fs::directory_iterator(out), fs::directory_iterator{}), 1);
    }
}
