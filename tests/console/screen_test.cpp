// The screen model: the fit check, the break at column 80, scrolling, clearing and colours;
// the log of lines, which forgets the oldest.
#include <gtest/gtest.h>

#include <string>

#include "console/screen.hpp"

namespace vellumore {
namespace {

// For a row of blanks find_last_not_of gives npos, and npos + 1 is 0, so the whole text is erased
// and an empty string comes back.
std::string trimmed(std::string text) { return text.erase(text.find_last_not_of(' ') + 1); }

TEST(ScreenTest, LongTextBreaksAtColumnEightyRegardlessOfWords)
{
    Screen screen;
    // 173 is 80 + 80 + 13: two full rows and 13 characters on the third, which leaves the cursor
    // at column 14.
    const std::string text(173, 'x');
    screen.write(text);
    EXPECT_EQ(screen.rowText(1), std::string(80, 'x'));
    EXPECT_EQ(screen.rowText(2), std::string(80, 'x'));
    EXPECT_EQ(trimmed(screen.rowText(3)), std::string(13, 'x'));
    EXPECT_EQ(screen.cursorLine(), 3);
    EXPECT_EQ(screen.cursorColumn(), 14);
    EXPECT_EQ(screen.log().line(0), text) << "the log keeps the text as one line";
}

// Columns and lines count from 1. A text fits when startColumn + length - 1 is at most 80.
struct FitCase {
    int startColumn;
    int length;
    int expectedLine;  // where the text's first character lands
    int expectedColumn;
};

class FitCheckTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitCheckTest, TextThatWouldRunPastColumnEightyStartsOnAFreshLine)
{
    const FitCase c = GetParam();
    Screen screen;
    // startColumn - 1 dots bring the cursor to startColumn; for column 1 that is an empty write.
    // The dots differ from the x's, so the cell found tells which write filled it.
    screen.write(std::string(static_cast<std::size_t>(c.startColumn - 1), '.'));
    screen.write(std::string(static_cast<std::size_t>(c.length), 'x'));
    EXPECT_EQ(screen.cell(c.expectedLine, c.expectedColumn).ch, 'x');
    EXPECT_NE(screen.cell(c.expectedLine, c.expectedColumn - 1).ch, 'x');
}

// The pairs sit on both sides of the limit: 76 + 6 - 1 is 81 and moves down, 75 + 6 - 1 is 80 and
// stays. A text of 81 characters would not fit on a fresh line either, so it starts where the
// cursor is and breaks.
INSTANTIATE_TEST_SUITE_P(Cases, FitCheckTest,
                         ::testing::Values(FitCase{79, 3, 2, 1},   // would end at 81: new line
                                           FitCase{79, 2, 1, 79},  // ends at 80: fits
                                           FitCase{79, 81, 1,
                                                   79},           // longer than a line: no new line
                                           FitCase{76, 6, 2, 1},  // " 1000 " at column 76
                                           FitCase{75, 6, 1, 75}, FitCase{1, 80, 1, 1}));

TEST(ScreenTest, EndLineAfterAFullLineLeavesAnEmptyLine)
{
    Screen screen;
    screen.write(std::string(80, 'x'));
    screen.endLine();
    screen.write("y");
    EXPECT_EQ(trimmed(screen.rowText(2)), "");
    EXPECT_EQ(screen.cell(3, 1).ch, 'y');
}

TEST(ScreenTest, EndLineAtColumnOneGivesAnEmptyLine)
{
    Screen screen;
    screen.endLine();
    screen.endLine();
    screen.write("z");
    EXPECT_EQ(screen.cell(3, 1).ch, 'z');
}

TEST(ScreenTest, ScrollsWhenALineIsEndedOnTheBottomLine)
{
    Screen screen;
    for (int i = 1; i <= 25; ++i) {
        screen.write("line" + std::to_string(i));
        // The 25th line is left open, so that the scroll comes from the single endLine() after the
        // first check and not from the loop.
        if (i < 25) screen.endLine();
    }
    EXPECT_EQ(trimmed(screen.rowText(1)), "line1");
    screen.endLine();
    EXPECT_EQ(trimmed(screen.rowText(1)), "line2");
    EXPECT_EQ(trimmed(screen.rowText(24)), "line25");
    EXPECT_EQ(trimmed(screen.rowText(25)), "");
    EXPECT_EQ(screen.cursorLine(), 25);
}

// Many screenfuls, and one text that wraps through several scrolls: every row in its order,
// and erasing back across a row still finds the cell above.
TEST(ScreenTest, ScrollingPastManyScreenfulsKeepsTheRowsInOrder)
{
    Screen screen;
    for (int i = 1; i <= 60; ++i) {
        screen.write("line" + std::to_string(i));
        screen.endLine();
    }
    // 60 ended lines need 36 scrolls to leave the cursor on row 25, so row 1 shows line37 and row
    // 24 line60.
    for (int row = 1; row <= 24; ++row)
        EXPECT_EQ(trimmed(screen.rowText(row)), "line" + std::to_string(36 + row));
    // 242 characters from row 25 take three full rows and two columns of a fourth: three scrolls,
    // which move line60 from row 24 to row 21.
    screen.write(std::string(80 * 3, 'w') + "xy");
    EXPECT_EQ(trimmed(screen.rowText(21)), "line60");
    for (int row = 22; row <= 24; ++row) EXPECT_EQ(screen.rowText(row), std::string(80, 'w'));
    EXPECT_EQ(trimmed(screen.rowText(25)), "xy");
    screen.eraseBack();
    screen.eraseBack();
    screen.eraseBack();
    EXPECT_EQ(screen.cursorLine(), 24);
    EXPECT_EQ(screen.cursorColumn(), 80);
    EXPECT_EQ(screen.cell(24, 80).ch, ' ');
    EXPECT_EQ(screen.log().line(60), std::string(80 * 3 - 1, 'w'));
}

TEST(ScreenTest, FillingTheBottomLineScrollsOnlyWhenMoreComes)
{
    Screen screen;
    for (int i = 1; i < 25; ++i) screen.endLine();
    screen.write("top");  // line 25
    // The cursor is on the bottom line already, so each of these 24 ends scrolls once and carries
    // "top" up to row 1.
    for (int i = 1; i <= 24; ++i) screen.endLine();
    screen.write(std::string(80, 'b'));
    EXPECT_EQ(screen.cursorLine(), 26) << "below the bottom, not yet scrolled";
    EXPECT_EQ(screen.rowText(25), std::string(80, 'b'));
    screen.write("c");
    EXPECT_EQ(screen.rowText(24), std::string(80, 'b'));
    EXPECT_EQ(screen.cell(25, 1).ch, 'c');
}

TEST(ScreenTest, FullBottomLineThenEndLineLeavesOneEmptyLine)
{
    Screen screen;
    for (int i = 1; i < 25; ++i) screen.endLine();
    screen.write(std::string(80, 'b'));
    // Two scrolls happen here: the one the full line had left waiting and the one for the line's
    // end. That is why the b's stand on row 23 and not on row 24.
    screen.endLine();
    EXPECT_EQ(screen.rowText(23), std::string(80, 'b'));
    EXPECT_EQ(trimmed(screen.rowText(24)), "");
    EXPECT_EQ(screen.cursorLine(), 25);
}

TEST(ScreenTest, ClearingFillsWithTheCurrentColoursAndHomesTheCursor)
{
    Screen screen;
    screen.write("abc");
    screen.setColors(10, 2);
    screen.clear();
    // One corner held a letter and the other was never written; both must come out the same.
    EXPECT_EQ(screen.cell(1, 1), (Cell{' ', 10, 2}));
    EXPECT_EQ(screen.cell(25, 80), (Cell{' ', 10, 2}));
    EXPECT_EQ(screen.cursorLine(), 1);
    EXPECT_EQ(screen.cursorColumn(), 1);
}

TEST(ScreenTest, ColoursApplyToLaterOutputOnly)
{
    Screen screen;
    screen.write("a");
    screen.setColors(10, 2);
    screen.write("b");
    // The 7 and 0 are the colours a new screen starts with; setColors() leaves the cells already
    // written as they are.
    EXPECT_EQ(screen.cell(1, 1), (Cell{'a', 7, 0}));
    EXPECT_EQ(screen.cell(1, 2), (Cell{'b', 10, 2}));
}

TEST(ScreenTest, ControlCharactersAreGlyphsNotActions)
{
    Screen screen;
    screen.write("a\tb\nc\rd");
    EXPECT_EQ(screen.cursorLine(), 1);
    // Seven characters, each taking one cell, put the cursor at column 8.
    EXPECT_EQ(screen.cursorColumn(), 8);
    EXPECT_EQ(screen.cell(1, 2).ch, '\t');
}

TEST(ScreenTest, ErasingBackFromColumnOneGoesToColumnEightyAbove)
{
    Screen screen;
    screen.write(std::string(80, 'x'));
    screen.eraseBack();
    EXPECT_EQ(screen.cursorLine(), 1);
    EXPECT_EQ(screen.cursorColumn(), 80);
    EXPECT_EQ(screen.cell(1, 80).ch, ' ');
}

TEST(TextLogTest, TheLastTwoThousandLinesAreKeptAndTheNumbersGoOn)
{
    TextLog log;
    for (int i = 0; i < 2500; ++i) {
        log.append(std::to_string(i));
        log.endLine();
    }
    log.append("x");
    log.append("y");
    log.eraseLast();
    EXPECT_EQ(log.endIndex(), 2501u);
    EXPECT_EQ(log.firstKept(), 501u);
    // A number outside the kept range, too old here or too high in the last check, gives an empty
    // text.
    EXPECT_EQ(log.line(500), "") << "forgotten";
    EXPECT_EQ(log.line(501), "501");
    EXPECT_EQ(log.line(2499), "2499");
    EXPECT_EQ(log.line(2500), "x") << "the current line";
    EXPECT_EQ(log.line(2501), "");
}

}  // namespace
}  // namespace vellumore
