// The terminal's own editing keys in a real terminal (tmux), in full screen and in plain
// lines: the word erase and the line kill edit the line, other control keys type nothing,
// a recording of them replays to the same game, and Ctrl+L draws the full screen anew.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <memory>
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

struct ModeCase {
    const char* name;
    const char* term;
    std::vector<std::string> arguments;
};

class EditingKeys : public ::testing::TestWithParam<ModeCase> {
protected:
    void SetUp() override
    {
        if (!TmuxPane::available()) GTEST_SKIP() << "tmux is not installed";
        std::vector<std::string> arguments = GetParam().arguments;
        arguments.insert(arguments.end(), {"--transcript", "game.txt", "--record", "game.rec"});
        pane_ = std::make_unique<TmuxPane>(gameScript(dir_.path(), GetParam().term, arguments));
        ASSERT_TRUE(pane_->waitForHistory(TITLE)) << pane_->everything();
        pane_->sendKeys({"x"});
        ASSERT_TRUE(pane_->waitForHistory(LOAD_QUESTION)) << pane_->everything();
        pane_->sendKeys({"n"});
        ASSERT_TRUE(pane_->waitForHistory(FIRST_ROOM)) << pane_->everything();
    }

    // The prompt's line as the terminal shows it now, once it reads so.
    bool promptShows(const std::string& line) const
    {
        return pane_->waitUntil([&line](const std::string& screen) {
            std::string last;
            for (const std::string& row : splitLines(screen))
                if (!row.empty() && row[0] == '>')
                    last = row.substr(0, row.find_last_not_of(' ') + 1);
            return last == line;
        });
    }

    std::string fileText(const std::string& path) const
    {
        std::stringstream text;
        text << std::ifstream(path).rdbuf();
        return text.str();
    }

    TempDir dir_;
    std::unique_ptr<TmuxPane> pane_;
};

TEST_P(EditingKeys, EraseTheWordAndTheLineAndTypeNoControlGlyph)
{
    pane_->type("get the big lantern");
    ASSERT_TRUE(promptShows(">get the big lantern")) << pane_->everything();
    pane_->sendKeys({"C-w"});
    ASSERT_TRUE(promptShows(">get the big")) << pane_->everything();
    pane_->sendKeys({"C-a", "C-b", "C-d", "C-w"});  // Ctrl+A and its kin type nothing
    ASSERT_TRUE(promptShows(">get the")) << pane_->everything();
    pane_->sendKeys({"C-u"});
    ASSERT_TRUE(promptShows(">")) << pane_->everything();
    pane_->type("get food");
    pane_->sendKeys({"BSpace", "d", "Enter"});
    ASSERT_TRUE(pane_->waitForHistory("Ok.")) << pane_->everything();
    pane_->type("quit");
    pane_->sendKeys({"Enter"});
    ASSERT_TRUE(pane_->waitForHistory("Are you sure (y/n)?")) << pane_->everything();
    pane_->sendKeys({"y"});
    ASSERT_TRUE(pane_->waitForHistory("[modes:")) << pane_->everything();

    const std::string all = pane_->everything();
    EXPECT_NE(all.find("[exit=0]"), std::string::npos) << all;
    EXPECT_NE(all.find("[modes: icanon echo ]"), std::string::npos) << all;
    const std::string lines = fileText(dir_.path() + "/game.txt");
    EXPECT_NE(lines.find(">get food\nOk.\n"), std::string::npos) << lines;
    EXPECT_EQ(lines.find("lantern"), std::string::npos) << "erased before Enter" << lines;
    // The glyphs that Ctrl+A, B, D, U, W would stand for.
    for (const char* glyph : {"\u263A", "\u263B", "\u2666", "\u00A7", "\u21A8"}) {
        EXPECT_EQ(all.find(glyph), std::string::npos) << glyph << all;
        EXPECT_EQ(lines.find(glyph), std::string::npos) << glyph << lines;
    }
    // The keys as the game read them: replayed through a pipe, the same game to its end.
    TempDir replayed;
    runToEnd({VELLUMORE_BINARY, "--replay", dir_.path() + "/game.rec", "--speed", "0",
              "--transcript", "game.txt"},
             replayed.path());
    EXPECT_EQ(fileText(replayed.path() + "/game.txt"), lines);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Modes, EditingKeys, ::testing::Values(
    ModeCase{"FullScreen",     "tmux-256color", {}},
    ModeCase{"Plain",          "tmux-256color", {"--plain"}},
    // a terminal that cannot show the full screen plays in plain lines with the same keys
    ModeCase{"PlainOnADumbTerminal", "dumb",    {"--plain"}}),
    caseName<ModeCase>);
// clang-format on

class RedrawKey : public EditingKeys {};

// What another program wrote over the game's screen goes at Ctrl+L, and the game's screen
// stands there again, the typed line too.
TEST_P(RedrawKey, DrawsTheFullScreenAnew)
{
    pane_->type("get fo");
    ASSERT_TRUE(promptShows(">get fo")) << pane_->everything();
    {
        const int fd = open(pane_->format("#{pane_tty}").c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        const std::string noise = "\x1b[1;1HNOISE FROM ELSEWHERE\x1b[2J";
        ASSERT_EQ(write(fd, noise.data(), noise.size()), static_cast<ssize_t>(noise.size()));
        close(fd);
    }
    ASSERT_TRUE(pane_->waitUntil([](const std::string& screen) {
        return screen.find(FIRST_ROOM) == std::string::npos;
    })) << pane_->text();
    pane_->sendKeys({"C-l"});
    ASSERT_TRUE(pane_->waitForText(FIRST_ROOM)) << pane_->text();
    EXPECT_TRUE(promptShows(">get fo")) << pane_->text();
    pane_->sendKeys({"o", "d", "Enter"});
    EXPECT_TRUE(pane_->waitForText("Ok.")) << pane_->text();
}

INSTANTIATE_TEST_SUITE_P(Modes, RedrawKey,
                         ::testing::Values(ModeCase{"FullScreen", "tmux-256color", {}}),
                         caseName<ModeCase>);

}  // namespace

}  // namespace vellumore::e2e
