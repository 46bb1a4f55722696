// The real binary in a real terminal (tmux): colours, keys, sizes and every way out.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>

#include "child_process.hpp"
#include "game_script.hpp"
#include "game_texts.hpp"
#include "support/case_name.hpp"
#include "tmux_pane.hpp"

namespace vellumore::e2e {

namespace {

using testing::caseName;
using testing::PrintTo;  // failing cases are reported by name

constexpr int LIGHT_GREEN = 10;
constexpr int GREEN = 2;
constexpr int LIGHT_GREY = 7;
constexpr int BLACK = 0;
constexpr std::size_t SCREEN_WIDTH = 80;

// The game runs in a shell of its own pane; after it, the shell reports the exit status and
// the terminal's modes, as a player's next command would find them.
class GameInTerminal : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!TmuxPane::available()) GTEST_SKIP() << "tmux is not installed";
    }

    // `setting` is a shell command (without single quotes) for the game's own shell alone,
    // run just before the game: a limit, an exported variable.
    void start(const std::string& term = "tmux-256color", int width = 80, int height = 25,
               const std::string& setting = ":")
    {
        pane_ =
            std::make_unique<TmuxPane>(gameScript(dir_.path(), term, {}, setting), width, height);
    }

    void startAtPrompt()
    {
        start();
        ASSERT_TRUE(pane_->waitForText(TITLE)) << pane_->text();
        pane_->sendKeys({"x"});
        ASSERT_TRUE(pane_->waitForText(LOAD_QUESTION)) << pane_->text();
        pane_->sendKeys({"n"});
        ASSERT_TRUE(pane_->waitForText(FIRST_ROOM)) << pane_->text();
    }

    pid_t gamePid() const { return waitForPidFile(dir_.path() + "/game.pid"); }

    TempDir dir_;
    std::unique_ptr<TmuxPane> pane_;
};

// The last line on the screen that begins with the prompt.
std::string lastPromptLine(const std::string& screen)
{
    std::string found;
    for (const auto& line : splitLines(screen))
        if (!line.empty() && line[0] == '>') found = line.substr(0, line.find_last_not_of(' ') + 1);
    return found;
}

// --- Colours ---------------------------------------------------------------------------

class TitleColours : public GameInTerminal, public ::testing::WithParamInterface<const char*> {};

TEST_P(TitleColours, AreLightGreenOnGreenAcrossTheWholeScreen)
{
    start(GetParam());
    ASSERT_TRUE(pane_->waitForText(TITLE)) << pane_->text();
    // Every cell the terminal shows stands on the game's green, not on the terminal's own
    // background: the text, the blanks between words and the empty lines. (Polled, as the
    // terminal may still be drawing.)
    const auto allOnGreen = [](const std::string& capture) {
        for (const auto& line : parseSgrScreen(capture))
            for (const auto& cell : line)
                if (cell.bg != GREEN) return false;
        return true;
    };
    EXPECT_TRUE(pane_->waitUntil(allOnGreen, 10s, &TmuxPane::withColours)) << pane_->withColours();
    const auto lines = parseSgrScreen(pane_->withColours());
    ASSERT_FALSE(lines.empty());
    ASSERT_FALSE(lines[0].empty());
    EXPECT_EQ(lines[0][0].glyph, "@");
    EXPECT_EQ(lines[0][0].brightFg(), LIGHT_GREEN);
}

// Terminals of 256, 16 and 8 colours: with 8, the light green is green in bold.
INSTANTIATE_TEST_SUITE_P(Terminals, TitleColours,
                         ::testing::Values("tmux-256color", "xterm-256color", "screen", "xterm"));

// --- Keys ------------------------------------------------------------------------------

TEST_F(GameInTerminal, AKeyAtTheTitleLeadsToTheLoadQuestion)
{
    start();
    ASSERT_TRUE(pane_->waitForText(TITLE)) << pane_->text();
    EXPECT_EQ(pane_->text().find(LOAD_QUESTION), std::string::npos);
    pane_->sendKeys({"Space"});
    EXPECT_TRUE(pane_->waitForText(LOAD_QUESTION)) << pane_->text();
}

struct EditingCase {
    const char* name;
    std::vector<std::string> keys;  // tmux key names; other words are typed as they stand
    const char* line;               // the prompt line that results
};

class LineEditing : public GameInTerminal, public ::testing::WithParamInterface<EditingCase> {};

TEST_P(LineEditing, KeysOfTheRealKeyboardEditTheLine)
{
    startAtPrompt();
    pane_->sendKeys(GetParam().keys);
    const std::string expected = GetParam().line;
    EXPECT_TRUE(pane_->waitUntil([&](const std::string& screen) {
        return lastPromptLine(screen) == expected;
    })) << pane_->text();
}

INSTANTIATE_TEST_SUITE_P(
    Keys, LineEditing,
    ::testing::Values(EditingCase{"Typed", {"go south"}, ">go south"},
                      EditingCase{"Backspace", {"abc", "BSpace"}, ">ab"},
                      EditingCase{"CtrlH", {"abc", "C-h"}, ">ab"},
                      EditingCase{"LeftArrow", {"abc", "Left", "Left", "d"}, ">ad"},
                      EditingCase{"LoneEscape", {"abc", "Escape", "d"}, ">d"},
                      EditingCase{"UpArrowRecalls", {"look", "Enter", "Up"}, ">look"},
                      EditingCase{"CtrlJIsEnter", {"look", "C-j", "Up"}, ">look"},
                      EditingCase{"KeysWithoutACharacterTypeNothing",
                                  {"a", "F1", "F5", "F12", "Home", "End", "IC", "DC", "PPage",
                                   "NPage", "Right", "Down", "b"},
                                  ">ab"},
                      EditingCase{"AccentedLetter", {"caf\xc3\xa9"}, ">caf\xc3\xa9"},
                      EditingCase{
                          "TabCompletesWords", {"exa", "Tab", "f", "Tab", "x"}, ">examine food x"},
                      EditingCase{"TabIsNoCharacter", {"a", "Tab", "b"}, ">ab"},
                      EditingCase{"ControlKeysTypeNothing", {"a", "C-g", "C-a", "b"}, ">ab"}),
    caseName<EditingCase>);

// The cursor keys, Home and End as terminals send them: `ESC [ A` (cursor mode off) and
// `ESC O A` (on), whichever the terminal's description names.
struct CursorKeyCase {
    const char* name;
    std::vector<std::string> before;  // tmux key names
    std::string sequence;             // the key's bytes after the Escape, e.g. "[A"
    const char* after;                // typed after it
    const char* line;
};

class CursorKeyForms : public GameInTerminal,
                       public ::testing::WithParamInterface<CursorKeyCase> {};

TEST_P(CursorKeyForms, AreKeysAndNoEscapeAndText)
{
    startAtPrompt();
    pane_->sendKeys(GetParam().before);
    std::vector<std::string> hex{"-H", "1b"};
    for (const char byte : GetParam().sequence) {
        char digits[3];
        std::snprintf(digits, sizeof digits, "%02x", static_cast<unsigned>(byte));
        hex.emplace_back(digits);
    }
    pane_->sendKeys(hex);
    if (*GetParam().after != '\0') pane_->type(GetParam().after);
    const std::string expected = GetParam().line;
    EXPECT_TRUE(pane_->waitUntil([&](const std::string& screen) {
        return lastPromptLine(screen) == expected;
    })) << pane_->text();
}

INSTANTIATE_TEST_SUITE_P(
    Forms, CursorKeyForms,
    ::testing::Values(CursorKeyCase{"UpCsi", {"look", "Enter"}, "[A", "", ">look"},
                      CursorKeyCase{"UpSs3", {"look", "Enter"}, "OA", "", ">look"},
                      CursorKeyCase{"LeftCsi", {"abc"}, "[D", "d", ">abd"},
                      CursorKeyCase{"LeftSs3", {"abc"}, "OD", "d", ">abd"},
                      CursorKeyCase{"DownCsi", {"a"}, "[B", "b", ">ab"},
                      CursorKeyCase{"RightCsi", {"a"}, "[C", "b", ">ab"},
                      CursorKeyCase{"HomeCsi", {"a"}, "[H", "b", ">ab"},
                      CursorKeyCase{"HomeSs3", {"a"}, "OH", "b", ">ab"},
                      CursorKeyCase{"EndCsi", {"a"}, "[F", "b", ">ab"},
                      CursorKeyCase{"EndSs3", {"a"}, "OF", "b", ">ab"}),
    caseName<CursorKeyCase>);

// Bytes that are no UTF-8 in a burst of keys: they are dropped, and the keys after them
// are typed as they came.
struct BrokenBytesCase {
    const char* name;
    std::vector<std::string> bytes;  // in hexadecimal, between "ab" and "cde"
};

class BrokenBytes : public GameInTerminal, public ::testing::WithParamInterface<BrokenBytesCase> {};

TEST_P(BrokenBytes, LoseOnlyThemselves)
{
    startAtPrompt();
    std::vector<std::string> keys{"-H", "61", "62"};
    keys.insert(keys.end(), GetParam().bytes.begin(), GetParam().bytes.end());
    keys.insert(keys.end(), {"63", "64", "65"});
    pane_->sendKeys(keys);
    EXPECT_TRUE(pane_->waitUntil([](const std::string& screen) {
        return lastPromptLine(screen) == ">abcde";
    })) << pane_->text();
}

INSTANTIATE_TEST_SUITE_P(Bytes, BrokenBytes,
                         ::testing::Values(BrokenBytesCase{"ByteFF", {"ff"}},
                                           BrokenBytesCase{"Csi8Bit", {"9b"}},
                                           BrokenBytesCase{"OverlongSlash", {"c0", "af"}},
                                           BrokenBytesCase{"CutShort", {"e4", "b8"}},
                                           BrokenBytesCase{"LoneContinuation", {"80"}}),
                         caseName<BrokenBytesCase>);

TEST_F(GameInTerminal, TheCursorStandsWhereTheNextLetterGoes)
{
    startAtPrompt();
    pane_->sendKeys({"abc", "BSpace"});
    ASSERT_TRUE(pane_->waitForText(">ab\n")) << pane_->text();
    const auto lines = splitLines(pane_->text());
    const auto prompt = std::find_if(lines.begin(), lines.end(),
                                     [](const auto& line) { return line.starts_with(">ab"); });
    const auto promptLine = std::to_string(prompt - lines.begin() + 1);
    // On the erased cell, not after it where the blank was drawn.
    EXPECT_TRUE(pane_->waitUntil([&](const std::string&) {
        return pane_->cursor() == "4," + promptLine;
    })) << pane_->cursor();
    // The bottom line filled to its end leaves the cursor below it: shown at the end of
    // that line, not on the prompt at its start.
    pane_->sendKeys({"Escape", "help", "Enter", "help", "Enter", "help", "Enter"});
    ASSERT_TRUE(pane_->waitUntil([](const std::string& screen) {
        const auto shown = splitLines(screen);
        return shown.size() == 25 && shown.back() == ">";
    })) << pane_->text();
    const std::string filling(SCREEN_WIDTH - 1, 'x');
    pane_->sendKeys({filling});
    EXPECT_TRUE(pane_->waitForText(">" + filling)) << pane_->text();
    EXPECT_TRUE(pane_->waitUntil([&](const std::string&) { return pane_->cursor() == "80,25"; }))
        << pane_->cursor() << "\n"
        << pane_->text();
}

// --- Size ------------------------------------------------------------------------------

TEST_F(GameInTerminal, TooSmallATerminalIsAskedToGrowAndThenShowsTheGame)
{
    start("tmux-256color", 70, 20);
    EXPECT_TRUE(pane_->waitForText("Please make the terminal at least 80x25 (now 70x20)."))
        << pane_->text();
    pane_->resize(80, 25);
    EXPECT_TRUE(pane_->waitForText(TITLE)) << pane_->text();
    pane_->resize(100, 30);
    pane_->sendKeys({"x"});
    EXPECT_TRUE(pane_->waitForText(LOAD_QUESTION)) << pane_->text();
}

TEST_F(GameInTerminal, TheSizeIsTheTerminalsOwnAndNotTheEnvironments)
{
    start("tmux-256color", 80, 25, "export LINES=40 COLUMNS=10");
    EXPECT_TRUE(pane_->waitForText(TITLE)) << pane_->text();
    // and a change of size is still followed
    pane_->resize(60, 20);
    EXPECT_TRUE(pane_->waitForText("Please make the terminal at least 80x25 (now 60x20)."))
        << pane_->text();
    pane_->resize(80, 25);
    EXPECT_TRUE(pane_->waitForText(TITLE)) << pane_->text();
}

class UnusableTerminal : public GameInTerminal,
                         public ::testing::WithParamInterface<const char*> {};

TEST_P(UnusableTerminal, IsRefusedWithAMessageAndLeftAsItWas)
{
    start(GetParam());
    ASSERT_TRUE(pane_->waitForHistory("[modes:")) << pane_->everything();
    const std::string all = pane_->everything();
    EXPECT_NE(all.find("vellumore: the terminal type '" + std::string(GetParam()) + "'"),
              std::string::npos)
        << all;
    EXPECT_NE(all.find("there with --plain"), std::string::npos)
        << "names the way that works" << all;
    EXPECT_NE(all.find("[exit=2]"), std::string::npos) << all;
    EXPECT_NE(all.find("[modes: icanon echo ]"), std::string::npos) << all;
}

// Unknown to terminfo, and known but unable to place the cursor.
INSTANTIATE_TEST_SUITE_P(Types, UnusableTerminal, ::testing::Values("no-such-terminal", "dumb"));

// With no descriptor free, the terminal's description cannot be read: that is said, and
// not that the terminal type is wrong.
TEST_F(GameInTerminal, NoFreeDescriptorIsReportedAsSuch)
{
#ifdef VELLUMORE_SANITIZED
    // Their runtime tests memory through a pipe of its own, and with no descriptor left it
    // reports a fault in the game's first line.
    GTEST_SKIP() << "the sanitizers need file descriptors of their own";
#endif
    start("tmux-256color", 80, 25, "ulimit -n 5");
    ASSERT_TRUE(pane_->waitForHistory("[modes:")) << pane_->everything();
    const std::string all = pane_->everything();
    EXPECT_NE(all.find("vellumore: the full screen cannot start: no file descriptor is free"),
              std::string::npos)
        << all;
    EXPECT_EQ(all.find("terminal type"), std::string::npos) << all;
    EXPECT_NE(all.find("[exit=2]"), std::string::npos) << all;
    EXPECT_NE(all.find("[modes: icanon echo ]"), std::string::npos) << all;
}

// --- Ways out --------------------------------------------------------------------------

struct WayOut {
    const char* name;
    std::function<void(TmuxPane&, pid_t)> take;
};

class LeavingTheGame : public GameInTerminal, public ::testing::WithParamInterface<WayOut> {};

TEST_P(LeavingTheGame, LeavesTheLastScreenAndASaneTerminal)
{
    startAtPrompt();
    pane_->sendKeys({"look", "Enter"});
    ASSERT_TRUE(pane_->waitUntil([](const std::string& screen) {
        return lastPromptLine(screen) == ">" && screen.find(">look") != std::string::npos;
    })) << pane_->text();
    GetParam().take(*pane_, gamePid());

    ASSERT_TRUE(pane_->waitForHistory("[modes:")) << pane_->everything();
    const std::string all = pane_->everything();
    EXPECT_NE(all.find("[exit=0]"), std::string::npos) << all;
    // The game's last screen is still there to read, above what the shell wrote.
    const auto room = all.rfind(FIRST_ROOM);
    ASSERT_NE(room, std::string::npos) << all;
    EXPECT_LT(room, all.find("[exit=")) << all;
    // The shell goes on right below the game's last line.
    const auto lines = splitLines(all);
    const auto exitLine = std::find_if(lines.begin(), lines.end(),
                                       [](const auto& line) { return line.starts_with("[exit="); });
    ASSERT_NE(exitLine, lines.begin());
    EXPECT_NE(std::prev(exitLine)->find_first_not_of(' '), std::string::npos) << all;
    // Echo and line editing are back on.
    EXPECT_NE(all.find("[modes: icanon echo ]"), std::string::npos) << all;
    // And the shell writes in the terminal's own colours again.
    bool seen = false;
    for (const auto& cells : parseSgrScreen(pane_->withColours())) {
        std::string line;
        for (const auto& cell : cells) line += cell.glyph;
        if (!line.starts_with("[exit=")) continue;
        seen = true;
        EXPECT_EQ(cells[0].fg, -1) << line;
        EXPECT_EQ(cells[0].bg, -1) << line;
    }
    EXPECT_TRUE(seen) << pane_->text();
}

TEST_F(GameInTerminal, AFatalErrorLeavesItsReportInGreyOnBlackAndStatusOne)
{
    start();
    ASSERT_TRUE(pane_->waitForText(TITLE)) << pane_->text();
    pane_->sendKeys({"x"});
    ASSERT_TRUE(pane_->waitForText(LOAD_QUESTION)) << pane_->text();
    pane_->sendKeys({"y"});  // and there is no saved game in this fresh directory

    ASSERT_TRUE(pane_->waitForHistory("[modes:")) << pane_->everything();
    const std::string all = pane_->everything();
    EXPECT_NE(all.find("Loading...\nError 53 at pgm-ctr:"), std::string::npos) << all;
    EXPECT_NE(all.find("[exit=1]"), std::string::npos) << all;
    EXPECT_NE(all.find("[modes: icanon echo ]"), std::string::npos) << all;
    bool seen = false;
    for (const auto& cells : parseSgrScreen(pane_->withColours())) {
        if (cells.empty() || cells[0].glyph != "E") continue;
        seen = true;
        EXPECT_EQ(cells[0].brightFg(), LIGHT_GREY);
        EXPECT_EQ(cells[0].bg, BLACK);
    }
    EXPECT_TRUE(seen) << pane_->text();
}

void sendSignal(pid_t pid, int signal)
{
    ASSERT_GT(pid, 0);
    kill(pid, signal);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, LeavingTheGame,
    ::testing::Values(WayOut{"Quit",
                             [](TmuxPane& pane, pid_t) {
                                 pane.sendKeys({"quit", "Enter", "y"});
                             }},
                      WayOut{"CtrlC", [](TmuxPane& pane, pid_t) { pane.sendKeys({"C-c"}); }},
                      WayOut{"Interrupt", [](TmuxPane&, pid_t pid) { sendSignal(pid, SIGINT); }},
                      WayOut{"Terminate", [](TmuxPane&, pid_t pid) { sendSignal(pid, SIGTERM); }},
                      WayOut{"HangUp", [](TmuxPane&, pid_t pid) { sendSignal(pid, SIGHUP); }},
                      WayOut{"QuitSignal", [](TmuxPane&, pid_t pid) { sendSignal(pid, SIGQUIT); }},
                      WayOut{"User1", [](TmuxPane&, pid_t pid) { sendSignal(pid, SIGUSR1); }},
                      WayOut{"User2", [](TmuxPane&, pid_t pid) { sendSignal(pid, SIGUSR2); }},
                      WayOut{"Alarm", [](TmuxPane&, pid_t pid) { sendSignal(pid, SIGALRM); }},
                      WayOut{"BrokenPipe", [](TmuxPane&, pid_t pid) { sendSignal(pid, SIGPIPE); }}),
    caseName<WayOut>);

struct CrashCase {
    const char* name;
    int signal;
};

class Crashing : public GameInTerminal, public ::testing::WithParamInterface<CrashCase> {};

// The game dies of the signal, as it would without a handler (the status tells, and a core
// would be dumped), but the terminal is given back first: its modes, the normal screen, no
// keypad mode.
TEST_P(Crashing, DiesOfTheSignalAndGivesTheTerminalBack)
{
    startAtPrompt();
    sendSignal(gamePid(), GetParam().signal);
    ASSERT_TRUE(pane_->waitForHistory("[modes:")) << pane_->everything();
    const std::string all = pane_->everything();
#if !defined(__SANITIZE_ADDRESS__)
    // (Under AddressSanitizer the earlier action of some of these is its own report, and
    // the status is the one it exits with.)
    EXPECT_NE(all.find("[exit=" + std::to_string(128 + GetParam().signal) + "]"), std::string::npos)
        << all;
#endif
    EXPECT_NE(all.find("[modes: icanon echo ]"), std::string::npos) << all;
    EXPECT_EQ(pane_->format("#{alternate_on} #{keypad_flag} #{keypad_cursor_flag}"), "0 0 0");
}

// ncurses scrolls the game's 25 lines alone; a crash gives the shell the whole height back.
TEST_F(GameInTerminal, ACrashInATallTerminalLeavesItsWholeHeightToScroll)
{
    const std::string shellAfter = "; seq 1 59; printf 60; sleep 60";
    pane_ =
        std::make_unique<TmuxPane>(gameScript(dir_.path(), "tmux-256color") + shellAfter, 80, 32);
    ASSERT_TRUE(pane_->waitForText(TITLE)) << pane_->text();
    sendSignal(gamePid(), SIGSEGV);
    ASSERT_TRUE(pane_->waitUntil([](const std::string& shown) {
        return shown.find("\n60") != std::string::npos;
    })) << pane_->text();
    const auto lines = splitLines(pane_->text());
    ASSERT_EQ(lines.size(), 32U) << pane_->text();
    EXPECT_EQ(lines.back(), "60") << pane_->text();
}

INSTANTIATE_TEST_SUITE_P(Signals, Crashing,
                         ::testing::Values(CrashCase{"Segv", SIGSEGV}, CrashCase{"Bus", SIGBUS},
                                           CrashCase{"Fpe", SIGFPE}, CrashCase{"Ill", SIGILL},
                                           CrashCase{"Abort", SIGABRT}),
                         caseName<CrashCase>);
// --- Playing ---------------------------------------------------------------------------

TEST_F(GameInTerminal, AWalkThroughAFewRoomsEndsWithTheQuitQuestion)
{
    startAtPrompt();
    for (const char* step : {"s", "go east", "w", "west"}) {
        pane_->type(step);
        pane_->sendKeys({"Enter"});
    }
    ASSERT_TRUE(pane_->waitForText("Inside the Village Church")) << pane_->text();
    EXPECT_NE(pane_->text().find("In the Village Shop"), std::string::npos) << pane_->text();
    pane_->type("quit");
    pane_->sendKeys({"Enter"});
    ASSERT_TRUE(pane_->waitForText("Are you sure (y/n)?")) << pane_->text();
    pane_->sendKeys({"y"});
    ASSERT_TRUE(pane_->waitForHistory("[modes:")) << pane_->everything();
    const std::string all = pane_->everything();
    EXPECT_NE(all.find("Are you sure (y/n)? y"), std::string::npos) << all;
    EXPECT_NE(all.find("Ok...thanks for playing!"), std::string::npos) << all;
    EXPECT_NE(all.find("[exit=0]"), std::string::npos) << all;
}

struct ScrollCase {
    const char* name;
    const char* term;
    int height;
};

class Scrolling : public GameInTerminal, public ::testing::WithParamInterface<ScrollCase> {};

// The text scrolls up as the game writes: every line moves, the typed ones too, and after
// the game the shell scrolls the terminal's whole height again.
TEST_P(Scrolling, MovesEveryLineAndLeavesTheShellTheWholeTerminal)
{
    const std::string shellAfter = "; seq 1 59; printf 60; sleep 60";
    pane_ = std::make_unique<TmuxPane>(gameScript(dir_.path(), GetParam().term) + shellAfter, 80,
                                       GetParam().height);
    ASSERT_TRUE(pane_->waitForText(TITLE)) << pane_->text();
    pane_->sendKeys({"x"});
    ASSERT_TRUE(pane_->waitForText(LOAD_QUESTION)) << pane_->text();
    pane_->sendKeys({"n"});
    ASSERT_TRUE(pane_->waitForText(FIRST_ROOM)) << pane_->text();
    for (const char* step : {"s", "e", "list"}) {
        pane_->type(step);
        pane_->sendKeys({"Enter"});
    }
    ASSERT_TRUE(pane_->waitForText("Your gold:  1000")) << pane_->text();
    const std::string screen = pane_->text();
    for (const char* typed : {">s\nBy a large Fountain\n", ">e\nIn the Village Shop\n",
                              "clerk.\n>list\nThe clerk says"})
        EXPECT_NE(screen.find(typed), std::string::npos) << typed << "\n" << screen;

    pane_->type("quit");
    pane_->sendKeys({"Enter", "y"});
    ASSERT_TRUE(pane_->waitUntil([](const std::string& shown) {
        return shown.find("\n60") != std::string::npos;
    })) << pane_->text();
    const auto lines = splitLines(pane_->text());
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(GetParam().height)) << pane_->text();
    EXPECT_EQ(lines.back(), "60") << pane_->text();
}

INSTANTIATE_TEST_SUITE_P(Terminals, Scrolling,
                         ::testing::Values(ScrollCase{"Tmux", "tmux-256color", 25},
                                           ScrollCase{"Xterm", "xterm", 25},
                                           ScrollCase{"TallScreen", "screen", 32}),
                         caseName<ScrollCase>);

TEST_F(GameInTerminal, AResizeDuringPlayKeepsTheGameGoing)
{
    startAtPrompt();
    pane_->resize(60, 20);
    ASSERT_TRUE(pane_->waitForText("Please make the terminal at least 80x25 (now 60x20)."))
        << pane_->text();
    pane_->resize(80, 25);
    ASSERT_TRUE(pane_->waitForText(FIRST_ROOM)) << pane_->text();
    pane_->type("inventory");
    pane_->sendKeys({"Enter"});
    EXPECT_TRUE(pane_->waitForText("Alas, you are empty-handed.")) << pane_->text();
}

// While the terminal is too small the game is held: a line typed blind waits, and runs
// only once the player can see it.
TEST_F(GameInTerminal, KeysTypedWhileTooSmallWaitUntilTheGameCanBeSeen)
{
    startAtPrompt();
    pane_->resize(60, 20);
    ASSERT_TRUE(pane_->waitForText("Please make the terminal at least 80x25 (now 60x20)."))
        << pane_->text();
    pane_->type("quit");
    pane_->sendKeys({"Enter", "y"});
    ASSERT_TRUE(pane_->waitForText("The keys typed meanwhile wait until then.")) << pane_->text();
    std::this_thread::sleep_for(500ms);  // time enough to quit, if the game were not held
    EXPECT_FALSE(pane_->waitForHistory("[exit=", 0ms)) << pane_->everything();
    EXPECT_NE(pane_->text().find("(now 60x20)"), std::string::npos) << pane_->text();

    pane_->resize(80, 25);
    ASSERT_TRUE(pane_->waitForHistory("[exit=0]")) << pane_->everything();
    const std::string all = pane_->everything();
    EXPECT_NE(all.find("Are you sure (y/n)? y"), std::string::npos) << all;
    EXPECT_NE(all.find("Ok...thanks for playing!"), std::string::npos) << all;
}

TEST_F(GameInTerminal, APasteWhileTooSmallKeepsItsFirstKeysAndSaysTheRestAreLost)
{
    startAtPrompt();
    pane_->resize(60, 20);
    ASSERT_TRUE(pane_->waitForText("(now 60x20)")) << pane_->text();
    pane_->type("look" + std::string(1200, 'x'));
    ASSERT_TRUE(pane_->waitForText("The first 1000 keys wait; the rest are lost."))
        << pane_->text();
    pane_->resize(80, 25);
    // the line takes what fits of the first thousand keys, and then more keys again
    ASSERT_TRUE(pane_->waitForText(">lookxxx")) << pane_->text();
    pane_->sendKeys({"Escape", "inventory", "Enter"});
    EXPECT_TRUE(pane_->waitForText("Alas, you are empty-handed.")) << pane_->text();
}

// A pause is a wait like any other: the break key and the signals end it, and the program.
class LeavingDuringAPause : public GameInTerminal, public ::testing::WithParamInterface<WayOut> {};

TEST_P(LeavingDuringAPause, LeavesASaneTerminal)
{
    startAtPrompt();
    pane_->type("save");
    pane_->sendKeys({"Enter"});
    ASSERT_TRUE(pane_->waitForText("Saving...", 2s)) << pane_->text();
    GetParam().take(*pane_, gamePid());  // within the second that "Saving..." waits
    ASSERT_TRUE(pane_->waitForHistory("[modes:")) << pane_->everything();
    const std::string all = pane_->everything();
    EXPECT_NE(all.find("[exit=0]"), std::string::npos) << all;
    EXPECT_NE(all.find("[modes: icanon echo ]"), std::string::npos) << all;
    EXPECT_LT(all.rfind("Saving..."), all.find("[exit=")) << all;
}

INSTANTIATE_TEST_SUITE_P(
    Ways, LeavingDuringAPause,
    ::testing::Values(WayOut{"CtrlC", [](TmuxPane& pane, pid_t) { pane.sendKeys({"C-c"}); }},
                      WayOut{"Terminate", [](TmuxPane&, pid_t pid) { sendSignal(pid, SIGTERM); }},
                      WayOut{"HangUp", [](TmuxPane&, pid_t pid) { sendSignal(pid, SIGHUP); }}),
    caseName<WayOut>);

}  // namespace

}  // namespace vellumore::e2e
