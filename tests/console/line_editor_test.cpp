// The line history's ring: a long game forgets its oldest lines and keeps the others in order;
// the word erase.
#include "console/line_editor.hpp"

#include <gtest/gtest.h>

#include <string>

namespace vellumore {
namespace {

std::string numbered(int n) { return "line " + std::to_string(n); }

// Each character goes in as a key press of its own, and the echo that press() returns is dropped.
void type(LineEditor& editor, std::string_view text)
{
    for (char ch : text) editor.press(Key(1, ch));
}

TEST(LineHistoryTest, KeepsTheLatestLinesInOrderOnceItWraps)
{
    LineHistory history;
    // Two full turns of the ring and 123 lines more, so the oldest kept line is number KEPT + 123
    // and does not sit where the first line was stored.
    const int typed = static_cast<int>(LineHistory::KEPT) * 2 + 123;
    for (int n = 0; n < typed; ++n) history.add(numbered(n));
    ASSERT_EQ(history.size(), LineHistory::KEPT);
    const int oldest = typed - static_cast<int>(LineHistory::KEPT);
    for (std::size_t i = 0; i < history.size(); ++i)
        EXPECT_EQ(history[i], numbered(oldest + static_cast<int>(i))) << "at " << i;

    // A full ring keeps its size whatever is added, so the size alone proves little; had either
    // line been stored, history[0] would have moved on to oldest + 1.
    history.add(numbered(typed - 1));
    history.add("");
    EXPECT_EQ(history.size(), LineHistory::KEPT) << "a repeat of the latest and an empty line";
    EXPECT_EQ(history[0], numbered(oldest));
}

TEST(LineHistoryTest, UpWalksBackToTheOldestKeptLineAcrossTheWrap)
{
    LineEditor editor;
    for (int n = 0; n < static_cast<int>(LineHistory::KEPT) + 7; ++n) {
        editor.begin();
        type(editor, (n % 2 == 0 ? "a" : "b") + std::to_string(n));
        editor.finish();
    }
    editor.begin();
    type(editor, "a");
    editor.press(specialKey(scan::UP));
    EXPECT_EQ(editor.typed(), "a" + std::to_string(LineHistory::KEPT + 6)) << "the latest with a";
    // Only every second line begins with a, so these presses outnumber the matches: the walk must
    // stay on the last one found.
    for (std::size_t up = 0; up < LineHistory::KEPT; ++up) editor.press(specialKey(scan::UP));
    EXPECT_EQ(editor.typed(), "a8") << "the oldest kept line that begins with a";
}

struct WordEraseCase {
    const char* typed;
    const char* left;  // what stays after one Alt+Backspace
};

class WordEraseTest : public ::testing::TestWithParam<WordEraseCase> {};

// As a terminal's werase: the blanks at the end go with the word before them.
TEST_P(WordEraseTest, ErasesTheLastWordAndTheBlanksAfterIt)
{
    const WordEraseCase c = GetParam();
    LineEditor editor;
    editor.begin();
    type(editor, c.typed);
    const LineEcho echo = editor.press(specialKey(scan::ALT_BACKSPACE));
    EXPECT_EQ(editor.typed(), c.left);
    // For "get lantern  " 13 characters shrink to 4, so the echo asks for 9 to be erased.
    EXPECT_EQ(echo.erase, std::string_view(c.typed).size() - std::string_view(c.left).size());
    EXPECT_EQ(echo.text, "");
}

INSTANTIATE_TEST_SUITE_P(Cases, WordEraseTest,
                         ::testing::Values(WordEraseCase{"get lantern", "get "},
                                           WordEraseCase{"get lantern  ", "get "},
                                           WordEraseCase{"  look", "  "}, WordEraseCase{"look", ""},
                                           WordEraseCase{"   ", ""}, WordEraseCase{"", ""}));

TEST(WordEraseTest, EndsAWalkThroughTheHistory)
{
    LineEditor editor;
    for (const char* line : {"get food", "get lantern"}) {
        editor.begin();
        type(editor, line);
        editor.finish();
    }
    editor.begin();
    editor.press(specialKey(scan::UP));
    editor.press(specialKey(scan::ALT_BACKSPACE));
    // The line is now "get f", which passes over the later "get lantern".
    type(editor, "f");
    editor.press(specialKey(scan::UP));
    EXPECT_EQ(editor.typed(), "get food") << "Up looks for what is typed now";
}

}  // namespace
}  // namespace vellumore
