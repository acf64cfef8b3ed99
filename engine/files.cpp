#include "engine/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <system_error>

namespace eng {

namespace fs = std::filesystem;

namespace {

// The reason of the last failed system call, or a general one when it left none.
std::string last_reason(const char* otherwise) {
    const int e = errno;
    return e ? std::strerror(e) : otherwise;
}

// The file a write to the path would make: a symbolic link to what is not there yet is
// followed, link by link, to the path it points at (as the system does, up to 40 links).
fs::path made_by_write(const std::string& path) {
    std::error_code ec;
    fs::path p = fs::absolute(path, ec);
    if (ec) p = path;
    for (int links = 0; links < 40; ++links) {
        if (!fs::is_symlink(fs::symlink_status(p, ec)) || ec) break;
        const fs::path to = fs::read_symlink(p, ec);
        if (ec) break;
        p = to.is_absolute() ? to : p.parent_path() / to;
    }
    return p;
}

}  // namespace

std::string not_plain_file(const std::string& path) {
    std::error_code ec;
    const fs::file_status st = fs::status(path, ec);
    if (!fs::exists(st)) return ec ? ec.message() : "No such file or directory";
    if (fs::is_directory(st)) return "it is a folder";
    if (!fs::is_regular_file(st)) return "it is not a plain file";
    return "";
}

std::optional<std::string> read_file(const std::string& path, std::string& error) {
    if (const std::string why = not_plain_file(path); !why.empty()) {
        error = path + ": cannot be read (" + why + ")";
        return std::nullopt;
    }
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be read (" + last_reason("it cannot be opened") + ")";
        return std::nullopt;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) {
        error = path + ": cannot be read (" + last_reason("a read failed") + ")";
        return std::nullopt;
    }
    return ss.str();
}

std::string writable_problem(const std::string& path) {
    auto problem = [&](const std::string& why) { return path + ": cannot be written (" + why + ")"; };
    std::error_code ec;
    const fs::file_status st = fs::status(path, ec);
    // A path that cannot be looked up (a loop of symbolic links, a folder on the way that may
    // not be searched) says why; one that is only missing is made below.
    if (st.type() == fs::file_type::none) return problem(ec ? ec.message() : "it cannot be looked up");
    if (fs::is_directory(st)) return problem("it is a folder");
    errno = 0;
    if (fs::exists(st)) return ::access(path.c_str(), W_OK) == 0 ? "" : problem(last_reason("no write permission"));
    const fs::path made = made_by_write(path);
    const fs::path dir = made.parent_path().empty() ? fs::path(".") : made.parent_path();
    // The folder as the user wrote it, unless a link leads elsewhere.
    const bool link = fs::is_symlink(fs::symlink_status(path, ec));
    const fs::path typed = fs::path(path).parent_path();
    const std::string shown = link ? dir.string() : typed.empty() ? "." : typed.string();
    const fs::file_status dst = fs::status(dir, ec);
    if (!fs::exists(dst)) return problem("its folder " + shown + " does not exist");
    if (!fs::is_directory(dst)) return problem(shown + " is not a folder");
    errno = 0;
    if (::access(dir.c_str(), W_OK | X_OK) != 0) return problem(last_reason("its folder cannot be written"));
    // Made new (never an existing file: O_EXCL) and taken away at once.
    errno = 0;
    const int fd = ::open(made.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return problem(last_reason("it cannot be made"));
    ::close(fd);
    ::unlink(made.c_str());
    return "";
}

std::string file_identity(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0)
        return "file " + std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino);
    std::error_code ec;
    const fs::path made = made_by_write(path);
    const fs::path full = fs::weakly_canonical(made, ec);
    return "path " + (ec ? made : full).lexically_normal().string();
}

std::string OutputFile::open(const std::string& path) {
    path_ = path;
    problem_.clear();
    errno = 0;
    out_.open(path, std::ios::binary | std::ios::trunc);
    if (!out_) failed();
    return problem_;
}

void OutputFile::write(const std::string& bytes) {
    if (!problem_.empty() || !out_.is_open()) return;
    errno = 0;
    out_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out_) failed();
}

std::string OutputFile::close() {
    if (out_.is_open()) {
        errno = 0;
        if (problem_.empty() && !out_.flush()) failed();
        out_.close();
        if (problem_.empty() && out_.fail()) failed();
    }
    return problem_;
}

void OutputFile::failed() {
    if (problem_.empty()) problem_ = path_ + ": cannot be written (" + last_reason("a write failed") + ")";
}

std::string write_file(const std::string& path, const std::string& bytes) {
    OutputFile out;
    if (auto e = out.open(path); !e.empty()) return e;
    out.write(bytes);
    return out.close();
}

}  // namespace eng
