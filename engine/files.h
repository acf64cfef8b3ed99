#pragma once
// Whole files read and written with every failure said. A path that is a folder or not a
// plain file (a device such as /dev/zero, a pipe) is refused before it is opened, so a
// read can neither come back empty nor run without end; a write that fails (a full disk,
// /dev/full) is caught when it happens rather than lost in a buffer. Each problem is one
// line that starts with the path.
#include <fstream>
#include <optional>
#include <string>

namespace eng {

// "" when the path names a plain file (links followed), else why not ("it is a folder",
// "it is not a plain file", "No such file or directory").
std::string not_plain_file(const std::string& path);
// The whole of a plain file; nothing when it cannot be read, with `error` set to the problem.
std::optional<std::string> read_file(const std::string& path, std::string& error);

// "" when a file can be made or replaced at the path now: it is no folder, and it exists and
// can be written, or a file can be made where it would go (tried, and taken away again, so
// that a name the system refuses, such as one too long, is found before anything is
// written). Else "PATH: cannot be written (why)".
std::string writable_problem(const std::string& path);

// What a path names, for telling whether two paths are one file: the device and inode of a
// file that exists (links followed, so that a hard or symbolic link to a file is that
// file), else the full path of the file a write would make there (a link to what is not
// there yet followed to its target).
std::string file_identity(const std::string& path);

// A file written piece by piece. The first failure is kept, and later writes are dropped.
class OutputFile {
public:
    // Creates or empties the file; "" or the problem.
    std::string open(const std::string& path);
    bool is_open() const { return out_.is_open(); }
    void write(const std::string& bytes);
    // Flushes and closes; "" or the first problem met since open().
    std::string close();
    const std::string& problem() const { return problem_; }

private:
    void failed();

    std::string path_;
    std::ofstream out_;
    std::string problem_;
};

// Writes the bytes as the whole file; "" or the problem.
std::string write_file(const std::string& path, const std::string& bytes);

}  // namespace eng
