// The line history's ring: a long game forgets its oldest lines and keeps the others in order.
#include "console/line_editor.hpp"

#include <gtest/gtest.h>

#include <string>

namespace vellumore {
namespace {

// Numbered lines go into the history, directly or through a LineEditor, until the oldest are
// pushed out, and the numbers show which are left. The editor needs begin before a line's keys and
// finish after them for Up to find that line later.
std::string numbered(int n) { return "line " + std::to_string(n); }

void type(LineEditor& editor, std::string_view text)
{
    for (char ch : text) editor.press(Key(1, ch));
}

TEST(LineHistoryTest, KeepsTheLatestLinesInOrderOnceItWraps)
{
    LineHistory history;
    // Enough to go round the ring twice and stop partway through it.
    const int typed = static_cast<int>(LineHistory::KEPT) * 2 + 123;
    for (int n = 0; n < typed; ++n) history.add(numbered(n));
    ASSERT_EQ(history.size(), LineHistory::KEPT);
    const int oldest = typed - static_cast<int>(LineHistory::KEPT);
    for (std::size_t i = 0; i < history.size(); ++i)
        EXPECT_EQ(history[i], numbered(oldest + static_cast<int>(i))) << "at " << i;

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
    for (std::size_t up = 0; up < LineHistory::KEPT; ++up) editor.press(specialKey(scan::UP));
    EXPECT_EQ(editor.typed(), "a8") << "the oldest kept line that begins with a";
}

}  // namespace
}  // namespace vellumore
