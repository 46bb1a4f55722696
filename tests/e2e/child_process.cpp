// Child processes on pipes and temporary directories for the end-to-end tests.
#include "child_process.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <thread>

namespace vellumore::e2e {

namespace {

using Clock = std::chrono::steady_clock;

// Starts a program on two pipes, feeds it, collects its output and reaps it, with the temporary
// directories and pid files that the tests need around it. Reads and waits work towards a fixed
// deadline on the steady clock, so several short steps share one limit; the time left is clamped
// at 0 because poll takes a negative timeout as endless. Waiting does not drain the output, so a
// talkative child must be read first or it can block on a full pipe. An empty status_ means that
// the child has not been reaped yet, and the destructor relies on that.
int millisecondsLeft(Clock::time_point deadline)
{
    using std::chrono::milliseconds;
    const auto left = std::chrono::duration_cast<milliseconds>(deadline - Clock::now());
    return left.count() < 0 ? 0 : static_cast<int>(left.count());
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const std::string& workDir,
                           const std::vector<std::string>& environment)
{
    int toChild[2];
    int fromChild[2];
    // Close-on-exec keeps the child from holding its own copy of the input's write end, which
    // would stop it from ever seeing the end of its input. The copies dup2 makes below lack the
    // flag and survive the exec.
    if (pipe2(toChild, O_CLOEXEC) != 0 || pipe2(fromChild, O_CLOEXEC) != 0)
        throw std::runtime_error("no pipe");
    std::vector<char*> args;
    // The pointers lead into the caller's strings, which outlive the exec; execvp needs the null
    // pointer at the end.
    for (const auto& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);

    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error("no fork");
    if (pid_ == 0) {
        dup2(toChild[0], STDIN_FILENO);
        dup2(fromChild[1], STDOUT_FILENO);
        dup2(fromChild[1], STDERR_FILENO);
        // An ignored signal stays ignored across exec, and write() makes this process ignore
        // SIGPIPE, so the child gets the default back.
        signal(SIGPIPE, SIG_DFL);
        // _exit leaves the stdio buffers copied from the parent unflushed. A test sees 126 for a
        // failed chdir and 127 for a failed exec.
        if (chdir(workDir.c_str()) != 0) _exit(126);
        for (const auto& setting : environment) {
            if (setting.find('=') == std::string::npos)
                unsetenv(setting.c_str());
            else
                putenv(const_cast<char*>(setting.c_str()));
        }
        execvp(args[0], args.data());
        _exit(127);
    }
    close(toChild[0]);
    // If the parent kept this write end, reading would never come to an end of file.
    close(fromChild[1]);
    input_ = toChild[1];
    outputFd_ = fromChild[0];
}

ChildProcess::~ChildProcess()
{
    closeInput();
    // A reaped child's pid may already belong to another process, so it must not be signalled.
    if (!status_) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    closeOutput();
}

void ChildProcess::write(std::string_view bytes)
{
    // A child that ended before it read all of its input is for the test to see in its exit
    // status, not a signal that ends the test program: the write then fails with EPIPE.
    static const bool pipeSignalIgnored = signal(SIGPIPE, SIG_IGN) != SIG_ERR;
    (void)pipeSignalIgnored;
    while (!bytes.empty() && input_ >= 0) {
        const auto written = ::write(input_, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        // Gives up quietly on an error; a short write goes round again with the rest.
        if (written <= 0) return;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

void ChildProcess::closeInput()
{
    if (input_ >= 0) close(input_);
    input_ = -1;
}

void ChildProcess::closeOutput()
{
    if (outputFd_ >= 0) close(outputFd_);
    outputFd_ = -1;
}

// True means try again, even when a signal interrupted the poll and nothing was added; false means
// time up, end of output or an error.
bool ChildProcess::readSome(Clock::time_point deadline)
{
    if (outputFd_ < 0) return false;
    pollfd watched{outputFd_, POLLIN, 0};
    const int ready = poll(&watched, 1, millisecondsLeft(deadline));
    if (ready < 0 && errno == EINTR) return true;
    if (ready <= 0) return false;
    char buffer[4096];
    const auto got = read(outputFd_, buffer, sizeof buffer);
    if (got <= 0) {
        closeOutput();
        return false;
    }
    output_.append(buffer, static_cast<std::size_t>(got));
    return true;
}

bool ChildProcess::readUntil(std::string_view needle, std::chrono::milliseconds limit)
{
    const auto deadline = Clock::now() + limit;
    // Searches all the output so far, so a needle split over two reads is found, and one read
    // earlier matches at once.
    while (output_.find(needle) == std::string::npos) {
        if (!readSome(deadline)) return output_.find(needle) != std::string::npos;
    }
    return true;
}

void ChildProcess::readToEnd(std::chrono::milliseconds limit)
{
    const auto deadline = Clock::now() + limit;
    while (readSome(deadline)) {
    }
}

std::optional<int> ChildProcess::wait(std::chrono::milliseconds limit)
{
    const auto deadline = Clock::now() + limit;
    while (!status_) {
        int raw = 0;
        const pid_t done = waitpid(pid_, &raw, WNOHANG);
        if (done == pid_) {
            // A child ended by SIGTERM, 15, gives 143.
            status_ = WIFSIGNALED(raw) ? 128 + WTERMSIG(raw) : WEXITSTATUS(raw);
            break;
        }
        if (Clock::now() >= deadline) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
            // Marks the child as reaped, so a later wait returns -1 at once and the destructor
            // leaves the pid alone.
            status_ = -1;
            return std::nullopt;
        }
        std::this_thread::sleep_for(10ms);
    }
    return status_;
}

std::string runToEnd(const std::vector<std::string>& argv, const std::string& workDir,
                     const std::vector<std::string>& environment)
{
    ChildProcess child(argv, workDir, environment);
    child.closeInput();
    child.readToEnd();
    // A timeout gives an empty optional, which is not equal to 0 and so counts as failure.
    return child.wait() == 0 ? child.output() : std::string{};
}

pid_t waitForPidFile(const std::string& path)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        pid_t pid = 0;
        std::ifstream(path) >> pid;
        // A missing or still empty file leaves 0, so the loop tries again.
        if (pid > 0) return pid;
        std::this_thread::sleep_for(20ms);
    }
    return 0;
}

TempDir::TempDir()
{
    const auto base = std::filesystem::temp_directory_path() / "vellumore-e2e-XXXXXX";
    std::string pattern = base.string();
    // mkdtemp writes the chosen name over the X's in place, hence the writable copy.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary directory");
    path_ = pattern;
}

TempDir::~TempDir()
{
    // With an error code remove_all reports failure without throwing, which would end the program
    // from a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace vellumore::e2e
