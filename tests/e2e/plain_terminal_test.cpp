// The real binary with --plain in a real terminal (tmux), and the transcript of a game.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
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

// Matches what run.sh prints after the game: stty names icanon before echo, and the blank before
// the bracket comes from the last line feed that tr turns into a space. A terminal left raw would
// show -icanon or -echo instead.
const std::string SANE_MODES = "[modes: icanon echo ]";

class PlainInTerminal : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A skip in SetUp keeps the test body from running, so the tests may use pane_ without
        // asking for tmux again.
        if (!TmuxPane::available()) GTEST_SKIP() << "tmux is not installed";
    }

    void start(const std::vector<std::string>& arguments, int width = 80, int height = 25)
    {
        // The pane runs the script and not the game itself, so the exit status and the terminal's
        // modes are still printed once the game is gone.
        pane_ = std::make_unique<TmuxPane>(gameScript(dir_.path(), "tmux-256color", arguments),
                                           width, height);
    }

    // Single keys answer at once: no Enter after them.
    void startAtPrompt(const std::vector<std::string>& arguments = {"--plain"}, int width = 80,
                       int height = 25)
    {
        // Each key goes out after the text that asks for it has shown up, so a slow start cannot
        // put an answer before its question.
        start(arguments, width, height);
        ASSERT_TRUE(pane_->waitForHistory(TITLE)) << pane_->everything();
        pane_->sendKeys({"x"});
        ASSERT_TRUE(pane_->waitForHistory(LOAD_QUESTION)) << pane_->everything();
        pane_->sendKeys({"n"});
        ASSERT_TRUE(pane_->waitForHistory(FIRST_ROOM)) << pane_->everything();
    }

    void typeLine(const std::string& line)
    {
        pane_->type(line);
        pane_->sendKeys({"Enter"});
    }

    // A file that is missing or still empty gives an empty string, which lets a test poll for a
    // transcript before its first line is written.
    std::string fileText(const std::string& name) const
    {
        std::stringstream text;
        text << std::ifstream(dir_.path() + "/" + name).rdbuf();
        return text.str();
    }

    // Declared before pane_ and so destroyed after it: the folder the game runs in outlives the
    // pane.
    TempDir dir_;
    std::unique_ptr<TmuxPane> pane_;
};

std::size_t count(const std::vector<std::string>& lines, const std::string& line)
{
    return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), line));
}

// The rows that begin with the prompt, top to bottom, without the blanks at their end: ">ab  "
// gives ">ab", and a bare ">" stays. The '>' itself is no blank, so the search for the last
// character always finds one. The continuation of a wrapped line is left out.
std::vector<std::string> promptLines(const std::string& screen)
{
    std::vector<std::string> found;
    for (const auto& line : splitLines(screen))
        if (!line.empty() && line[0] == '>')
            found.push_back(line.substr(0, line.find_last_not_of(' ') + 1));
    return found;
}

// --- Plain lines at any size -----------------------------------------------------------

struct Size {
    const char* name;
    int width;
    int height;
};

class PlainAtSize : public PlainInTerminal, public ::testing::WithParamInterface<Size> {};

TEST_P(PlainAtSize, ShowsOnlyPlainLinesAndLeavesASaneTerminal)
{
    startAtPrompt({"--plain"}, GetParam().width, GetParam().height);
    typeLine("look");
    typeLine("quit");
    ASSERT_TRUE(pane_->waitForHistory("Are you sure (y/n)?")) << pane_->everything();
    pane_->sendKeys({"y"});
    // The script prints the modes after the exit status, so once they are seen both can be
    // checked.
    ASSERT_TRUE(pane_->waitForHistory("[modes:")) << pane_->everything();

    const std::string all = pane_->everything();
    EXPECT_NE(all.find("[exit=0]"), std::string::npos) << all;
    EXPECT_NE(all.find(SANE_MODES), std::string::npos) << all;
    // One line after the other, never cleared or drawn over: the title is still above.
    const auto title = all.find(TITLE);
    // The answer is shown right behind the question, 36 characters in all, which still fit on one
    // row of the 40-column case. A title or question not found is npos, the largest value, and
    // fails one of the two comparisons below.
    const auto question = all.find(std::string(LOAD_QUESTION) + "n");
    const auto room = all.find(FIRST_ROOM);
    EXPECT_LT(title, question) << all;
    EXPECT_LT(question, room) << all;
    // Each typed line once: the terminal echoed nothing of its own.
    const auto lines = splitLines(all);
    // Whole rows are compared, so an extra echo on the same row would make the count 0, and a
    // second copy of the row would make it 2.
    EXPECT_EQ(count(lines, ">look"), 1u) << all;
    EXPECT_EQ(count(lines, ">quit"), 1u) << all;
    EXPECT_NE(all.find("Ok...thanks for playing!"), std::string::npos) << all;
    // No colour anywhere: the terminal's own, as any text it shows.
    for (const auto& cells : parseSgrScreen(pane_->withColours()))
        for (const auto& cell : cells) {
            EXPECT_EQ(cell.fg, -1) << pane_->withColours();
            EXPECT_EQ(cell.bg, -1) << pane_->withColours();
        }
}

INSTANTIATE_TEST_SUITE_P(Sizes, PlainAtSize,
                         ::testing::Values(Size{"Full", 80, 25}, Size{"Small", 40, 10}),
                         caseName<Size>);

// --- Keys --------------------------------------------------------------------------------

struct PlainEditingCase {
    const char* name;
    std::vector<std::string> keys;   // tmux key names; other words are typed as they stand
    std::vector<std::string> lines;  // the lines on the screen that begin with the prompt
};

class PlainLineEditing : public PlainInTerminal,
                         public ::testing::WithParamInterface<PlainEditingCase> {};

TEST_P(PlainLineEditing, EditsTheLineInPlace)
{
    startAtPrompt();
    pane_->sendKeys(GetParam().keys);
    const auto& expected = GetParam().lines;
    // The whole list must match, earlier prompts included. Polling lets the states in between
    // pass, such as ">abc" before the Backspace arrives.
    EXPECT_TRUE(pane_->waitUntil([&](const std::string& screen) {
        return promptLines(screen) == expected;
    })) << pane_->text();
}

// Left takes a character back just as Backspace does, and Escape empties the line. A completed
// word brings its own blank: "exa", Tab, "f", Tab, "x" ends as "examine food x". Two Ups after
// look and inventory pass over inventory and stop at look.
INSTANTIATE_TEST_SUITE_P(
    Keys, PlainLineEditing,
    ::testing::Values(
        PlainEditingCase{"Backspace", {"abc", "BSpace", "d"}, {">abd"}},
        PlainEditingCase{"LeftArrow", {"abc", "Left", "Left", "d"}, {">ad"}},
        PlainEditingCase{"Escape", {"abc", "Escape", "look"}, {">look"}},
        PlainEditingCase{"UpRecalls", {"look", "Enter", "Up"}, {">look", ">look"}},
        PlainEditingCase{"UpReplacesWhatWasTyped",
                         {"look", "Enter", "inventory", "Enter", "Up", "Up"},
                         {">look", ">inventory", ">look"}},
        PlainEditingCase{"TabCompletes", {"exa", "Tab", "f", "Tab", "x"}, {">examine food x"}},
        PlainEditingCase{"KeysWithoutACharacterTypeNothing",
                         {"a", "F1", "F5", "Home", "End", "DC", "PPage", "Right", "Down", "b"},
                         {">ab"}}),
    caseName<PlainEditingCase>);

// What has gone by on an earlier row of the terminal cannot be erased: the line comes again.
TEST_F(PlainInTerminal, TakingBackOverTheEndOfARowWritesTheLineAgain)
{
    startAtPrompt();
    // The prompt and 79 letters fill the 80 columns, so 85 letters leave 6 on the second row.
    const std::string fullRow = ">" + std::string(79, 'x');
    pane_->type(std::string(85, 'x'));
    ASSERT_TRUE(pane_->waitForText(fullRow + "\nxxxxxx\n")) << pane_->text();
    pane_->sendKeys({"BSpace", "BSpace", "BSpace"});
    // The line feed at the end makes the match exact: without it, "xxx" would already be found in
    // the row of six.
    ASSERT_TRUE(pane_->waitForText(fullRow + "\nxxx\n")) << pane_->text();  // still in place
    // Three of these four empty the second row; the fourth reaches back into the full one. That
    // leaves 85 - 7 = 78 letters, written behind a new prompt, while the full row stays above as
    // it was.
    pane_->sendKeys({"BSpace", "BSpace", "BSpace", "BSpace"});
    const std::vector<std::string> expected{fullRow, ">" + std::string(78, 'x')};
    EXPECT_TRUE(pane_->waitUntil([&](const std::string& screen) {
        return promptLines(screen) == expected;
    })) << pane_->text();
}

// --- Ways out ----------------------------------------------------------------------------

struct PlainWayOut {
    const char* name;
    std::vector<std::string> keys;
    // The line run.sh prints for the exit status, looked for in all that the pane has shown.
    const char* status;
};

class LeavingPlainMode : public PlainInTerminal,
                         public ::testing::WithParamInterface<PlainWayOut> {};

TEST_P(LeavingPlainMode, GivesTheTerminalItsModesBack)
{
    // Not startAtPrompt: the cases leave from different places, the first at the title itself, so
    // each brings the keys that take it there.
    start({"--plain"});
    ASSERT_TRUE(pane_->waitForHistory(TITLE)) << pane_->everything();
    pane_->sendKeys(GetParam().keys);
    ASSERT_TRUE(pane_->waitForHistory("[modes:")) << pane_->everything();
    const std::string all = pane_->everything();
    EXPECT_NE(all.find(GetParam().status), std::string::npos) << all;
    EXPECT_NE(all.find(SANE_MODES), std::string::npos) << all;
}

INSTANTIATE_TEST_SUITE_P(
    Ways, LeavingPlainMode,
    ::testing::Values(PlainWayOut{"CtrlCAtTheTitle", {"C-c"}, "[exit=0]"},
                      PlainWayOut{"CtrlCAtThePrompt", {"x", "n", "loo", "C-c"}, "[exit=0]"},
                      PlainWayOut{
                          "CtrlCDuringAPause", {"x", "n", "save", "Enter", "C-c"}, "[exit=0]"},
                      PlainWayOut{"FatalError", {"x", "y"}, "[exit=1]"}),  // no saved game
    caseName<PlainWayOut>);

TEST_F(PlainInTerminal, ACrashGivesTheTerminalItsModesBack)
{
    startAtPrompt();
    const pid_t pid = waitForPidFile(dir_.path() + "/game.pid");
    // kill takes 0 or a negative number for a whole group of processes, so a pid that was not
    // found must stop the test here.
    ASSERT_GT(pid, 0);
    kill(pid, SIGSEGV);
    ASSERT_TRUE(pane_->waitForHistory("[modes:")) << pane_->everything();
    const std::string all = pane_->everything();
#if !defined(__SANITIZE_ADDRESS__)  // whose report is the earlier action, with its own status
    // The shell reports a death by signal as 128 plus its number: 128 + 11 for SIGSEGV.
    EXPECT_NE(all.find("[exit=139]"), std::string::npos) << all;
#endif
    EXPECT_NE(all.find(SANE_MODES), std::string::npos) << all;
}

TEST_F(PlainInTerminal, AWrongCommandLineLeavesTheTerminalAlone)
{
    start({"--plain", "--bogus"});
    ASSERT_TRUE(pane_->waitForHistory("[modes:")) << pane_->everything();
    const auto lines = splitLines(pane_->everything());
    // Guards the indexing below. The message has to be the very first row, so nothing of the game
    // was shown before it; its 60 characters fit the 80 columns without wrapping.
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "vellumore: unknown option '--bogus' (try 'vellumore --help')");
    EXPECT_EQ(lines[1], "[exit=2]");
    EXPECT_EQ(lines[2], SANE_MODES);
}

// --- The transcript ------------------------------------------------------------------------

constexpr const char* EARLIER = "the end of an earlier game\n";
// Out of the tavern and back, so the first room is described three times: at the start, for the
// look, and on the return.
const std::vector<std::string> WALK = {"look", "s", "n"};

// The same walk on pipes, as the plain mode writes it.
std::string walkOnPipes(const std::string& dir, const std::vector<std::string>& arguments = {})
{
    // Gives all that the game wrote. The keys are those of the terminal test, "x" and "n"
    // included, so that the two texts can be compared byte for byte.
    std::vector<std::string> argv{VELLUMORE_BINARY};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    ChildProcess game(argv, dir);
    std::string keys = "xn";
    for (const auto& line : WALK) keys += line + "\n";
    game.write(keys + "quit\ny");
    game.closeInput();
    game.readToEnd();
    EXPECT_EQ(game.wait(), 0);
    return game.output();
}

class TranscriptOfAWalk : public PlainInTerminal,
                          public ::testing::WithParamInterface<const char*> {};

TEST_P(TranscriptOfAWalk, HoldsWhatPlainLinesShowOfTheSameKeys)
{
    // Text already in the file shows whether the transcript is added behind it. The stream is a
    // temporary, closed at the end of this statement, so the text is written out before the game
    // starts.
    std::ofstream(dir_.path() + "/walk.txt") << EARLIER;
    std::vector<std::string> arguments{"--transcript", "walk.txt"};
    if (std::string(GetParam()) == "Plain") arguments.push_back("--plain");
    startAtPrompt(arguments);
    for (const auto& line : WALK) typeLine(line);
    // Written by the prompt after the walk, while the game waits there.
    const auto backInTheTavern = [&] {
        const std::string text = fileText("walk.txt");
        std::size_t rooms = 0;
        for (auto at = text.find(FIRST_ROOM); at != std::string::npos;
             at = text.find(FIRST_ROOM, at + 1))
            ++rooms;
        // The prompt after the walk is not expected in the file yet: the text must end with the
        // room's last line, not with ">".
        return rooms == 3 && text.ends_with("wine.\n");
    };
    // The screen is ignored; waitUntil serves here to ask again and again for the file.
    EXPECT_TRUE(pane_->waitUntil([&](const std::string&) { return backInTheTavern(); }))
        << fileText("walk.txt");
    typeLine("quit");
    pane_->sendKeys({"y"});
    ASSERT_TRUE(pane_->waitForHistory("[modes:")) << pane_->everything();

    TempDir elsewhere;
    // The game has ended by now, so the file is complete. The walk on pipes is played in a folder
    // of its own, away from this one's files.
    EXPECT_EQ(fileText("walk.txt"), EARLIER + walkOnPipes(elsewhere.path()));
    EXPECT_FALSE(std::ifstream(dir_.path() + "/game.sav").good());
}

INSTANTIATE_TEST_SUITE_P(Modes, TranscriptOfAWalk, ::testing::Values("FullScreen", "Plain"));

TEST(TranscriptOnPipes, IsWhatTheGameWrites)
{
    TempDir dir;
    const std::string output = walkOnPipes(dir.path(), {"--transcript", "walk.txt"});
    std::stringstream transcript;
    transcript << std::ifstream(dir.path() + "/walk.txt").rdbuf();
    // Two empty texts would be equal too, and a missing transcript reads as empty; this makes sure
    // that a game was played.
    EXPECT_NE(output.find(FIRST_ROOM), std::string::npos) << output;
    EXPECT_EQ(transcript.str(), output);
}

// A link to a file that is not there yet makes that file, beside the link.
TEST(TranscriptOnPipes, ThroughALinkToNothingYetIsTheFileItNames)
{
    TempDir dir;
    std::filesystem::create_directory(dir.path() + "/logs");
    // A relative target is resolved from the folder of the link, not from the one the game runs
    // in: "../walk.txt" seen from logs is walk.txt in dir, where it is read below.
    std::filesystem::create_symlink("../walk.txt", dir.path() + "/logs/latest");
    const std::string output = walkOnPipes(dir.path(), {"--transcript", "logs/latest"});
    std::stringstream transcript;
    transcript << std::ifstream(dir.path() + "/walk.txt").rdbuf();
    EXPECT_NE(output.find(FIRST_ROOM), std::string::npos) << output;
    EXPECT_EQ(transcript.str(), output);
}

}  // namespace

}  // namespace vellumore::e2e
