// The screen copy written out as text: how far down it goes, and its colours.
#include "pcscreen/screen_image.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/case_name.hpp"

namespace vellumore {
namespace {

using testing::caseName;
using testing::PrintTo;  // failing cases are reported by name

struct LastLineCase {
    const char* name;
    std::vector<int> linesWithText;
    int cursorLine;
    int cursorColumn;
    int shown;
};

ScreenImage imageOf(const LastLineCase& c)
{
    ScreenImage image;
    // One character in the first column is enough to make a line count; an empty list leaves the
    // screen blank.
    for (int line : c.linesWithText) image.at(line, 1).ch = 'x';
    image.cursorLine = c.cursorLine;
    image.cursorColumn = c.cursorColumn;
    return image;
}

class LastLineShownTest : public ::testing::TestWithParam<LastLineCase> {};

TEST_P(LastLineShownTest, EndsWhereTheShellsPromptTakesOver)
{
    EXPECT_EQ(lastLineShown(imageOf(GetParam())), GetParam().shown);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, LastLineShownTest, ::testing::Values(
    LastLineCase{"EmptyScreen",                 {},           1,  1,  0},
    LastLineCase{"CursorAfterTextOnItsLine",    {1},          1,  4,  1},
    LastLineCase{"CursorAtTheStartOfALine",     {1, 2, 3},    4,  1,  3},
    LastLineCase{"CursorOnABlankLineMidway",    {1},          5,  3,  5},
    LastLineCase{"TextBelowTheCursor",          {1, 10},      2,  1,  10},
    LastLineCase{"CursorAtTheStartOfTheBottom", {1, 24},      25, 1,  24},
    LastLineCase{"CursorWithinTheBottom",       {1},          25, 2,  25},
    LastLineCase{"CursorBelowTheBottom",        {1, 25},      26, 1,  25}),
    caseName<LastLineCase>);
// clang-format on

TEST(LastLineShownTest, ACellOfByteZeroIsBlank)
{
    ScreenImage image;
    image.at(7, 40).ch = 0;
    image.at(3, 80).ch = '.';
    EXPECT_EQ(lastLineShown(image), 3);
}

struct CursorCase {
    const char* name;
    int line;
    int column;
    CursorPlace shown;
};

class ShownCursorTest : public ::testing::TestWithParam<CursorCase> {};

TEST_P(ShownCursorTest, StandsWhereTheTerminalCanShowIt)
{
    ScreenImage image;
    image.cursorLine = GetParam().line;
    image.cursorColumn = GetParam().column;
    EXPECT_EQ(shownCursor(image), GetParam().shown);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, ShownCursorTest, ::testing::Values(
    CursorCase{"TopLeft",            1,  1,  {1, 1}},
    CursorCase{"MidScreen",          10, 5,  {10, 5}},
    CursorCase{"LastCell",           25, 80, {25, 80}},
    CursorCase{"BelowTheBottomLine", 26, 1,  {25, 80}}),
    caseName<CursorCase>);
// clang-format on

struct TextCase {
    const char* name;
    ColorDepth depth;
    bool unicode;
    std::string expected;  // the first line of the text, without its blanks
};

class ScreenAsTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(ScreenAsTextTest, WritesColoursOnlyWhereTheyChange)
{
    ScreenImage image;
    // The blanks are coloured too, so the colours must change back after the 'b'. Coloured blanks
    // are still no text: only the first line is expected in the output.
    for (Cell& cell : image.cells) cell = Cell{' ', 10, 2};  // light green on green
    image.at(1, 1) = Cell{'a', 10, 2};
    // Same colours as the 'a', so no code is expected between them. The cell comes out as a glyph
    // in Unicode and as '?' without it.
    image.at(1, 2) = Cell{0x01, 10, 2};
    image.at(1, 3) = Cell{'b', 7, 0};
    image.cursorLine = 2;
    const std::string reset = GetParam().depth == ColorDepth::NONE ? "" : "\x1b[0m";
    // The three characters and 77 blanks fill the 80 columns. The reset comes before the line end,
    // and is absent when no colours are written.
    EXPECT_EQ(screenAsText(image, GetParam().depth, GetParam().unicode),
              GetParam().expected + std::string(77, ' ') + reset + "\r\n");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Depths, ScreenAsTextTest, ::testing::Values(
    TextCase{"SixteenColours", ColorDepth::SIXTEEN, true,
             "\x1b[0;92;42ma\xe2\x98\xba\x1b[0;37;40mb\x1b[0;92;42m"},
    TextCase{"EightColoursBrightenWithBold", ColorDepth::EIGHT, true,
             "\x1b[0;1;32;42ma\xe2\x98\xba\x1b[0;37;40mb\x1b[0;1;32;42m"},
    TextCase{"NoColoursAndNoUnicode", ColorDepth::NONE, false, "a?b"}),
    caseName<TextCase>);
// clang-format on

}  // namespace
}  // namespace vellumore
