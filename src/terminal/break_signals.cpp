// The break flag, the signal handlers that raise it and the pipe that wakes a blocked wait.
#include "terminal/break_signals.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace vellumore {

namespace {

volatile std::sig_atomic_t breakFlag = 0;
volatile std::sig_atomic_t wakeWrite = -1;

extern "C" void onBreakSignal(int)
{
    // The signal may come between a call of the game's and its look at errno.
    const int savedErrno = errno;
    breakFlag = 1;
    if (wakeWrite >= 0) {
        const char byte = 1;
        // A full pipe is just as awake: the result does not matter.
        [[maybe_unused]] const auto written = write(wakeWrite, &byte, 1);
    }
    errno = savedErrno;
}

void install(int signal, struct sigaction& old)
{
    struct sigaction action {};
    action.sa_handler = onBreakSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no SA_RESTART: a blocked read must come back too
    sigaction(signal, &action, &old);
}

}  // namespace

BreakSignals::BreakSignals()
{
    int fds[2];
    if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) == 0) {
        wakeRead_ = fds[0];
        wakeWrite = fds[1];
    }
    for (std::size_t i = 0; i < ENDING.size(); ++i) install(ENDING[i], oldEnding_[i]);
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGXFSZ, &ignore, &oldFileSize_);
}

BreakSignals::~BreakSignals()
{
    sigaction(SIGXFSZ, &oldFileSize_, nullptr);
    for (std::size_t i = ENDING.size(); i-- > 0;) sigaction(ENDING[i], &oldEnding_[i], nullptr);
    if (wakeRead_ >= 0) {
        close(static_cast<int>(wakeWrite));
        wakeWrite = -1;
        close(wakeRead_);
    }
}

bool BreakSignals::raised() { return breakFlag != 0; }

void BreakSignals::raise() { breakFlag = 1; }

}  // namespace vellumore
