// The flags that SIGCONT and SIGWINCH raise, and their handler.
#include "terminal/screen_signals.hpp"

#include <cerrno>

#include "posix/break_signals.hpp"

namespace vellumore {

namespace {

volatile std::sig_atomic_t continuedFlag = 0;
volatile std::sig_atomic_t resizedFlag = 0;

extern "C" void onScreenSignal(int signal)
{
    // The signal may land between a failed call and the reading of its errno, so the interrupted
    // code must find errno unchanged.
    const int savedErrno = errno;
    (signal == SIGCONT ? continuedFlag : resizedFlag) = 1;
    // The flag is raised first, so that a wait woken by this finds it already up.
    BreakSignals::wake();
    errno = savedErrno;
}

void install(int signal, struct sigaction& earlier)
{
    struct sigaction action {};
    action.sa_handler = onScreenSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, &earlier);
}

bool take(volatile std::sig_atomic_t& flag)
{
    if (flag == 0) return false;
    // Lowered before the caller acts, so a signal that comes during the redrawing raises it again;
    // several signals before one take count as one.
    flag = 0;
    return true;
}

}  // namespace

ScreenSignals::ScreenSignals()
{
    install(SIGCONT, earlierContinue_);
    install(SIGWINCH, earlierResize_);
}

ScreenSignals::~ScreenSignals()
{
    sigaction(SIGWINCH, &earlierResize_, nullptr);
    sigaction(SIGCONT, &earlierContinue_, nullptr);
}

bool ScreenSignals::continued() { return take(continuedFlag); }

bool ScreenSignals::resized() { return take(resizedFlag); }

}  // namespace vellumore
