// The crash handler and what it needs, held where a signal handler may reach it.
#include "terminal/crash_signals.hpp"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstring>

#include "posix/descriptors.hpp"

namespace vellumore {

namespace {

constexpr std::array CRASHING = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr std::size_t RESET_MAX = 256;
constexpr int RESET_WAIT_MS = 100;  // a terminal nobody reads holds the crash no longer

std::array<struct sigaction, CRASHING.size()> earlier{};
char resetBytes[RESET_MAX];
std::size_t resetLength = 0;
termios resetModes{};
int resetFd = -1;
volatile std::sig_atomic_t armed = 0;

// A crash by a stack overflow leaves no room on the stack for the handler.
alignas(16) char handlerStack[64 * 1024];
bool ownStack = false;

// Async-signal-safe throughout: fcntl, write, poll, tcsetattr, sigaction and raise only.
extern "C" void onCrashSignal(int signal)
{
    if (armed != 0) {
        armed = 0;
        writeWithin(resetFd, std::string_view(resetBytes, resetLength), RESET_WAIT_MS);
        // At once, not after the output has drained, which it may never do.
        tcsetattr(resetFd, TCSANOW, &resetModes);
    }
    for (std::size_t i = 0; i < CRASHING.size(); ++i)
        if (CRASHING[i] == signal) sigaction(signal, &earlier[i], nullptr);
    // Blocked while this handler runs, the signal strikes again as it returns, now with its
    // earlier action; a fault the program made happens again by itself.
    raise(signal);
}

}  // namespace

CrashSignals::CrashSignals()
{
    stack_t current{};
    if (sigaltstack(nullptr, &current) == 0 && (current.ss_flags & SS_DISABLE) != 0) {
        stack_t stack{};
        stack.ss_sp = handlerStack;
        stack.ss_size = sizeof handlerStack;
        ownStack = sigaltstack(&stack, nullptr) == 0;
    }
    for (std::size_t i = 0; i < CRASHING.size(); ++i) {
        struct sigaction action {};
        action.sa_handler = onCrashSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_ONSTACK;
        sigaction(CRASHING[i], &action, &earlier[i]);
    }
}

CrashSignals::~CrashSignals()
{
    disarm();
    for (std::size_t i = CRASHING.size(); i-- > 0;) sigaction(CRASHING[i], &earlier[i], nullptr);
    if (ownStack) {
        stack_t off{};
        off.ss_flags = SS_DISABLE;
        sigaltstack(&off, nullptr);
        ownStack = false;
    }
}

void CrashSignals::arm(int fd, std::string_view bytes, const termios& modes)
{
    armed = 0;
    resetLength = std::min(bytes.size(), RESET_MAX);
    if (resetLength > 0) std::memcpy(resetBytes, bytes.data(), resetLength);  // none: no data
    resetModes = modes;
    resetFd = fd;
    armed = 1;
}

void CrashSignals::disarm() { armed = 0; }

}  // namespace vellumore
