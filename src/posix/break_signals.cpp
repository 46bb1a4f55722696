// The break flag, the signal handlers that raise it and the pipe that wakes a blocked wait.
#include "posix/break_signals.hpp"

#include <fcntl.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <optional>

namespace vellumore {

namespace {

constexpr int GRACE_MS = 50;

volatile std::sig_atomic_t breakFlag = 0;
volatile std::sig_atomic_t wakeWrite = -1;
volatile std::sig_atomic_t nullFd = -1;     // /dev/null, put in the place of a waiting write
volatile std::sig_atomic_t waitingFd = -1;  // the descriptor a write waits on, or -1
volatile std::sig_atomic_t waitingCut = 0;  // the signal came while it waited

extern "C" void onBreakSignal(int)
{
    // The signal may come between a call of the game's and its look at errno.
    const int savedErrno = errno;
    breakFlag = 1;
    if (waitingFd >= 0 && nullFd >= 0 && dup3(nullFd, waitingFd, O_CLOEXEC) >= 0) waitingCut = 1;
    BreakSignals::wake();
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

void setTimer(int ms)
{
    itimerval timer{};
    timer.it_value.tv_sec = ms / 1000;
    timer.it_value.tv_usec = (ms % 1000) * 1000;
    setitimer(ITIMER_REAL, &timer, nullptr);
}

}  // namespace

BreakSignals::BreakSignals()
{
    int fds[2];
    if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) == 0) {
        wakeRead_ = fds[0];
        wakeWrite = fds[1];
    }
    nullFd = open("/dev/null", O_WRONLY | O_CLOEXEC);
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
    if (nullFd >= 0) {
        close(static_cast<int>(nullFd));
        nullFd = -1;
    }
    if (wakeRead_ >= 0) {
        close(static_cast<int>(wakeWrite));
        wakeWrite = -1;
        close(wakeRead_);
    }
}

bool BreakSignals::raised() { return breakFlag != 0; }

void BreakSignals::wake()
{
    if (wakeWrite < 0) return;
    const char byte = 1;
    // A full pipe is just as awake: the result does not matter.
    [[maybe_unused]] const auto written = write(wakeWrite, &byte, 1);
}

void BreakSignals::raise() { breakFlag = 1; }

int BreakSignals::graceLeftMs()
{
    using Clock = std::chrono::steady_clock;
    static std::optional<Clock::time_point> ends;
    if (!ends) ends = Clock::now() + std::chrono::milliseconds(GRACE_MS);
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(*ends - Clock::now());
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

BreakSignals::Waiting::Waiting(int fd)
{
    waitingCut = 0;
    waitingFd = fd;
    // Looked at only now: a signal from here on cuts the descriptor itself.
    if (breakFlag != 0) {
        timed_ = true;
        setTimer(std::max(graceLeftMs(), 1));
    }
}

BreakSignals::Waiting::~Waiting()
{
    waitingFd = -1;
    if (timed_) setTimer(0);
}

bool BreakSignals::Waiting::cut() const { return waitingCut != 0; }

}  // namespace vellumore
