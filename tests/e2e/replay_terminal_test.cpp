// Recordings of full-screen games: keys that edit the line (Tab, Backspace, Escape, Up, Left)
// replay as the recorded game read them, whatever the replay's own input and terminal.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "child_process.hpp"
#include "game_script.hpp"
#include "game_texts.hpp"
#include "tmux_pane.hpp"

namespace vellumore::e2e {

namespace {

std::string fileText(const std::string& path)
{
    std::stringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
}

// A game played in the full screen with the editing keys, recorded with its transcript.
class FullScreenRecording : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!TmuxPane::available()) GTEST_SKIP() << "tmux is not installed";
        TmuxPane pane(gameScript(dir_.path(), "tmux-256color",
                                 {"--record", "g.rec", "--transcript", "g.txt"}));
        ASSERT_TRUE(pane.waitForText(TITLE)) << pane.text();
        pane.sendKeys({"x"});
        ASSERT_TRUE(pane.waitForText(LOAD_QUESTION)) << pane.text();
        pane.sendKeys({"n"});
        ASSERT_TRUE(pane.waitForText(FIRST_ROOM)) << pane.text();
        // Tab completes "fo" to "food"; the rest erases what it typed, or recalls a line.
        pane.sendKeys({"get fo", "Tab", "Enter"});
        ASSERT_TRUE(pane.waitForText(">get food")) << pane.text();
        pane.sendKeys({"xyz", "BSpace", "BSpace", "BSpace", "abc", "Escape"});
        pane.sendKeys({"look", "Left", "Left", "ok", "Enter", "Up", "Left", "k", "Enter"});
        pane.sendKeys({"i", "Enter", "quit", "Enter", "y"});
        ASSERT_TRUE(pane.waitForText("[exit=0]")) << pane.text();
        transcript_ = fileText(dir_.path() + "/g.txt");
        ASSERT_NE(transcript_.find("Ok."), std::string::npos) << transcript_;
        ASSERT_EQ(transcript_.find("Huh?"), std::string::npos) << transcript_;
    }

    TempDir dir_;
    std::string transcript_;
};

TEST_F(FullScreenRecording, ReplaysWithPlainLinesAndNoInputToTheVeryTranscript)
{
    ChildProcess replay(
        {VELLUMORE_BINARY, "--replay", "g.rec", "--speed", "0", "--plain", "--transcript", "r.txt"},
        dir_.path());
    replay.closeInput();
    replay.readToEnd();
    EXPECT_EQ(replay.wait(), 0) << replay.output();
    EXPECT_EQ(fileText(dir_.path() + "/r.txt"), transcript_);
}

// A recording whose Tab was typed at a game without completion (a pipe's) is no recording of
// this game: the replay goes astray where the keys no longer fit, says at which line, and
// ends with status 2 rather than playing a different game.
TEST_F(FullScreenRecording, ThatCannotBeFollowedGoesAstrayWithItsLineAndStatusTwo)
{
    std::string recording = fileText(dir_.path() + "/g.rec");
    const auto completion = recording.find("completion on\n");
    ASSERT_NE(completion, std::string::npos) << recording;
    recording.replace(completion, 14, "completion off\n");
    std::ofstream(dir_.path() + "/off.rec", std::ios::binary) << recording;
    ChildProcess replay({VELLUMORE_BINARY, "--replay", "off.rec", "--speed", "0", "--plain"},
                        dir_.path());
    replay.closeInput();
    replay.readToEnd();
    EXPECT_EQ(replay.wait(), 2) << replay.output();
    EXPECT_NE(replay.output().find("vellumore: the recording 'off.rec': the replay went astray "
                                   "at line "),
              std::string::npos)
        << replay.output();
}

// The commands of the recording: "get food", "look" (typed after two lines erased), "look"
// again (recalled with Up and mended), "i", "quit" and its answer.

// --at stands at a command; Left and Right step back and forth to the very screens; Enter
// plays on live, and the rest of the recording is dropped.
TEST_F(FullScreenRecording, StepsByCommandsToTheVeryScreensAndPlaysOnLive)
{
    TmuxPane pane(gameScript(dir_.path(), "tmux-256color", {"--replay", "g.rec", "--at", "3"}));
    ASSERT_TRUE(pane.waitForText(">get food")) << pane.text();
    const auto standsStill = [&] {
        std::string before = pane.text();
        for (int look = 0; look < 100; ++look) {
            std::this_thread::sleep_for(50ms);
            const std::string now = pane.text();
            if (now == before) return now;
            before = now;
        }
        return before;
    };
    const std::string atThree = standsStill();
    EXPECT_EQ(atThree.find("You are carrying"), std::string::npos) << atThree;
    pane.sendKeys({"Left"});
    ASSERT_TRUE(pane.waitUntil([&](const std::string& screen) { return screen != atThree; }));
    const std::string atTwo = standsStill();
    pane.sendKeys({"Left", "Left", "Right", "Right"});  // to 0, the title, and back to 2
    ASSERT_TRUE(pane.waitUntil([&](const std::string& screen) { return screen == atTwo; }))
        << pane.text();
    pane.sendKeys({"Right"});
    EXPECT_TRUE(pane.waitUntil([&](const std::string& screen) { return screen == atThree; }))
        << pane.text();
    pane.sendKeys({"Enter"});
    pane.sendKeys({"w", "Enter"});
    ASSERT_TRUE(pane.waitForText(">w")) << pane.text();
    pane.sendKeys({"quit", "Enter", "y"});
    ASSERT_TRUE(pane.waitForText("[exit=0]")) << pane.text();
    EXPECT_EQ(pane.everything().find("You are carrying"), std::string::npos) << pane.text();
}

// With plain lines, --at replays to the command and plays on from the input there.
TEST_F(FullScreenRecording, WithPlainLinesReplaysToTheCommandAndPlaysOnFromTheInput)
{
    ChildProcess replay(
        {VELLUMORE_BINARY, "--replay", "g.rec", "--at", "2", "--speed", "0", "--plain"},
        dir_.path());
    replay.write("w\nquit\ny");
    replay.closeInput();
    replay.readToEnd();
    EXPECT_EQ(replay.wait(), 0) << replay.output();
    const std::string& output = replay.output();
    EXPECT_NE(output.find(">get food \n"), std::string::npos) << output;
    EXPECT_NE(output.find(">look\n"), std::string::npos) << output;
    EXPECT_NE(output.find(">w\n"), std::string::npos) << output;
    EXPECT_EQ(output.find("You are carrying"), std::string::npos) << output;
    EXPECT_TRUE(output.ends_with("thanks for playing!\n")) << output;
}

}  // namespace

}  // namespace vellumore::e2e
