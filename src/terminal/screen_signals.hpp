// The signals that concern the full screen: the game was stopped from outside and goes on,
// or the terminal changed its size.
#pragma once

#include <csignal>

namespace vellumore {

// While one of these lives, SIGCONT and SIGWINCH each raise a flag of their own and wake the
// wait on the break's wake-up pipe; the full screen looks at the flags when it waits or
// reads a key. After a stop that ncurses did not see (kill -STOP, and then fg or kill
// -CONT), the shell may have set modes of its own and written over the screen meanwhile:
// the full screen takes its modes back and draws itself anew. (A SIGTSTP ncurses sees to
// itself, and one more drawing after it costs nothing.) A change of size the full screen
// follows itself, and so ncurses, which keeps a copy of every cell of the size it is told,
// never hears of one: the game draws only its own 80x25, whatever the terminal's size.
// Made before ncurses starts, which then leaves SIGWINCH alone.
class ScreenSignals {
public:
    ScreenSignals();
    ~ScreenSignals();
    ScreenSignals(const ScreenSignals&) = delete;
    ScreenSignals& operator=(const ScreenSignals&) = delete;

    static bool continued();  // true once after each SIGCONT
    static bool resized();    // true once after each SIGWINCH

private:
    struct sigaction earlierContinue_ {};
    struct sigaction earlierResize_ {};
};

}  // namespace vellumore
