// A program run by the end-to-end tests, with pipes to its standard input and output.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vellumore::e2e {

using namespace std::chrono_literals;

// Starts `argv` in `workDir` with its standard input and output (and error, merged) on
// pipes. Every wait has a limit, and a child still running at the end is killed, so a
// failing test never hangs.
class ChildProcess {
public:
    // `environment` holds NAME=VALUE to set and NAME to remove.
    ChildProcess(const std::vector<std::string>& argv, const std::string& workDir,
                 const std::vector<std::string>& environment = {});
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    void write(std::string_view bytes);
    void closeInput();
    void closeOutput();  // as a reader that goes away

    // Reads until the output holds `needle` (true) or the time is up (false).
    bool readUntil(std::string_view needle, std::chrono::milliseconds limit = 10s);
    // Reads until the child closes its output or the time is up.
    void readToEnd(std::chrono::milliseconds limit = 10s);
    const std::string& output() const { return output_; }

    // The exit status, 128 + the signal for a child killed by one; nothing when it was
    // still running after `limit` (it is killed then).
    std::optional<int> wait(std::chrono::milliseconds limit = 10s);

private:
    bool readSome(std::chrono::steady_clock::time_point deadline);

    pid_t pid_ = -1;
    int input_ = -1;
    int outputFd_ = -1;
    std::string output_;
    std::optional<int> status_;
};

// Runs a command to its end and returns what it wrote; an empty text if it failed.
std::string runToEnd(const std::vector<std::string>& argv, const std::string& workDir = ".",
                     const std::vector<std::string>& environment = {});

// The process id a script wrote into the file at `path`, once it is there; 0 if it never
// comes (within about two seconds).
pid_t waitForPidFile(const std::string& path);

// A fresh directory for one test, removed with everything in it afterwards.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace vellumore::e2e
