// The real binary stopped from outside or by its suspend key (Ctrl+Z) while a job-control
// shell runs it, and brought back with fg: keys come one at a time again, whatever the shell
// set meanwhile, and the game shows itself again.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <thread>

#include "child_process.hpp"
#include "game_texts.hpp"
#include "support/case_name.hpp"
#include "tmux_pane.hpp"
#include "unread_output.hpp"

namespace vellumore::e2e {

namespace {

using testing::caseName;
using testing::PrintTo;  // failing cases are reported by name

struct StopCase {
    const char* name;
    std::vector<std::string> arguments;
    int signal;  // SIGTSTP the game may see; SIGSTOP it cannot
};

// The process has left its stop, and its terminal reads keys one at a time, echoing none:
// the game has taken the terminal back (the shell gives it icanon and echo before fg).
bool backWithKeysOneAtATime(pid_t pid, const std::string& terminal)
{
    const int fd = open(terminal.c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    bool back = false;
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!back && std::chrono::steady_clock::now() < deadline) {
        std::string stat;
        std::getline(std::ifstream("/proc/" + std::to_string(pid) + "/stat"), stat);
        const auto state = stat.rfind(") ");
        termios modes{};
        back = state != std::string::npos && stat.compare(state + 2, 1, "T") != 0 &&
               tcgetattr(fd, &modes) == 0 && (modes.c_lflag & (ICANON | ECHO)) == 0;
        if (!back) std::this_thread::sleep_for(20ms);
    }
    close(fd);
    return back;
}

// A game typed at a job-control shell, so that it is a job of its own there.
class AtAShell : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!TmuxPane::available()) GTEST_SKIP() << "tmux is not installed";
        if (runToEnd({"bash", "-c", "echo bash"}).empty()) GTEST_SKIP() << "bash is not installed";
    }

    // Up to the first room; false if it never came.
    bool startGame(TmuxPane& pane, const std::vector<std::string>& arguments)
    {
        std::string command = "cd '" + dir_.path() + "' && XDG_STATE_HOME=\"$PWD/state\" " +
                              "TERM=tmux-256color LANG=C.UTF-8 " +
                              "LC_ALL=C.UTF-8 sh -c 'echo $$ > game.pid; exec \"$0\" \"$@\"' '" +
                              VELLUMORE_BINARY + "'";
        for (const std::string& argument : arguments) command += " " + argument;
        pane.type(command);
        pane.sendKeys({"Enter"});
        if (!pane.waitForHistory(TITLE)) return false;
        pane.sendKeys({"x"});
        if (!pane.waitForHistory(LOAD_QUESTION)) return false;
        pane.sendKeys({"n"});
        if (!pane.waitForHistory(FIRST_ROOM)) return false;
        pid_ = waitForPidFile(dir_.path() + "/game.pid");
        return pid_ > 0;
    }

    // Stopped, the game has given the shell its modes and the terminal's whole height (the pane
    // is 40 lines): more lines than that scroll through all of it, the prompt on the last.
    static bool shellHasTheTerminal(TmuxPane& pane)
    {
        pane.type(
            "seq 50; stty -a | grep -o -w -e -icanon -e icanon -e -echo -e echo | tr '\\n' ' '");
        pane.sendKeys({"Enter"});
        return pane.waitUntil([](const std::string& screen) {
            const auto rows = splitLines(screen);
            return rows.size() >= 40 && rows[38] == "50" && rows[39].starts_with("icanon echo");
        });
    }

    // The shell's fg, and the game's keys one at a time again.
    bool backAfterFg(TmuxPane& pane)
    {
        pane.type("fg");
        pane.sendKeys({"Enter"});
        return backWithKeysOneAtATime(pid_, pane.format("#{pane_tty}"));
    }

    // quit and y, and the shell's prompt after the game's last words, the terminal's modes the
    // shell's again; each typed line once on the terminal: the terminal echoed none.
    void quitToSaneShell(TmuxPane& pane)
    {
        pane.type("quit");
        pane.sendKeys({"Enter"});
        ASSERT_TRUE(pane.waitForHistory("Are you sure (y/n)?")) << pane.everything();
        pane.sendKeys({"y"});
        ASSERT_TRUE(pane.waitUntil(
            [](const std::string& all) {
                const auto thanks = all.rfind("Ok...thanks for playing!");
                return thanks != std::string::npos &&
                       all.find("\nbash", thanks) != std::string::npos;
            },
            10s, &TmuxPane::everything))
            << pane.everything();
        pane.type(
            "echo \"[exit=$?] [modes: $(stty -a | tr ' ;' '\\n\\n' | "
            "grep -x -e echo -e -echo -e icanon -e -icanon | tr '\\n' ' ')]\"");
        pane.sendKeys({"Enter"});
        ASSERT_TRUE(pane.waitForHistory("[exit=0] [modes: icanon echo ]")) << pane.everything();
        const std::string all = pane.everything();
        const auto lines = splitLines(all);
        EXPECT_LE(std::count_if(lines.begin(), lines.end(),
                                [](const std::string& line) {
                                    return line.find("quit") != std::string::npos;
                                }),
                  1)
            << all;
    }

    TempDir dir_;
    pid_t pid_ = -1;
};

class StoppedFromOutside : public AtAShell, public ::testing::WithParamInterface<StopCase> {};

TEST_P(StoppedFromOutside, TakesItsKeysOneAtATimeAgainAfterFg)
{
    TmuxPane pane("env HISTFILE=/dev/null bash --norc --noprofile -i", 100, 40);
    ASSERT_TRUE(startGame(pane, GetParam().arguments)) << pane.everything();
    kill(pid_, GetParam().signal);
    ASSERT_TRUE(pane.waitForHistory("Stopped")) << pane.everything();
    // A SIGSTOP gives the game no say: the terminal stays as the game had it until fg.
    if (GetParam().signal == SIGTSTP) {
        ASSERT_TRUE(shellHasTheTerminal(pane)) << pane.text();
    }
    ASSERT_TRUE(backAfterFg(pane)) << pane.everything();
    // A line typed after it is echoed once, by the game, and y answers without Enter.
    quitToSaneShell(pane);
}

INSTANTIATE_TEST_SUITE_P(Stops, StoppedFromOutside,
                         ::testing::Values(StopCase{"PlainTerminalStop", {"--plain"}, SIGTSTP},
                                           StopCase{"PlainStop", {"--plain"}, SIGSTOP},
                                           StopCase{"FullScreenTerminalStop", {}, SIGTSTP},
                                           StopCase{"FullScreenStop", {}, SIGSTOP}),
                         caseName<StopCase>);

struct SuspendCase {
    const char* name;
    std::vector<std::string> arguments;
};

class SuspendKey : public AtAShell, public ::testing::WithParamInterface<SuspendCase> {};

// Ctrl+Z with a line half typed: the shell has the terminal, with its own modes, until fg;
// then the game shows itself again, the line as it stood, and the line goes on.
TEST_P(SuspendKey, GivesTheShellTheTerminalUntilFg)
{
    TmuxPane pane("env HISTFILE=/dev/null bash --norc --noprofile -i", 100, 40);
    ASSERT_TRUE(startGame(pane, GetParam().arguments)) << pane.everything();
    pane.type("get fo");
    ASSERT_TRUE(pane.waitForText(">get fo")) << pane.everything();
    pane.sendKeys({"C-z"});
    ASSERT_TRUE(pane.waitForHistory("Stopped")) << pane.everything();
    ASSERT_TRUE(shellHasTheTerminal(pane)) << pane.text();
    ASSERT_TRUE(backAfterFg(pane)) << pane.everything();
    // The whole screen drawn anew, or below the shell's fg the plain line written again.
    const bool plain = !GetParam().arguments.empty();
    ASSERT_TRUE(pane.waitUntil(
        [plain](const std::string& all) {
            const auto from = plain ? all.rfind(" fg\n") : 0;  // the shell's prompt and fg
            return from != std::string::npos && all.find(">get fo", from) != std::string::npos &&
                   (plain || all.find(FIRST_ROOM) != std::string::npos);
        },
        10s, plain ? &TmuxPane::everything : &TmuxPane::text))
        << pane.everything();
    pane.sendKeys({"o", "d", "Enter"});
    ASSERT_TRUE(pane.waitForText(">get food")) << pane.everything();
    ASSERT_TRUE(pane.waitForText("Ok.")) << pane.everything();
    quitToSaneShell(pane);
}

INSTANTIATE_TEST_SUITE_P(Modes, SuspendKey,
                         ::testing::Values(SuspendCase{"FullScreen", {}},
                                           SuspendCase{"Plain", {"--plain"}}),
                         caseName<SuspendCase>);

// Led by a session of its own, with no shell to stop it for, the game is not stopped by a
// SIGTSTP, and goes on with its keys one at a time.
TEST(StopWithoutAShell, LeavesTheKeysOneAtATime)
{
    TempDir dir;
    UnreadTerminal terminal({VELLUMORE_BINARY, "--plain"}, dir.path(), {"TERM=xterm-256color"});
    ASSERT_TRUE(terminal.waitUntilModesOff(ICANON | ECHO));
    kill(terminal.pid(), SIGTSTP);
    std::this_thread::sleep_for(300ms);
    const auto modes = terminal.modes();
    ASSERT_TRUE(modes);
    EXPECT_EQ(modes->c_lflag & (ICANON | ECHO), tcflag_t{0});
}

}  // namespace

}  // namespace vellumore::e2e
