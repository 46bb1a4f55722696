// The break: Ctrl+C and every signal that asks the program to end turn into one flag that
// the hosts report.
#pragma once

#include <array>
#include <csignal>

namespace vellumore {

// While one of these lives, SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM and
// SIGPIPE only raise the break flag, and the game ends the program the ordinary way, with
// every destructor run (and so the terminal given back). A raised signal also makes wakeFd()
// readable, so a host that polls it beside its input cannot miss a signal that comes just
// before it blocks. SIGXFSZ is ignored meanwhile: a save over the file-size limit then fails
// with EFBIG and is reported like a full disk, instead of killing the game with the terminal
// in its hands. The old handlers come back when it goes.
class BreakSignals {
public:
    BreakSignals();
    ~BreakSignals();
    BreakSignals(const BreakSignals&) = delete;
    BreakSignals& operator=(const BreakSignals&) = delete;

    static bool raised();
    static void raise();                      // the break key, read as a key
    int wakeFd() const { return wakeRead_; }  // -1 if there is none

private:
    static constexpr std::array ENDING = {SIGINT,  SIGTERM, SIGHUP,  SIGQUIT,
                                          SIGUSR1, SIGUSR2, SIGALRM, SIGPIPE};
    std::array<struct sigaction, ENDING.size()> oldEnding_{};
    struct sigaction oldFileSize_ {};
    int wakeRead_ = -1;
};

}  // namespace vellumore
