// A pseudo-terminal nobody reads, and the system call a process waits in.
#include "unread_output.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <thread>

namespace vellumore::e2e {

namespace {

// Runs in the forked child only and does not return: either the program replaces this process or
// the child exits with 127. Settings are applied in order, so for a name that occurs twice the
// later one wins.
[[noreturn]] void execute(const std::vector<std::string>& argv,
                          const std::vector<std::string>& environment)
{
    // putenv keeps the pointer and copies nothing, so the strings must live until execvp; the
    // caller's vector does.
    for (const auto& setting : environment) putenv(const_cast<char*>(setting.c_str()));
    // One entry more than argv, left null, because execvp finds the end of the list by it.
    std::vector<char*> args(argv.size() + 1, nullptr);
    std::transform(argv.begin(), argv.end(), args.begin(),
                   [](const std::string& arg) { return const_cast<char*>(arg.c_str()); });
    execvp(args[0], args.data());
    // _exit skips the exit handlers and stdio buffers the child inherited from the test, which
    // exit would run and flush a second time.
    _exit(127);
}

}  // namespace

// Both ends are opened and sized before the fork, so the child finds a finished terminal. In the
// child, 126 means that its terminal or folder could not be set up.
UnreadTerminal::UnreadTerminal(const std::vector<std::string>& argv, const std::string& workDir,
                               const std::vector<std::string>& environment, int width, int height)
{
    master_ = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0)
        throw std::runtime_error("no pseudo-terminal");
    const std::string name = ptsname(master_);
    terminal_ = open(name.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (terminal_ < 0) throw std::runtime_error("cannot open " + name);
    resize(width, height);
    // With a full input queue a write to the master now fails at once instead of blocking the
    // test; type() relies on this.
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
    // A game at a terminal keeps itself for --resume: in the test's folder.
    std::vector<std::string> settings{"XDG_STATE_HOME=" + workDir + "/state"};
    // The caller's settings come after the default, so an XDG_STATE_HOME among them replaces it.
    settings.insert(settings.end(), environment.begin(), environment.end());
    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error("no fork");
    if (pid_ == 0) {
        // Only a session leader without a controlling terminal can take one, and SIGWINCH from
        // resize() reaches the program through it.
        setsid();
        const int own = open(name.c_str(), O_RDWR);  // the first terminal a leader opens is its own
        if (own < 0 || chdir(workDir.c_str()) != 0) _exit(126);
        ioctl(own, TIOCSCTTY, 0);
        for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) dup2(own, fd);
        // If the test ran with a standard stream closed, own may itself be 0, 1 or 2 and has to
        // stay open.
        if (own > STDERR_FILENO) close(own);
        // An ignored SIGPIPE would survive the exec, so the default is put back.
        signal(SIGPIPE, SIG_DFL);
        execute(argv, settings);
    }
}

// An empty status_ means the child has not been reaped: it is killed and waited for, leaving no
// zombie. Once reaped, its pid may belong to another process and must not be signalled.
UnreadTerminal::~UnreadTerminal()
{
    if (!status_) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    close(terminal_);
    close(master_);
}

void UnreadTerminal::type(std::string_view bytes)
{
    while (!bytes.empty()) {
        const auto written = ::write(master_, bytes.data(), bytes.size());
        // A full queue ends the typing here and the remaining bytes are dropped.
        if (written <= 0) return;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

void UnreadTerminal::resize(int width, int height)
{
    winsize size{};
    size.ws_col = static_cast<unsigned short>(width);
    size.ws_row = static_cast<unsigned short>(height);
    ioctl(terminal_, TIOCSWINSZ, &size);  // and the program gets its SIGWINCH
}

std::optional<termios> UnreadTerminal::modes() const
{
    termios now{};
    if (tcgetattr(terminal_, &now) != 0) return std::nullopt;
    return now;
}

bool UnreadTerminal::waitUntilModesOff(tcflag_t lflagsOff, std::chrono::milliseconds limit) const
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        // The modes are read before the clock, so even a limit of zero looks once; unreadable
        // modes count as not yet off.
        const auto now = modes();
        if (now && (now->c_lflag & lflagsOff) == 0) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(20ms);
    }
}

// A child can be reaped only once, so the result stays in status_ and later calls return it at
// once. A program killed by SIGKILL (9) gives 128 + 9 = 137.
std::optional<int> UnreadTerminal::wait(std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!status_) {
        int raw = 0;
        if (waitpid(pid_, &raw, WNOHANG) == pid_) {
            status_ = WIFSIGNALED(raw) ? 128 + WTERMSIG(raw) : WEXITSTATUS(raw);
            break;
        }
        if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
        std::this_thread::sleep_for(10ms);
    }
    return status_;
}

namespace {

// The first field of the file is the call's number. A process that is not blocked shows a word
// there, which reads as 0, and a file that cannot be opened leaves -1; neither is the number of a
// write or a poll.
long systemCall(pid_t pid)
{
    long call = -1;
    std::ifstream("/proc/" + std::to_string(pid) + "/syscall") >> call;
    return call;
}

bool inPoll(long call)
{
#ifdef SYS_poll
    if (call == SYS_poll) return true;
#endif
    // Some architectures have no poll call, only ppoll, hence the check for SYS_poll above.
    return call == SYS_ppoll;
}

// Whether `holds` is true of the process's system call twice a tenth of a second apart.
bool waitUntilSeenTwice(pid_t pid, const std::function<bool(long)>& holds,
                        const std::function<void()>& more, std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    bool before = false;
    while (std::chrono::steady_clock::now() < deadline) {
        const bool now = holds(systemCall(pid));
        if (now && before) return true;
        // One miss clears the earlier sighting, so only two hits in a row count. The first look
        // can never succeed, and a limit under 100 ms gives false.
        if (!now) more();
        before = now;
        std::this_thread::sleep_for(100ms);
    }
    return false;
}

}  // namespace

// The caller's `more` can type further input whenever no write is seen, so that the program
// produces output until the terminal is full.
bool waitUntilStuckInWrite(pid_t pid, const std::function<void()>& more,
                           std::chrono::milliseconds limit)
{
    return waitUntilSeenTwice(
        pid, [](long call) { return call == SYS_write; }, more, limit);
}

bool waitUntilIdle(pid_t pid, std::chrono::milliseconds limit)
{
    return waitUntilSeenTwice(
        pid, inPoll, [] {}, limit);
}

}  // namespace vellumore::e2e
