// A run that cannot read, write or show what it is asked to never ends as a success: it
// exits 2 with one line on stderr that names the file or the name, and what it could
// check before the first step it checks there, so that a refused run leaves no trace.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/runner/run_process.h"
#include "tests/support/picture.h"

namespace {

namespace fs = std::filesystem;
using runner_test::read_lines;
using runner_test::run_game;
using runner_test::temp_dir;
using runner_test::write_file;

int lines_in(const std::string& s) {
    int n = 0;
    for (char c : s) n += c == '\n';
    return n;
}

// A copy of the assets whose manifest lost the rows that start with any of `rows`, or
// took another row.
fs::path assets_with(const std::string& name, const std::vector<std::string>& rows, const std::string& extra = "") {
    const fs::path dir = testing_support::copy_of_assets(temp_dir() / name);
    std::ifstream in(dir / "manifest.txt");
    std::string kept;
    for (std::string line; std::getline(in, line);) {
        bool drop = false;
        for (const auto& r : rows) drop = drop || line.rfind(r + " ", 0) == 0;
        if (!drop) kept += line + "\n";
    }
    in.close();
    write_file(dir / "manifest.txt", kept + extra);
    return dir;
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
    // The manifest is a folder; a manifest that lacks a sprite, two sounds and a backdrop;
    // one whose stage backdrop is absurdly large.
    const fs::path manifest_folder = testing_support::copy_of_assets(temp_dir() / "manifest_folder");
    fs::remove(manifest_folder / "manifest.txt");
    fs::create_directories(manifest_folder / "manifest.txt");
    const fs::path lacking = assets_with(
        "lacking", {"sprite spr_smoke", "sound snd_block", "sound snd_tavrin_hurt_1", "sprite spr_backdrop_verdalis"});
    const fs::path huge = assets_with("huge", {"sprite spr_backdrop_training_field"},
                                      "sprite spr_backdrop_training_field 1 100000 100000 0 0 0 0 1400 480 backdrop stage=0\n");
    const std::string stage = "--headless --steps 40 --room rm_training_field ";

    struct Case {
        std::string args;
        std::vector<std::string> says;  // every one is in the line
        std::string prefix = "";        // environment or a time limit for the run
        bool trace_kept = false;        // the run stopped at a step: its trace holds the steps run
    };
    const Case cases[] = {
        // Outputs that cannot be written.
        {"--headless --steps 200 --trace /dev/full", {"/dev/full: cannot be written (No space left on device)"}},
        {stage + "--screenshot 5:/dev/full", {"/dev/full: cannot be written (No space left on device)"}},
        {stage + "--screenshot 5:" + (dir / "no_folder" / "x.png").string(), {"x.png: cannot be written", "does not exist"}},
        {stage + "--screenshot 5:" + folder, {folder + ": cannot be written (it is a folder)"}},
        {stage + "--trace " + (dir / "no_folder" / "t.jsonl").string(), {"t.jsonl: cannot be written", "does not exist"}},
        // Pictures that are never taken.
        {"--headless --steps 60 --screenshot 500:" + (dir / "late.png").string(), {"--screenshot 500:", "late.png", "--steps 60"}},
        {"--headless --steps 100 --room rm_main_menu --input " + (dir / "quit.txt").string() + " --screenshot 90:" +
             (dir / "never.png").string(),
         {"never.png: not taken (the run ended at step 47, before step 90)"}, "", true},
        // Inputs and assets that are no plain files.
        {stage + "--input " + folder, {folder + ": cannot be read (it is a folder)"}},
        {stage + "--input /dev/zero", {"/dev/zero: cannot be read (it is not a plain file)"}, "timeout 10"},
        {stage + "--font " + folder, {folder + ": cannot be read (it is a folder)"}},
        {stage + "--assets " + manifest_folder.string(), {"manifest.txt: cannot be read (it is a folder)"}},
        // A broken assets folder: every missing name at once; a sprite too large to draw.
        {stage + "--assets " + lacking.string(),
         {"manifest.txt: lacks 4 names the game uses: sprites spr_backdrop_verdalis, spr_smoke; sounds snd_block, "
          "snd_tavrin_hurt_1"}},
        {stage + "--assets " + huge.string() + " --screenshot 5:" + (dir / "huge.png").string(),
         {"manifest.txt:", "sprite spr_backdrop_training_field is too large: 100000 x 100000 px in 1 frame;"}},
        // Unknown names are answered with the valid ones.
        {stage + "--room rm_nowhere", {"unknown room 'rm_nowhere'; the rooms are rm_splash_screen, ", "rm_training_field",
                                       " and rm_rocks_night"}},
        {stage + "--enemy nobody", {"unknown character key 'nobody'; the keys are tavrin, kelmor, ", " and zevrin"}},
        // Two outputs naming one file.
        {stage + "--trace " + (dir / "both.png").string() + " --screenshot 5:" + (dir / "." / "both.png").string(),
         {"both.png: named by two outputs (--trace and --screenshot 5:)"}},
        {stage + "--screenshot 5:" + (dir / "twice.png").string() + " --screenshot 9:" + (dir / "twice.png").string(),
         {"twice.png: named by two outputs (--screenshot 5: and --screenshot 9:)"}},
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
        const bool own_trace = c.args.find("--trace") != std::string::npos;
        const auto r = run_game(c.args + (own_trace ? "" : " --trace " + trace.string()), "SDL_AUDIODRIVER=dummy " + c.prefix);
        EXPECT_EQ(r.code, 2);
        EXPECT_EQ(lines_in(r.err), 1) << r.err;
        for (const auto& s : c.says) EXPECT_NE(r.err.find(s), std::string::npos) << r.err;
        if (own_trace) continue;
        if (c.trace_kept) {
            EXPECT_EQ(read_lines(trace).size(), 47u);
        } else if (c.args.find(":/dev/full") == std::string::npos) {
            EXPECT_FALSE(fs::exists(trace)) << "a refused run wrote a trace";
        }
    }
}

}  // namespace
