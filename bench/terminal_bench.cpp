// What the real binary costs a terminal: bytes and delay of an echoed key, the delay of a
// lone Escape, the bytes of a whole command, and the processor used while it waits.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// The game on a pseudo-terminal of 80x25, in a directory of its own, at its first prompt.
class GameOnPty {
public:
    explicit GameOnPty(const char* term)
    {
        char pattern[] = "/tmp/vellumore-bench-XXXXXX";
        dir_ = mkdtemp(pattern);
        winsize size{};
        size.ws_row = 25;
        size.ws_col = 80;
        pid_ = forkpty(&fd_, nullptr, nullptr, &size);
        if (pid_ == 0) {
            if (chdir(dir_.c_str()) != 0) _exit(126);
            setenv("TERM", term, 1);
            setenv("LC_ALL", "C.UTF-8", 1);
            execl(VELLUMORE_BINARY, "vellumore", static_cast<char*>(nullptr));
            _exit(127);
        }
        readUntil("@@@ Press any key");
        send("x");
        readUntil("(y/n)?");
        send("n");
        readUntil(">");
        drain();
    }
    ~GameOnPty()
    {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        close(fd_);
        std::filesystem::remove_all(dir_);
    }

    void send(const std::string& keys)
    {
        [[maybe_unused]] auto n = write(fd_, keys.data(), keys.size());
    }

    // Reads until `needle` has come (or a second has passed); returns what came.
    std::string readUntil(const std::string& needle)
    {
        std::string got;
        const auto deadline = Clock::now() + 1s;
        while (got.find(needle) == std::string::npos && Clock::now() < deadline)
            got += readFor(10ms);
        return got;
    }

    std::string readAnything() { return readFor(1s); }

    // Reads until the terminal has been quiet for a while: the rest of one update.
    std::string drain()
    {
        std::string got;
        for (std::string more = readFor(30ms); !more.empty(); more = readFor(30ms)) got += more;
        return got;
    }

    Clock::time_point lastByteAt() const { return lastByteAt_; }

    // The processor time the game has used so far, in nanoseconds.
    long long cpuNanoseconds() const
    {
        long long onCpu = 0;
        std::ifstream("/proc/" + std::to_string(pid_) + "/schedstat") >> onCpu;
        return onCpu;
    }

private:
    std::string readFor(std::chrono::milliseconds limit)
    {
        pollfd watched{fd_, POLLIN, 0};
        if (poll(&watched, 1, static_cast<int>(limit.count())) <= 0) return {};
        char buffer[8192];
        const auto got = read(fd_, buffer, sizeof buffer);
        if (got <= 0) return {};
        lastByteAt_ = Clock::now();
        return std::string(buffer, static_cast<std::size_t>(got));
    }

    std::string dir_;
    Clock::time_point lastByteAt_;
    pid_t pid_ = -1;
    int fd_ = -1;
};

// One typed letter: how long until its echo comes back, and how many bytes it costs.
void echoedKey(benchmark::State& state, const char* term)
{
    GameOnPty game(term);
    double bytes = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        game.send("a");
        std::string echo = game.readUntil("a");
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        echo += game.drain();
        bytes += static_cast<double>(echo.size());
        game.send("\x7f");  // and take it back, so that the line never fills
        game.drain();
    }
    state.counters["bytes_per_key"] = benchmark::Counter(bytes, benchmark::Counter::kAvgIterations);
}
BENCHMARK_CAPTURE(echoedKey, xterm_256color, "xterm-256color")->UseManualTime()->Iterations(100);
BENCHMARK_CAPTURE(echoedKey, xterm_8_colours, "xterm")->UseManualTime()->Iterations(100);

// A lone Escape erases the line: how long until the terminal shows it.
void loneEscape(benchmark::State& state)
{
    GameOnPty game("xterm-256color");
    for (auto _ : state) {
        game.send("ab");
        game.readUntil("b");
        game.drain();
        const auto start = Clock::now();
        game.send("\x1b");
        game.readAnything();  // the erasing of the line
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        game.drain();
    }
}
BENCHMARK(loneEscape)->UseManualTime()->Iterations(20);

// A whole command with its answer: walking between the tavern and the square, each room
// written out below the last one and the screen scrolled. The time runs until the last byte.
void walkCommand(benchmark::State& state)
{
    GameOnPty game("xterm-256color");
    double bytes = 0;
    bool south = true;
    for (auto _ : state) {
        const auto start = Clock::now();
        game.send(south ? "s\r" : "n\r");
        south = !south;
        const std::string answer = game.drain();
        state.SetIterationTime(std::chrono::duration<double>(game.lastByteAt() - start).count());
        bytes += static_cast<double>(answer.size());
    }
    state.counters["bytes_per_command"] =
        benchmark::Counter(bytes, benchmark::Counter::kAvgIterations);
}
BENCHMARK(walkCommand)->UseManualTime()->Iterations(20);

// The processor used while the game waits for a key at the prompt.
void idleAtPrompt(benchmark::State& state)
{
    GameOnPty game("xterm-256color");
    for (auto _ : state) {
        const long long before = game.cpuNanoseconds();
        std::this_thread::sleep_for(2s);
        const long long used = game.cpuNanoseconds() - before;
        state.counters["cpu_percent"] = static_cast<double>(used) / 2e9 * 100.0;
    }
}
BENCHMARK(idleAtPrompt)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
