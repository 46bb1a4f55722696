// The flag a SIGCONT raises, and its handler.
#include "terminal/continue_signal.hpp"

#include <cerrno>

#include "terminal/break_signals.hpp"

namespace vellumore {

namespace {

// Notes a SIGCONT in a flag, which taken reads and clears outside the handler, and wakes a wait on
// the break pipe.
volatile std::sig_atomic_t continued = 0;

extern "C" void onContinueInFullScreen(int)
{
    const int savedErrno = errno;
    continued = 1;
    // After the flag, so that whoever wakes finds it set.
    BreakSignals::wake();
    errno = savedErrno;
}

}  // namespace

ContinueSignal::ContinueSignal()
{
    struct sigaction action {};
    action.sa_handler = onContinueInFullScreen;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGCONT, &action, &earlier_);
}

ContinueSignal::~ContinueSignal() { sigaction(SIGCONT, &earlier_, nullptr); }

bool ContinueSignal::taken()
{
    if (continued == 0) return false;
    // Several signals before one look count as one.
    continued = 0;
    return true;
}

}  // namespace vellumore
