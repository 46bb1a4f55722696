// The reading view's updates: each line handed over once when it ends, the line being written
// beside it, and the PC's glyphs in UTF-8 as the plain host writes them.
#include "web/reading_lines.hpp"

#include <gtest/gtest.h>

namespace vellumore {
namespace {

TEST(ReadingLinesTest, EachLineIsHandedOverOnceWhenItEnds)
{
    Screen screen;
    ReadingLines lines;
    screen.write("Are you playing a saved game (y/n)?");
    ReadingUpdate update = lines.update(screen.log());
    EXPECT_EQ(update.finished, "");
    EXPECT_EQ(update.current, "Are you playing a saved game (y/n)?");
    EXPECT_TRUE(update.changed);

    EXPECT_FALSE(lines.update(screen.log()).changed);

    screen.write("n");
    screen.endLine();
    screen.write("Inside a Small Tavern");
    screen.endLine();
    screen.endLine();
    screen.write(">");
    update = lines.update(screen.log());
    EXPECT_EQ(update.finished, "Are you playing a saved game (y/n)?n\nInside a Small Tavern\n\n");
    EXPECT_EQ(update.current, ">");
}

TEST(ReadingLinesTest, ALineTakenBackIsTheCurrentLineAsItStands)
{
    Screen screen;
    ReadingLines lines;
    screen.write(">lok");
    lines.update(screen.log());
    screen.eraseBack();
    screen.eraseBack();
    screen.write("ook");
    const ReadingUpdate update = lines.update(screen.log());
    EXPECT_EQ(update.current, ">look");
    EXPECT_TRUE(update.changed);
}

TEST(ReadingLinesTest, ALineLongerThanTheScreenIsOneLineAndGlyphsAreUtf8)
{
    Screen screen;
    ReadingLines lines;
    const std::string wide(100, 'x');
    screen.write(wide);
    screen.write("\xdb");  // the PC's full block
    screen.endLine();
    EXPECT_EQ(lines.update(screen.log()).finished, wide + "\u2588\n");
}

}  // namespace
}  // namespace vellumore
