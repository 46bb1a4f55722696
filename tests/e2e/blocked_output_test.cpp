// The real binary writing where nobody reads: a break signal still ends it, and gives back
// what of the terminal it can.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <fcntl.h>
#include <unistd.h>

#include "child_process.hpp"
#include "support/case_name.hpp"
#include "unread_output.hpp"

namespace vellumore::e2e {

namespace {

using testing::caseName;
using testing::PrintTo;  // failing cases are reported by name

// The title's key, the load question's, and turns whose answers fill a small pipe.
std::string someTurns()
{
    std::string keys = "xn";
    for (int turn = 0; turn < 40; ++turn) keys += "help\r";
    return keys;
}

// A FIFO that the test holds open, reads nothing from, and makes as small as a pipe can be.
class UnreadFifo {
public:
    explicit UnreadFifo(const std::string& path)
    {
        if (mkfifo(path.c_str(), 0600) == 0)
            reader_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (reader_ >= 0) fcntl(reader_, F_SETPIPE_SZ, 4096);
    }
    ~UnreadFifo()
    {
        if (reader_ >= 0) close(reader_);
    }
    UnreadFifo(const UnreadFifo&) = delete;
    UnreadFifo& operator=(const UnreadFifo&) = delete;
    bool open() const { return reader_ >= 0; }

private:
    int reader_ = -1;
};

// Long enough for a game that ends, short enough for a test that would hang otherwise: a
// guard, not a measure of speed.
constexpr auto ENDS_WITHIN = 5s;

struct PipeCase {
    const char* name;
    const char* script;  // "$0" is the game, writing into "fifo"
    int signal;
};

class BlockedPipe : public ::testing::TestWithParam<PipeCase> {
protected:
    TempDir dir_;
};

TEST_P(BlockedPipe, EndsTheGameOnABreakSignal)
{
    const UnreadFifo fifo(dir_.path() + "/fifo");
    ASSERT_TRUE(fifo.open());
    ChildProcess game({"sh", "-c", std::string("echo $$ > game.pid; exec ") + GetParam().script,
                       VELLUMORE_BINARY},
                      dir_.path());
    const pid_t pid = waitForPidFile(dir_.path() + "/game.pid");
    ASSERT_GT(pid, 0);
    game.write(someTurns());
    ASSERT_TRUE(waitUntilStuckInWrite(pid));
    kill(pid, GetParam().signal);
    EXPECT_EQ(game.wait(ENDS_WITHIN), 0);
}

constexpr const char* OUTPUT = R"("$0" >fifo)";
constexpr const char* TRANSCRIPT = R"("$0" --transcript fifo >/dev/null)";

INSTANTIATE_TEST_SUITE_P(Outputs, BlockedPipe,
                         ::testing::Values(PipeCase{"OutputTerminate", OUTPUT, SIGTERM},
                                           PipeCase{"OutputInterrupt", OUTPUT, SIGINT},
                                           PipeCase{"OutputHangUp", OUTPUT, SIGHUP},
                                           PipeCase{"TranscriptTerminate", TRANSCRIPT, SIGTERM},
                                           PipeCase{"TranscriptInterrupt", TRANSCRIPT, SIGINT},
                                           PipeCase{"TranscriptHangUp", TRANSCRIPT, SIGHUP}),
                         caseName<PipeCase>);

struct TerminalCase {
    const char* name;
    std::vector<std::string> arguments;
    int signal;
};

class BlockedTerminal : public ::testing::TestWithParam<TerminalCase> {
protected:
    TempDir dir_;
};

// Nothing the game writes can reach the terminal any more, but its modes are given back.
TEST_P(BlockedTerminal, EndsTheGameOnABreakSignalAndGetsItsModesBack)
{
    std::vector<std::string> argv{VELLUMORE_BINARY};
    argv.insert(argv.end(), GetParam().arguments.begin(), GetParam().arguments.end());
    UnreadTerminal terminal(argv, dir_.path(), {"TERM=xterm-256color", "LANG=C.UTF-8"});
    // The keys go in once the game reads them one at a time.
    ASSERT_TRUE(terminal.waitUntilModesOff(ICANON | ECHO));
    // More keys while the game reads them, and changes of size, which in full screen each
    // draw the whole screen anew.
    int width = 80;
    ASSERT_TRUE(waitUntilStuckInWrite(terminal.pid(), [&] {
        terminal.type(someTurns());
        width = width == 80 ? 81 : 80;
        terminal.resize(width, 25);
    }));
    kill(terminal.pid(), GetParam().signal);
    EXPECT_EQ(terminal.wait(ENDS_WITHIN), 0);
    const auto modes = terminal.modes();
    ASSERT_TRUE(modes);
    EXPECT_EQ(modes->c_lflag & (ICANON | ECHO), tcflag_t{ICANON | ECHO});
}

INSTANTIATE_TEST_SUITE_P(Modes, BlockedTerminal,
                         ::testing::Values(TerminalCase{"FullScreenTerminate", {}, SIGTERM},
                                           TerminalCase{"FullScreenInterrupt", {}, SIGINT},
                                           TerminalCase{"FullScreenHangUp", {}, SIGHUP},
                                           TerminalCase{"PlainTerminate", {"--plain"}, SIGTERM},
                                           TerminalCase{"PlainHangUp", {"--plain"}, SIGHUP}),
                         caseName<TerminalCase>);

}  // namespace

}  // namespace vellumore::e2e
