// Outputs that nobody reads: a terminal of its own for the game, and a look at a process to
// see that it waits in a write.
#pragma once

#include <sys/types.h>
#include <termios.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vellumore::e2e {

using namespace std::chrono_literals;

// Runs `argv` in `workDir` on a pseudo-terminal of width x height, as the session leader of
// its own: the test types at it and never reads it, so what it writes piles up until the
// terminal takes no more. A program still running at the end is killed.
class UnreadTerminal {
public:
    // `environment` holds NAME=VALUE to set; XDG_STATE_HOME is `workDir`/state unless it says
    // otherwise, so the games it keeps for --resume stay in the test's folder.
    UnreadTerminal(const std::vector<std::string>& argv, const std::string& workDir,
                   const std::vector<std::string>& environment, int width = 80, int height = 25);
    ~UnreadTerminal();
    UnreadTerminal(const UnreadTerminal&) = delete;
    UnreadTerminal& operator=(const UnreadTerminal&) = delete;

    pid_t pid() const { return pid_; }
    // What of `bytes` the terminal takes now; it never waits.
    void type(std::string_view bytes);
    void resize(int width, int height);
    // The terminal's modes as they are now; nothing if they cannot be read.
    std::optional<termios> modes() const;
    // Polls the modes until `lflagsOff` are all off (true) or the time is up (false).
    bool waitUntilModesOff(tcflag_t lflagsOff, std::chrono::milliseconds limit = 10s) const;
    // The exit status, 128 + the signal for a program killed by one; nothing when it was
    // still running after `limit`.
    std::optional<int> wait(std::chrono::milliseconds limit);

private:
    pid_t pid_ = -1;
    int master_ = -1;
    int terminal_ = -1;  // the test's own descriptor of the program's terminal, for its modes
    std::optional<int> status_;
};

// Whether the process waits in a write system call, seen so twice a tenth of a second apart
// within `limit`: its output has come to a halt. Meanwhile `more` is called whenever the
// process is seen waiting for something else (for input, say).
bool waitUntilStuckInWrite(
    pid_t pid, const std::function<void()>& more = [] {}, std::chrono::milliseconds limit = 20s);

// Whether the process waits in poll, seen so twice a tenth of a second apart within
// `limit`: it has done what it had to and waits for what comes next.
bool waitUntilIdle(pid_t pid, std::chrono::milliseconds limit = 20s);

}  // namespace vellumore::e2e
