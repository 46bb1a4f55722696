// The signals of a crash: the terminal is given back before the program dies of them.
#pragma once

#include <termios.h>

#include <string_view>

namespace vellumore {

// While one of these lives, SIGSEGV, SIGBUS, SIGFPE, SIGILL and SIGABRT are caught, on a
// stack of their own where the program has none, so that a crash can set the terminal back
// before anything else; then the signal's earlier action (normally the default: the core
// dump and the status that tell of the crash) takes its course. Only one lives at a time.
class CrashSignals {
public:
    CrashSignals();
    ~CrashSignals();
    CrashSignals(const CrashSignals&) = delete;
    CrashSignals& operator=(const CrashSignals&) = delete;

    // From now on a crash writes `resetBytes` to `fd` (the first few hundred of them) and
    // sets the modes of the terminal on `fd` back to `modes`; the handler can allocate and
    // look up nothing, so all of it is handed over beforehand.
    void arm(int fd, std::string_view resetBytes, const termios& modes);
    void disarm();  // the terminal is given back the ordinary way from here on
};

}  // namespace vellumore
