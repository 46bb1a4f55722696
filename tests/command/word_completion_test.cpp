// Tab at the prompt: the game's words completed in the line as the player sees it.
#include <gtest/gtest.h>

#include "command/word_completion.hpp"
#include "console/console.hpp"
#include "support/fake_host.hpp"

namespace vellumore {
namespace {

using testing::FakeHost;

class CompletionTest : public ::testing::Test {
protected:
    CompletionTest() { console.setCompleter(wordsAfter); }

    // Types the keys ("\t" is Tab), then Enter; gives the line as the screen shows it.
    std::string shownAfter(std::string_view keys)
    {
        for (char ch : keys) host.key(Key(1, ch));
        host.key("\r");
        console.readLine();
        return std::string(console.screen().log().line(0).substr(1));
    }

    FakeHost host;
    Console console{host};
};

struct CompletionCase {
    const char* typed;
    const char* shown;
};

class CompletionTable : public CompletionTest,
                        public ::testing::WithParamInterface<CompletionCase> {};

TEST_P(CompletionTable, CompletesTheWordAtTheEndOfTheLine)
{
    EXPECT_EQ(shownAfter(GetParam().typed), GetParam().shown) << GetParam().typed;
}

INSTANTIATE_TEST_SUITE_P(
    Words, CompletionTable,
    ::testing::Values(
        // One word fits: it is completed, with a blank when the line goes on.
        CompletionCase{"exa\t", "examine "}, CompletionCase{"get lan\t", "get lantern "},
        CompletionCase{"put food i\t", "put food in "},
        CompletionCase{"put food in kn\t", "put food in knapsack "},
        CompletionCase{"  exa\t", "  examine "},
        // A whole-line command takes no blank: "inventory " would be read as verb and noun.
        CompletionCase{"inve\t", "inventory"}, CompletionCase{"go nor\t", "go north"},
        CompletionCase{"save g\t", "save game"},
        // Several fit: their shared beginning, which may be what is typed already.
        CompletionCase{"n\t", "n"}, CompletionCase{"i\t", "i"}, CompletionCase{"dr\t", "dr"},
        CompletionCase{"get spe\t", "get spellbook "}, CompletionCase{"get bo\t", "get bo"},
        // None fits, or nothing is left to add.
        CompletionCase{"xyz\t", "xyz"}, CompletionCase{"\t", ""},
        CompletionCase{"get lantern\t", "get lantern "},
        CompletionCase{"get lantern \t", "get lantern "}, CompletionCase{"xyz lan\t", "xyz lan"},
        CompletionCase{"get food lan\t", "get food lan"},
        CompletionCase{"put xyz i\t", "put xyz i"},
        CompletionCase{"get food, ex\t", "get food, ex"},
        // Typing goes on after a completion; Tab itself is never a character of the line.
        CompletionCase{"ex\tfo\t", "examine food "}, CompletionCase{"\tlook", "look"}));

TEST_F(CompletionTest, StopsAtTheLastCharacterALineMayHold)
{
    const std::string blanks(LINE_INPUT_MAX - 4, ' ');
    const std::string shown = shownAfter(blanks + "exa\t");
    EXPECT_EQ(shown, blanks + "exam");
    EXPECT_EQ(shown.size(), LINE_INPUT_MAX);
}

TEST_F(CompletionTest, WrapsAtColumnEightyAsTypedCharactersDo)
{
    // The prompt and 78 characters reach column 79; the completion runs past column 80.
    const std::string blanks(75, ' ');
    shownAfter(blanks + "exa\t");
    EXPECT_EQ(console.screen().rowText(1), ">" + blanks + "exam");
    EXPECT_EQ(console.screen().rowText(2).substr(0, 5), "ine  ");
}

TEST(CompletionOff, WithoutACompleterTabIsTyped)
{
    FakeHost host;
    Console console{host};
    for (const char* key : {"a", "\t", "b", "\r"}) host.key(key);
    EXPECT_EQ(console.readLine(), "a\tb");
}

}  // namespace
}  // namespace vellumore
