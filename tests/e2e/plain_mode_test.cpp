// The real binary on pipes: plain lines out, bytes in, and a quiet end with the input.
#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>

#include "child_process.hpp"
#include "game_texts.hpp"
#include "support/case_name.hpp"

namespace vellumore::e2e {

namespace {

using testing::caseName;
using testing::PrintTo;  // failing cases are reported by name

class GameOnPipes : public ::testing::Test {
protected:
    std::unique_ptr<ChildProcess> start()
    {
        return std::make_unique<ChildProcess>(std::vector<std::string>{VELLUMORE_BINARY},
                                              dir_.path());
    }

    // A shell command line in which "$0" is the game. Its memory is capped where the
    // sanitizers, which reserve vast address ranges, allow it: a game that reads without
    // bound then fails at once instead of eating the machine's memory.
    std::unique_ptr<ChildProcess> startInShell(const std::string& script)
    {
#if defined(__SANITIZE_ADDRESS__)
        const std::string cap;
#else
        const std::string cap = "ulimit -v 262144; ";
#endif
        return std::make_unique<ChildProcess>(
            std::vector<std::string>{"sh", "-c", cap + script, VELLUMORE_BINARY}, dir_.path());
    }

    pid_t gamePid() const { return waitForPidFile(dir_.path() + "/game.pid"); }

    TempDir dir_;
};

// Nothing but text and line feeds: no escape sequence, no other control character.
bool isPlainText(const std::string& output)
{
    return std::none_of(output.begin(), output.end(), [](char ch) {
        const auto byte = static_cast<unsigned char>(ch);
        return (byte < 0x20 && byte != '\n') || byte == 0x7F;
    });
}

std::size_t count(const std::string& text, const std::string& part)
{
    std::size_t found = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++found;
    return found;
}

struct InputCase {
    const char* name;
    const char* input;
    const char* lastText;  // what the output ends with, but for the final line feed
};

class EndOfInput : public GameOnPipes, public ::testing::WithParamInterface<InputCase> {};

TEST_P(EndOfInput, EndsTheProgramQuietlyWithStatusZero)
{
    auto game = start();
    game->write(GetParam().input);
    game->closeInput();
    game->readToEnd();
    EXPECT_EQ(game->wait(), 0);
    const std::string& output = game->output();
    EXPECT_TRUE(isPlainText(output)) << output;
    ASSERT_FALSE(output.empty());
    EXPECT_EQ(output.back(), '\n');
    const std::string ending = GetParam().lastText;
    EXPECT_TRUE(output.substr(0, output.size() - 1).ends_with(ending)) << output;
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, EndOfInput,
    ::testing::Values(InputCase{"Empty", "", "@@@ Press any key to continue @@@"},
                      InputCase{"AtTheLoadQuestion", "x", LOAD_QUESTION},
                      InputCase{"AtThePrompt", "xn", "wine.\n>"},
                      InputCase{"AfterACommand", "xnlook\n", "wine.\n>"},
                      InputCase{"InTheMiddleOfALine", "xnlo", "wine.\n>lo"},
                      InputCase{"AccentedLetters", "xnp\xc3\xa2t\xc3\xa9\n",
                                ">p\xc3\xa2t\xc3\xa9\nWhat? Check your verb.\n>"},
                      InputCase{"InvalidUtf8Dropped",
                                "xna\xff\xc0\xaf\xed\xa0\x80"
                                "b\n",
                                ">ab\nWhat? Check your verb.\n>"},
                      InputCase{"AfterControlCharacters", "xna\x1b[31mb\x07\n",
                                ">[31mb\xe2\x80\xa2\nWhat? Check your verb.\n>"}),
    caseName<InputCase>);

TEST_F(GameOnPipes, WritesEveryLineOfTheGame)
{
    auto game = start();
    game->write("xnlook\n");
    game->closeInput();
    game->readToEnd();
    const std::string& output = game->output();
    EXPECT_EQ(output.find(TITLE), 0u) << output;
    EXPECT_NE(output.find(LOAD_QUESTION), std::string::npos) << output;
    EXPECT_NE(output.find(">look\n" + std::string(FIRST_ROOM)), std::string::npos) << output;
}

TEST_F(GameOnPipes, AFatalErrorEndsWithItsReportAndStatusOne)
{
    auto game = start();
    game->write("xy");  // and there is no saved game in this fresh directory
    game->closeInput();
    game->readToEnd();
    EXPECT_EQ(game->wait(), 1);
    const std::string& output = game->output();
    EXPECT_TRUE(isPlainText(output)) << output;
    EXPECT_NE(output.find("Loading...\nError 53 at pgm-ctr:"), std::string::npos) << output;
    EXPECT_EQ(output.back(), '\n') << output;
}

TEST_F(GameOnPipes, CarriageReturnAndLineFeedAreOneEnter)
{
    const auto play = [this](const char* input) {
        auto game = start();
        game->write(input);
        game->closeInput();
        game->readToEnd();
        return game->output();
    };
    const std::string unix = play("xnlook\nlook\n");
    EXPECT_EQ(count(unix, "\n>"), 3u) << unix;
    EXPECT_EQ(play("xnlook\r\nlook\r\n"), unix);
    EXPECT_EQ(play("xnlook\rlook\r"), unix);
}

TEST_F(GameOnPipes, ThePromptIsWrittenBeforeTheGameWaitsForALine)
{
    auto game = start();
    game->write("xn");
    EXPECT_TRUE(game->readUntil(FIRST_ROOM)) << game->output();
    EXPECT_TRUE(game->readUntil("wine.\n>")) << game->output();
    game->write("quit\n");
    EXPECT_TRUE(game->readUntil("Are you sure (y/n)?")) << game->output();
    game->write("y");
    EXPECT_TRUE(game->readUntil("thanks for playing")) << game->output();
    EXPECT_EQ(game->wait(), 0);
}

TEST_F(GameOnPipes, ALineTakenBackAfterItWentOutIsWrittenAgain)
{
    auto game = start();
    game->write("xnab");
    ASSERT_TRUE(game->readUntil("wine.\n>ab")) << game->output();
    game->write(
        "\x7f"
        "c\n");
    EXPECT_TRUE(game->readUntil("wine.\n>ab\n>ac\nWhat? Check your verb.\n>")) << game->output();
}

TEST_F(GameOnPipes, ALetterSplitBetweenTwoReadsIsOneLetter)
{
    auto game = start();
    game->write("xncaf\xc3");
    ASSERT_TRUE(game->readUntil("wine.\n>caf")) << game->output();
    game->write("\xa9\n");
    EXPECT_TRUE(game->readUntil(">caf\xc3\xa9\nWhat? Check your verb.\n>")) << game->output();
}

TEST_F(GameOnPipes, EndsQuietlyWhenNobodyReadsItsOutput)
{
    auto game = start();
    game->write("xn");
    ASSERT_TRUE(game->readUntil("wine.\n>")) << game->output();
    game->closeOutput();
    game->write("look\n");
    EXPECT_EQ(game->wait(), 0);
}

// --- Closed standard streams -------------------------------------------------------------

struct ClosedStreamCase {
    const char* name;
    const char* script;  // "$0" is the game
    const char* lastText;
};

class ClosedStream : public GameOnPipes, public ::testing::WithParamInterface<ClosedStreamCase> {};

// A closed descriptor is as good as /dev/null to the game: a closed input is the end of the
// input, and the game's own pipes never take the place of a standard stream.
TEST_P(ClosedStream, EndsAsWithNothingThere)
{
    auto game = startInShell(GetParam().script);
    game->closeInput();
    game->readToEnd();
    EXPECT_EQ(game->wait(), 0);
    EXPECT_TRUE(game->output().ends_with(GetParam().lastText)) << game->output();
}

INSTANTIATE_TEST_SUITE_P(
    Streams, ClosedStream,
    ::testing::Values(
        ClosedStreamCase{"Input", R"(exec "$0" <&-)", "@@@ Press any key to continue @@@\n"},
        ClosedStreamCase{"Output", R"(printf xn | "$0" >&-; echo "[exit=$?]")", "[exit=0]\n"},
        ClosedStreamCase{"InputAndOutput", R"("$0" <&- >&-; echo "[exit=$?]")", "[exit=0]\n"}),
    caseName<ClosedStreamCase>);

// --- Input without end -------------------------------------------------------------------

TEST_F(GameOnPipes, EndlessInputIsPlayedAsItIsReadAndASignalEndsIt)
{
    auto game = startInShell(R"((printf xn; exec yes look) | "$0" & echo $! > game.pid; wait $!)");
    // Turn after turn goes out while the input still flows, until thirst ends the game.
    EXPECT_TRUE(game->readUntil("You have died of thirst.")) << game->output().substr(0, 2000);
    const pid_t pid = gamePid();
    ASSERT_GT(pid, 0);
    kill(pid, SIGTERM);
    EXPECT_EQ(game->wait(), 0);
    EXPECT_TRUE(isPlainText(game->output()));
}

TEST_F(GameOnPipes, EndlessInputEndsWhenTheReaderHasSeenEnough)
{
    auto game = startInShell(R"((printf xn; exec yes look) | "$0" | head -n 40)");
    game->readToEnd();
    EXPECT_EQ(game->wait(), 0);
    EXPECT_EQ(count(game->output(), "\n"), 40u) << game->output();
}

}  // namespace

}  // namespace vellumore::e2e
