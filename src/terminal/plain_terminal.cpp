// The terminal modes and the erasing of plain lines on a terminal.
#include "terminal/plain_terminal.hpp"

#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <stdexcept>

#include "pcscreen/pc_charset.hpp"

namespace vellumore {

namespace {

// What the stop handlers need, where a signal handler may reach it; one KeysOneAtATime
// lives at a time.
int stoppingFd = -1;
termios shellModes{};
termios keyModes{};
struct sigaction earlierStop {};
struct sigaction earlierContinue {};

// Only the foreground may set the terminal's modes: from the background the call would
// stop the game again (SIGTTOU), and the SIGCONT of the next fg sets them anyway.
bool inForeground() { return tcgetpgrp(stoppingFd) == getpgrp(); }

volatile std::sig_atomic_t continuedFlag = 0;

extern "C" void onContinueWithKeys(int)
{
    const int savedErrno = errno;
    continuedFlag = 1;
    // The shell took the terminal while the game was stopped and set its own modes.
    if (inForeground()) tcsetattr(stoppingFd, TCSANOW, &keyModes);
    errno = savedErrno;
}

extern "C" void onStopWithKeys(int signal)
{
    const int savedErrno = errno;
    // Stopped with the shell's modes, as a polite program stops: the shell's prompt echoes.
    if (inForeground()) tcsetattr(stoppingFd, TCSANOW, &shellModes);
    struct sigaction ours {};
    sigaction(signal, &earlierStop, &ours);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    sigprocmask(SIG_UNBLOCK, &only, nullptr);
    raise(signal);  // stops here, by the earlier action, until a SIGCONT (onContinueWithKeys runs)
    sigaction(signal, &ours, nullptr);
    // Also where the stop never came: the system drops it for a game whose parent is in no
    // session of its terminal (an orphaned process group).
    if (inForeground()) tcsetattr(stoppingFd, TCSANOW, &keyModes);
    errno = savedErrno;
}

void installStopHandlers()
{
    struct sigaction action {};
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    action.sa_handler = onStopWithKeys;
    sigaction(SIGTSTP, &action, &earlierStop);
    // A shell without job control has the game ignore it: then there is no stop to see to.
    if (earlierStop.sa_handler == SIG_IGN) sigaction(SIGTSTP, &earlierStop, nullptr);
    action.sa_handler = onContinueWithKeys;
    sigaction(SIGCONT, &action, &earlierContinue);
}

void removeStopHandlers()
{
    sigaction(SIGCONT, &earlierContinue, nullptr);
    sigaction(SIGTSTP, &earlierStop, nullptr);
    stoppingFd = -1;
}

}  // namespace

KeysOneAtATime::KeysOneAtATime(int terminalFd) : fd_(terminalFd)
{
    if (tcgetattr(fd_, &saved_) != 0)
        throw std::runtime_error(std::string("cannot read the terminal's modes: ") +
                                 std::strerror(errno));
    termios keys = saved_;
    keys.c_lflag &= ~static_cast<tcflag_t>(ECHO | ICANON | IEXTEN | ISIG);
    // Enter comes as a carriage return, and Ctrl+S and Ctrl+Q are keys, not flow control.
    keys.c_iflag &= ~static_cast<tcflag_t>(IXON | ICRNL | INLCR | IGNCR);
    keys.c_cc[VMIN] = 1;
    keys.c_cc[VTIME] = 0;
    if (tcsetattr(fd_, TCSANOW, &keys) != 0)
        throw std::runtime_error(std::string("cannot set the terminal's modes: ") +
                                 std::strerror(errno));
    crash_.arm(fd_, {}, saved_);
    stoppingFd = fd_;
    shellModes = saved_;
    keyModes = keys;
    installStopHandlers();
}

KeysOneAtATime::~KeysOneAtATime()
{
    removeStopHandlers();
    tcsetattr(fd_, TCSANOW, &saved_);
}

bool KeysOneAtATime::continued()
{
    if (continuedFlag == 0) return false;
    continuedFlag = 0;
    return true;
}

bool appendTakeBack(std::string& out, std::string_view sent, std::string_view line, int displayFd)
{
    winsize size{};
    if (ioctl(displayFd, TIOCGWINSZ, &size) != 0 || size.ws_col == 0) return false;
    const std::size_t width = size.ws_col;
    const std::size_t kept = static_cast<std::size_t>(
        std::mismatch(sent.begin(), sent.end(), line.begin(), line.end()).first - sent.begin());
    // One cell a character, from column 1. After the last column of a row the cursor waits
    // there for the next character, and a backspace would miss the one to erase.
    if (!sent.empty() && sent.size() % width == 0) return false;
    if (kept < sent.size() - sent.size() % width) return false;
    for (std::size_t erased = kept; erased < sent.size(); ++erased) out += "\b \b";
    appendPcText(out, line.substr(kept));
    return true;
}

}  // namespace vellumore
