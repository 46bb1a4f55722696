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
    // Makes wakeFd() readable, for another signal's handler; safe in one.
    static void wake();

    // What is left, in milliseconds, of the twentieth of a second that everything the game
    // still writes after a break gets, all of it together: a reader that reads nothing holds
    // the end of the game no longer. It starts at the first look.
    static int graceLeftMs();

    // Writes to `fd` that may wait for a reader who never comes. While one of these lives,
    // a break signal puts /dev/null in the place of `fd`: the write in progress, and every
    // later one there, ends at once, also in code that tries again after an interruption
    // (as ncurses does). After a break, when no other signal may come, a timer's SIGALRM
    // does it once the grace is over. Only one lives at a time, only while a BreakSignals
    // does, and `fd` is one of the game's own: once cut, it is lost to the writes for good.
    class Waiting {
    public:
        explicit Waiting(int fd);
        ~Waiting();
        Waiting(const Waiting&) = delete;
        Waiting& operator=(const Waiting&) = delete;
        bool cut() const;  // the signal came, and `fd` writes into /dev/null now

    private:
        bool timed_ = false;
    };

private:
    static constexpr std::array ENDING = {SIGINT,  SIGTERM, SIGHUP,  SIGQUIT,
                                          SIGUSR1, SIGUSR2, SIGALRM, SIGPIPE};
    std::array<struct sigaction, ENDING.size()> oldEnding_{};
    struct sigaction oldFileSize_ {};
    int wakeRead_ = -1;
};

}  // namespace vellumore
