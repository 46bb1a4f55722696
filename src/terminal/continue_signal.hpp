// SIGCONT in full screen: the game was stopped from outside and goes on.
#pragma once

#include <csignal>

namespace vellumore {

// While one of these lives, a SIGCONT raises a flag and wakes the wait on the break's
// wake-up pipe. After a stop that ncurses did not see (kill -STOP, and then fg or kill
// -CONT), the shell may have set modes of its own and written over the screen meanwhile:
// the full screen takes its modes back and draws itself anew. (A SIGTSTP ncurses sees to
// itself, and one more drawing after it costs nothing.)
class ContinueSignal {
public:
    ContinueSignal();
    ~ContinueSignal();
    ContinueSignal(const ContinueSignal&) = delete;
    ContinueSignal& operator=(const ContinueSignal&) = delete;

    static bool taken();  // true once after each SIGCONT

private:
    struct sigaction earlier_ {};
};

}  // namespace vellumore
