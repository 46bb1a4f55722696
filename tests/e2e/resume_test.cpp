// --resume through the real binary: a game at a terminal broken off in every way a game ends
// without its player's quit comes back where it was, the very line half typed; one quit, a
// game on pipes and a game with keeping off leave nothing to resume; each folder keeps its
// own; a kept game that cannot be resumed is named, refused and left as it is.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

#include "child_process.hpp"
#include "game_script.hpp"
#include "game_texts.hpp"
#include "tmux_pane.hpp"

namespace vellumore::e2e {

namespace {

namespace fs = std::filesystem;

constexpr const char* NOTHING_TO_RESUME = "vellumore: there is no game to resume in this folder\n";

std::string fileText(const fs::path& path)
{
    std::stringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
}

// The files of a state folder's kept games.
std::vector<fs::path> keptGames(const std::string& stateHome)
{
    std::vector<fs::path> kept;
    std::error_code none;
    for (const auto& entry : fs::directory_iterator(stateHome + "/vellumore", none))
        kept.push_back(entry.path());
    return kept;
}

// Polls until the one kept game holds `needle`, so that a signal comes after the game wrote
// what the test looks for and not merely after it drew it.
bool keptGameHolds(const std::string& stateHome, const std::string& needle)
{
    for (int look = 0; look < 500; ++look) {
        const auto kept = keptGames(stateHome);
        if (kept.size() == 1 && fileText(kept[0]).find(needle) != std::string::npos) return true;
        std::this_thread::sleep_for(20ms);
    }
    return false;
}

bool endedWithin(pid_t pid)
{
    for (int look = 0; look < 500; ++look) {
        if (kill(pid, 0) != 0) return true;
        std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
        std::string id, name, state;
        if (stat >> id >> name >> state && state == "Z") return true;  // its parent is gone
        std::this_thread::sleep_for(20ms);
    }
    return false;
}

// "loo" as the recording writes its keys.
constexpr const char* HALF_LINE_KEYS = "key 108\nkey 111\nkey 111\n";

// How a game is left without a quit: a signal, the break key, or the terminal gone.
struct Leaving {
    const char* name;
    int signal;             // sent to the game, or 0
    bool breakKey = false;  // Ctrl+C typed
    bool paneGone = false;  // the terminal goes away: a hang-up
    bool plain = false;     // played and resumed with --plain
};

class LeftGame : public ::testing::TestWithParam<Leaving> {
protected:
    void SetUp() override
    {
        if (!TmuxPane::available()) GTEST_SKIP() << "tmux is not installed";
    }

    std::string state() const { return dir_.path() + "/state"; }
    std::vector<std::string> plain(std::vector<std::string> arguments) const
    {
        if (GetParam().plain) arguments.push_back("--plain");
        return arguments;
    }

    TempDir dir_;
};

TEST_P(LeftGame, ComesBackWithTheHalfTypedLineAndPlaysOn)
{
    {
        std::optional<TmuxPane> pane(std::in_place,
                                     gameScript(dir_.path(), "tmux-256color", plain({})));
        ASSERT_TRUE(pane->waitForText(TITLE)) << pane->text();
        pane->sendKeys({"x"});
        ASSERT_TRUE(pane->waitForText(LOAD_QUESTION)) << pane->text();
        pane->sendKeys({"n"});
        ASSERT_TRUE(pane->waitForText(FIRST_ROOM)) << pane->text();
        pane->sendKeys({"get food", "Enter", "loo"});
        ASSERT_TRUE(pane->waitForText(">loo")) << pane->text();
        ASSERT_TRUE(keptGameHolds(state(), HALF_LINE_KEYS));
        const pid_t pid = waitForPidFile(dir_.path() + "/game.pid");
        ASSERT_GT(pid, 0);
        if (GetParam().signal != 0) kill(pid, GetParam().signal);
        if (GetParam().breakKey) pane->sendKeys({"C-c"});
        if (GetParam().paneGone) pane.reset();
        ASSERT_TRUE(endedWithin(pid));
    }
    TmuxPane pane(gameScript(dir_.path(), "tmux-256color", plain({"--resume"})));
    ASSERT_TRUE(pane.waitForText(">loo")) << pane.text();
    EXPECT_NE(pane.text().find(">get food\nOk."), std::string::npos) << pane.text();
    pane.sendKeys({"k", "Enter"});
    ASSERT_TRUE(pane.waitForText(">look\n" + std::string(FIRST_ROOM))) << pane.text();
    pane.sendKeys({"quit", "Enter", "y"});
    ASSERT_TRUE(pane.waitForText("[exit=0]")) << pane.text();
    // Quit: nothing is kept, and a resume says so.
    EXPECT_TRUE(keptGames(state()).empty());
    ChildProcess again({VELLUMORE_BINARY, "--resume"}, dir_.path(), {"XDG_STATE_HOME=" + state()});
    again.readToEnd();
    EXPECT_EQ(again.wait(), 2);
    EXPECT_EQ(again.output(), NOTHING_TO_RESUME);
}

INSTANTIATE_TEST_SUITE_P(Resume, LeftGame,
                         ::testing::Values(Leaving{"HangUp", SIGHUP}, Leaving{"Terminate", SIGTERM},
                                           Leaving{"Kill", SIGKILL}, Leaving{"Crash", SIGSEGV},
                                           Leaving{"BreakKey", 0, true},
                                           Leaving{"TerminalGone", 0, false, true},
                                           Leaving{"PlainHangUp", SIGHUP, false, false, true}),
                         [](const auto& shown) { return std::string(shown.param.name); });

// A resumed game saves as a replay's does: the save within the kept game was written when it
// was played, and is not written again as the game comes back; once it is back, the game is
// live and its save reaches game.sav.
TEST(ResumedGame, SavesToTheSavedGameOnceItIsBack)
{
    if (!TmuxPane::available()) GTEST_SKIP() << "tmux is not installed";
    TempDir dir;
    const fs::path saved = dir.path() + "/game.sav";
    {
        TmuxPane pane(gameScript(dir.path(), "tmux-256color"));
        ASSERT_TRUE(pane.waitForText(TITLE)) << pane.text();
        pane.sendKeys({"x"});
        ASSERT_TRUE(pane.waitForText(LOAD_QUESTION)) << pane.text();
        pane.sendKeys({"n"});
        ASSERT_TRUE(pane.waitForText(FIRST_ROOM)) << pane.text();
        pane.sendKeys({"get food", "Enter", "save", "Enter"});
        ASSERT_TRUE(pane.waitForText("Saving...Done.")) << pane.text();
        pane.sendKeys({"C-c"});
        ASSERT_TRUE(pane.waitForText("[exit=0]")) << pane.text();
    }
    ASSERT_TRUE(fs::exists(saved));
    fs::remove(saved);
    TmuxPane pane(gameScript(dir.path(), "tmux-256color", {"--resume"}));
    ASSERT_TRUE(pane.waitForText("Saving...Done.\n>")) << pane.text();
    EXPECT_FALSE(fs::exists(saved));
    pane.sendKeys({"get wine", "Enter", "save", "Enter"});
    ASSERT_TRUE(pane.waitForText(">save\nSaving...Done.\n>")) << pane.text();
    pane.sendKeys({"quit", "Enter", "y"});
    ASSERT_TRUE(pane.waitForText("[exit=0]")) << pane.text();

    ChildProcess next({VELLUMORE_BINARY}, dir.path());
    next.write(" yi\nquit\ny");
    next.closeInput();
    next.readToEnd();
    EXPECT_EQ(next.wait(), 0);
    const std::string shown = next.output();
    EXPECT_NE(shown.find("Loading...Done."), std::string::npos) << shown;
    EXPECT_NE(shown.find("   food.\n   wine."), std::string::npos) << shown;
}

// A game started in a folder, left with Ctrl+C.
void playAndBreak(const std::string& folder, const std::string& stateHome, const std::string& line)
{
    TmuxPane pane(
        gameScript(folder, "tmux-256color", {}, "export XDG_STATE_HOME='" + stateHome + "'"));
    ASSERT_TRUE(pane.waitForText(TITLE)) << pane.text();
    pane.sendKeys({"x"});
    ASSERT_TRUE(pane.waitForText(LOAD_QUESTION)) << pane.text();
    pane.sendKeys({"n"});
    ASSERT_TRUE(pane.waitForText(FIRST_ROOM)) << pane.text();
    pane.sendKeys({line, "Enter"});
    ASSERT_TRUE(pane.waitForText(">" + line)) << pane.text();
    pane.sendKeys({"C-c"});
    ASSERT_TRUE(pane.waitForText("[exit=0]")) << pane.text();
}

TEST(ResumeInTwoFolders, KeepsAGameForEachAndResumesEachInItsOwn)
{
    if (!TmuxPane::available()) GTEST_SKIP() << "tmux is not installed";
    TempDir dir;
    const std::string stateHome = dir.path() + "/state";
    const std::array<std::string, 2> folders{dir.path() + "/one", dir.path() + "/two"};
    const std::array<std::string, 2> lines{"get food", "get wine"};
    for (std::size_t game = 0; game < 2; ++game) {
        fs::create_directory(folders[game]);
        playAndBreak(folders[game], stateHome, lines[game]);
    }
    ASSERT_EQ(keptGames(stateHome).size(), 2u);
    {  // a game left at its title replaces no kept game
        TmuxPane pane(gameScript(folders[0], "tmux-256color", {},
                                 "export XDG_STATE_HOME='" + stateHome + "'"));
        ASSERT_TRUE(pane.waitForText(TITLE)) << pane.text();
        pane.sendKeys({"C-c"});
        ASSERT_TRUE(pane.waitForText("[exit=0]")) << pane.text();
    }
    for (std::size_t game = 0; game < 2; ++game) {
        TmuxPane pane(gameScript(folders[game], "tmux-256color", {"--resume"},
                                 "export XDG_STATE_HOME='" + stateHome + "'"));
        ASSERT_TRUE(pane.waitForText(">" + lines[game] + "\nOk.")) << pane.text();
        EXPECT_EQ(pane.text().find(lines[1 - game]), std::string::npos) << pane.text();
        pane.sendKeys({"C-c"});
        ASSERT_TRUE(pane.waitForText("[exit=0]")) << pane.text();
    }
    EXPECT_EQ(keptGames(stateHome).size(), 2u);
}

// Games that keep nothing: on pipes, and at a terminal with keeping turned off.
TEST(ResumeKeepsNothing, OfAGameOnPipes)
{
    TempDir dir;
    const std::string stateHome = "XDG_STATE_HOME=" + dir.path() + "/state";
    ChildProcess game({VELLUMORE_BINARY}, dir.path(), {stateHome});
    game.write("xnget food\n");
    game.closeInput();
    game.readToEnd();
    EXPECT_EQ(game.wait(), 0) << game.output();
    EXPECT_FALSE(fs::exists(dir.path() + "/state"));
    ChildProcess resume({VELLUMORE_BINARY, "--resume"}, dir.path(), {stateHome});
    resume.readToEnd();
    EXPECT_EQ(resume.wait(), 2);
    EXPECT_EQ(resume.output(), NOTHING_TO_RESUME);
}

TEST(ResumeKeepsNothing, WithKeepingTurnedOff)
{
    if (!TmuxPane::available()) GTEST_SKIP() << "tmux is not installed";
    for (const std::string setting : {"set -- --no-keep", "export VELLUMORE_NO_KEEP=1"}) {
        TempDir dir;
        TmuxPane pane(gameScript(dir.path(), "tmux-256color", {}, setting));
        ASSERT_TRUE(pane.waitForText(TITLE)) << setting << pane.text();
        pane.sendKeys({"x"});
        ASSERT_TRUE(pane.waitForText(LOAD_QUESTION)) << pane.text();
        pane.sendKeys({"n", "C-c"});
        ASSERT_TRUE(pane.waitForText("[exit=0]")) << pane.text();
        EXPECT_FALSE(fs::exists(dir.path() + "/state")) << setting;
    }
}

// A kept game changed so that it cannot be resumed: one line naming the file, status 2, and
// the file as it was.
struct Damage {
    const char* name;
    std::string (*change)(std::string kept);
    const char* says;
};

std::string replaced(std::string text, const std::string& what, const std::string& with)
{
    const auto at = text.find(what);
    return at == std::string::npos ? text : text.replace(at, what.size(), with);
}

class DamagedKeptGame : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedKeptGame, IsNamedAndLeftAsItIs)
{
    if (!TmuxPane::available()) GTEST_SKIP() << "tmux is not installed";
    TempDir dir;
    const std::string stateHome = dir.path() + "/state";
    playAndBreak(dir.path(), stateHome, "look");
    const auto kept = keptGames(stateHome);
    ASSERT_EQ(kept.size(), 1u);
    const std::string changed = GetParam().change(fileText(kept[0]));
    std::ofstream(kept[0], std::ios::binary | std::ios::trunc) << changed;
    ChildProcess resume({VELLUMORE_BINARY, "--resume"}, dir.path(),
                        {"XDG_STATE_HOME=" + stateHome});
    resume.readToEnd();
    EXPECT_EQ(resume.wait(), 2);
    const std::string expected = "vellumore: the kept game '" + kept[0].string() + "' ";
    EXPECT_EQ(resume.output().rfind(expected, 0), 0u) << resume.output();
    EXPECT_NE(resume.output().find(GetParam().says), std::string::npos) << resume.output();
    EXPECT_EQ(std::count(resume.output().begin(), resume.output().end(), '\n'), 1)
        << resume.output();
    EXPECT_EQ(fileText(kept[0]), changed);
}

INSTANTIATE_TEST_SUITE_P(
    Resume, DamagedKeptGame,
    ::testing::Values(
        Damage{"ABadLine", [](std::string kept) { return replaced(kept, "\nshown ", "\nshow "); },
               "is damaged: line "},
        Damage{"OtherRules",
               [](std::string kept) {
                   const auto rules = kept.find(" rules ") + 7;
                   return kept.replace(rules, 16, "0123456789abcdef");
               },
               "was made by vellumore"},
        Damage{"NoHead",
               [](std::string kept) { return replaced(kept, "vellumore-kept-game 1\n", ""); },
               "is damaged"}),
    [](const auto& shown) { return std::string(shown.param.name); });

}  // namespace

}  // namespace vellumore::e2e
