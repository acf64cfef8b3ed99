#pragma once
// Runs the game binary as a child process and collects its exit code and stderr.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace runner_test {

struct Result {
    int code = -1;
    std::string err;
};

inline std::filesystem::path temp_dir() {
    auto d = std::filesystem::temp_directory_path() / ("fighter_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(d);
    return d;
}

// Runs build/fighter with the arguments (already shell-quoted where needed), after
// `prefix` (environment settings or a command such as "timeout 20").
inline Result run_game(const std::string& args, const std::string& prefix = "") {
    const auto err_file = temp_dir() / "stderr.txt";
    const std::string cmd = prefix + " " + std::string(FIGHTER_BINARY) + " " + args + " 2>" + err_file.string() + " >/dev/null";
    Result r;
    const int status = std::system(cmd.c_str());
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(err_file);
    std::stringstream ss;
    ss << in.rdbuf();
    r.err = ss.str();
    return r;
}

inline std::vector<std::string> read_lines(const std::filesystem::path& p) {
    std::vector<std::string> out;
    std::ifstream in(p);
    std::string line;
    while (std::getline(in, line)) out.push_back(line);
    return out;
}

inline void write_file(const std::filesystem::path& p, const std::string& text) {
    std::ofstream out(p);
    out << text;
}

}  // namespace runner_test
