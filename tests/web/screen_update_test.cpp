// The widget's update: sent to a terminal that shows one screen, it shows the game's next.
#include "web/screen_update.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

#include "pcscreen/pc_charset.hpp"

namespace vellumore {
namespace {

// Just enough of a terminal for the update: cursor moves, 16-colour SGR, UTF-8 glyphs, and
// the wait to wrap after the last column that real terminals have.
class TinyTerminal {
public:
    // Its cursor where the game's stood when it showed this screen.
    explicit TinyTerminal(const ScreenImage& shown)
        : image_(shown),
          line_(std::min(shown.cursorLine, SCREEN_LINES)),
          column_(shown.cursorColumn)
    {
    }

    // Plays the update from front to back: each pass takes off either one whole escape sequence or
    // one UTF-8 glyph, so the loop ends when the text is used up. A failed ASSERT leaves only this
    // function, or only put() when it fails there; the failure is recorded all the same.
    void apply(std::string_view text)
    {
        while (!text.empty()) {
            if (text.starts_with("\x1b[")) {
                // The first H or m ends the sequence, since cursor moves and colours are all this
                // terminal knows. For "\x1b[3;10H" the end is index 6 and the parameters are
                // "3;10".
                const std::size_t end = text.find_first_of("Hm");
                ASSERT_NE(end, std::string_view::npos);
                const std::string parameters(text.substr(2, end - 2));
                if (text[end] == 'H')
                    move(parameters);
                else
                    colour(parameters);
                text.remove_prefix(end + 1);
                continue;
            }
            // A glyph may take several bytes, so the decoder's length decides how far to advance.
            // An incomplete or broken character fails the test.
            const Utf8Char next = decodeUtf8(text);
            ASSERT_EQ(next.status, Utf8Char::Status::COMPLETE);
            put(next.glyph);
            text.remove_prefix(next.length);
        }
    }
    const ScreenImage& image() const { return image_; }
    int line() const { return line_; }
    int column() const { return column_; }

private:
    void move(const std::string& parameters)
    {
        // Line and column count from 1, as in ScreenImage::at. Both numbers must be written out:
        // std::stoi throws on an empty text, so the short form "\x1b[H" is not accepted.
        const std::size_t semicolon = parameters.find(';');
        line_ = std::stoi(parameters.substr(0, semicolon));
        column_ = std::stoi(parameters.substr(semicolon + 1));
    }
    void colour(const std::string& parameters)
    {
        // "0;9f;4b" or "0;3f;4b", as sgrFor writes them for 16 colours.
        const int fg = std::stoi(parameters.substr(2, 2));
        // The offsets are fixed, because every part has a known width: in "0;92;42" the foreground
        // is characters 2 and 3, the background 5 and 6.
        const int bg = std::stoi(parameters.substr(5, 2));
        // Turns an ANSI colour number back into the PC's by searching ansiColor for it, as the two
        // number their colours in different orders.
        auto pc = [](int ansi) {
            for (int c = 0; c < 8; ++c)
                if (ansiColor(c) == ansi) return c;
            return -1;
        };
        // Codes from 90 are the bright foregrounds, PC colours 8 to 15: 92 becomes pc(2) + 8.
        // Backgrounds have no bright form here, so they stay within 0 to 7.
        fg_ = static_cast<std::uint8_t>(fg >= 90 ? pc(fg - 90) + 8 : pc(fg - 30));
        bg_ = static_cast<std::uint8_t>(pc(bg - 40));
    }
    void put(char32_t glyph)
    {
        // After a glyph in the last column the cursor rests one past it, and only another glyph
        // moves it down. That is why the bottom right cell can be filled without a scroll.
        if (column_ > SCREEN_COLUMNS) {  // the wrap that waited for this glyph
            column_ = 1;
            ++line_;
        }
        ASSERT_LE(line_, SCREEN_LINES) << "the update would scroll the widget";
        // The image holds PC character codes, so the glyph is turned back into one before it is
        // stored and compared with the game's cells.
        const auto ch = pcCharFor(glyph);
        ASSERT_TRUE(ch.has_value());
        image_.at(line_, column_++) = Cell{*ch, fg_, bg_};
    }

    ScreenImage image_;
    int line_;
    int column_;
    // Grey on black until the update sets a colour, unlike the green of the test screens: an
    // update that forgot its colours would give different cells.
    std::uint8_t fg_ = 7;
    std::uint8_t bg_ = 0;
};

ScreenImage greenScreen()
{
    ScreenImage image;
    for (Cell& cell : image.cells) cell = Cell{' ', 10, 2};
    return image;
}

// Sets one cell per byte, each byte being a PC character code, on background 2. It does not wrap,
// so the text must fit in the rest of the line, and it leaves the image's cursor alone.
void write(ScreenImage& image, int line, int column, std::string_view text, std::uint8_t fg = 10)
{
    for (char ch : text) image.at(line, column++) = Cell{static_cast<unsigned char>(ch), fg, 2};
}

// One case of the table: make edits a copy of the shown screen into the next one, and name becomes
// part of the test's name, so it must be unique and made of letters and digits.
struct Change {
    const char* name;
    void (*make)(ScreenImage& next);
};

void PrintTo(const Change& change, std::ostream* out) { *out << change.name; }

class ScreenUpdateTest : public ::testing::TestWithParam<Change> {};

TEST_P(ScreenUpdateTest, TurnsTheShownScreenIntoTheNext)
{
    ScreenImage shown = greenScreen();
    write(shown, 3, 1, ">get food");
    // The nine characters of ">get food" fill columns 1 to 9, so the cursor waits in column 10.
    shown.cursorLine = 3, shown.cursorColumn = 10;
    ScreenImage next = shown;
    GetParam().make(next);

    TinyTerminal terminal(shown);
    terminal.apply(screenUpdate(&shown, next));
    EXPECT_EQ(terminal.image().cells, next.cells);
    EXPECT_EQ(terminal.line(), std::min(next.cursorLine, SCREEN_LINES));
    EXPECT_EQ(terminal.column(), next.cursorColumn);
}

TEST(ScreenUpdate, NothingChangedSendsNothing)
{
    const ScreenImage shown = greenScreen();
    EXPECT_EQ(screenUpdate(&shown, shown), "");
}

TEST(ScreenUpdate, WithoutAShownScreenEveryCellIsWritten)
{
    ScreenImage next = greenScreen();
    write(next, 1, 1, "@@@ Vellumore @@@");
    // The null pointer says that nothing is known of what the terminal shows, so even cells that
    // might match already have to be sent.
    TinyTerminal terminal(ScreenImage{});
    terminal.apply(screenUpdate(nullptr, next));
    EXPECT_EQ(terminal.image().cells, next.cells);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ScreenUpdateTest,
    ::testing::Values(Change{"AnEchoedKey",
                             [](ScreenImage& next) {
                                 write(next, 3, 10, "x");
                                 next.cursorLine = 3, next.cursorColumn = 11;
                             }},
                      Change{"AnErasedKey",
                             [](ScreenImage& next) {
                                 write(next, 3, 9, " ");
                                 next.cursorLine = 3, next.cursorColumn = 9;
                             }},
                      Change{"TheLastColumnAndTheNextLine",
                             [](ScreenImage& next) {
                                 write(next, 3, 78, "abc");
                                 write(next, 4, 1, "de");
                                 next.cursorLine = 4, next.cursorColumn = 3;
                             }},
                      Change{"TheBottomRightCell",
                             [](ScreenImage& next) {
                                 write(next, 25, 80, "z");
                                 next.cursorLine = 26, next.cursorColumn = 1;
                             }},
                      Change{"TwoRunsApart",
                             [](ScreenImage& next) {
                                 write(next, 5, 1, "Ok.");
                                 write(next, 5, 40, "Ok.");
                                 next.cursorLine = 6, next.cursorColumn = 1;
                             }},
                      Change{"TheErrorReportsColours",
                             [](ScreenImage& next) {
                                 write(next, 6, 1, "Error 53", 7);
                                 // write() gives each cell background 2, so the eight cells of
                                 // "Error 53" are set to black afterwards.
                                 for (int column = 1; column <= 8; ++column)
                                     next.at(6, column).bg = 0;
                                 next.cursorLine = 6, next.cursorColumn = 9;
                             }},
                      Change{"OnlyTheCursor", [](ScreenImage& next) { next.cursorColumn = 40; }}),
    [](const ::testing::TestParamInfo<Change>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace vellumore
