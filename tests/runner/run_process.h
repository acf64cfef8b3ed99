#pragma once
// Runs the game binary as a child process and collects its exit code and stderr.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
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

// Runs build/fighter (or another copy of it) with the arguments (already shell-quoted where
// needed), after `prefix` (environment settings or a command such as "timeout 20").
inline Result run_game(const std::string& args, const std::string& prefix = "", const std::string& binary = FIGHTER_BINARY) {
    const auto err_file = temp_dir() / "stderr.txt";
    const std::string cmd = prefix + " " + binary + " " + args + " 2>" + err_file.string() + " >/dev/null";
    Result r;
    const int status = std::system(cmd.c_str());
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(err_file);
    std::stringstream ss;
    ss << in.rdbuf();
    r.err = ss.str();
    return r;
}

// A run of build/fighter with its peak memory: the arguments one word each, no shell.
struct Measured {
    int code = -1;
    std::string err;
    long max_rss_kb = 0;  // the most memory the run held at once
};

// Runs build/fighter with the arguments and measures its peak memory. A run that asks for
// more than `cap_mb` is stopped there (under AddressSanitizer, which needs a vast address
// space of its own, by its limits on one allocation and on the memory held; else by an
// address-space limit), so that a run gone wrong fails at once instead of taking the
// machine's memory.
inline Measured run_game_measured(const std::vector<std::string>& args, long cap_mb) {
    const auto err_file = temp_dir() / "stderr_measured.txt";
    std::vector<std::string> words{FIGHTER_BINARY};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
#if defined(__SANITIZE_ADDRESS__)
    constexpr bool kAsan = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    constexpr bool kAsan = true;
#else
    constexpr bool kAsan = false;
#endif
#else
    constexpr bool kAsan = false;
#endif
    // The environment is made before the fork: the child only redirects, limits and starts.
    std::vector<std::string> env{"SDL_AUDIODRIVER=dummy"};
    const char* was = std::getenv("ASAN_OPTIONS");
    if (kAsan)
        env.push_back("ASAN_OPTIONS=" + std::string(was ? was : "") + (was && *was ? ":" : "") + "max_allocation_size_mb=" +
                      std::to_string(cap_mb) + ":hard_rss_limit_mb=" + std::to_string(cap_mb));
    for (char** e = environ; *e; ++e) {
        const std::string name = std::string(*e).substr(0, std::string(*e).find('='));
        if (name != "SDL_AUDIODRIVER" && !(kAsan && name == "ASAN_OPTIONS")) env.push_back(*e);
    }
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    const rlimit cap{static_cast<rlim_t>(cap_mb) << 20, static_cast<rlim_t>(cap_mb) << 20};
    Measured m;
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int err = ::open(err_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), none = ::open("/dev/null", O_WRONLY);
        ::dup2(err, 2), ::dup2(none, 1);
        if (!kAsan) ::setrlimit(RLIMIT_AS, &cap);
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    int status = 0;
    rusage usage{};
    if (pid < 0 || ::wait4(pid, &status, 0, &usage) != pid) return m;
    m.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    m.max_rss_kb = usage.ru_maxrss;
    std::ifstream in(err_file);
    std::stringstream ss;
    ss << in.rdbuf();
    m.err = ss.str();
    return m;
}

// The whole file, byte for byte; "" when there is none.
inline std::string read_bytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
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
