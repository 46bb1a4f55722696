// The screen copy, and the same screen written out as text with SGR colours.
#include "pcscreen/screen_image.hpp"

#include <algorithm>
#include <optional>

#include "pcscreen/pc_charset.hpp"
#include "pcscreen/pc_palette.hpp"

namespace vellumore {

namespace {

std::size_t indexOf(int line, int column)
{
    return static_cast<std::size_t>((line - 1) * SCREEN_COLUMNS + (column - 1));
}

}  // namespace

ScreenImage ScreenImage::of(const Screen& screen)
{
    ScreenImage image;
    for (int line = 1; line <= SCREEN_LINES; ++line)
        for (int column = 1; column <= SCREEN_COLUMNS; ++column)
            image.at(line, column) = screen.cell(line, column);
    // Copied as it stands, even below the bottom line; shownCursor and lastLineShown each bring it
    // back into range.
    image.cursorLine = screen.cursorLine();
    image.cursorColumn = screen.cursorColumn();
    return image;
}

const Cell& ScreenImage::at(int line, int column) const { return cells[indexOf(line, column)]; }

Cell& ScreenImage::at(int line, int column) { return cells[indexOf(line, column)]; }

std::string sgrFor(const Cell& cell, ColorDepth depth)
{
    // The low three bits pick the hue and bit 3 the brightness: light red, 12, gives ANSI 1 and
    // bright, so "91" with sixteen colours and "1;31" with eight. A background loses its bit 3 and
    // is drawn dark.
    const int fg = ansiColor(cell.fg & 7);
    const int bg = ansiColor(cell.bg & 7);
    const bool bright = cell.fg >= 8;
    if (depth == ColorDepth::SIXTEEN)
        return "\x1b[0;" + std::to_string((bright ? 90 : 30) + fg) + ";" + std::to_string(40 + bg) +
               "m";
    return std::string("\x1b[0;") + (bright ? "1;" : "") + std::to_string(30 + fg) + ";" +
           std::to_string(40 + bg) + "m";
}

int ansiColor(int pcColor) { return ANSI_OF_PC[static_cast<std::size_t>(pcColor & 7)]; }

CursorPlace shownCursor(const ScreenImage& image)
{
    if (image.cursorLine > SCREEN_LINES) return {SCREEN_LINES, SCREEN_COLUMNS};
    return {image.cursorLine, image.cursorColumn};
}

int lastLineShown(const ScreenImage& image)
{
    // Where a PC program ends, the prompt takes the cursor's place: the lines from there on
    // are left out while nothing stands on them.
    int last = std::min(image.cursorLine, SCREEN_LINES + 1) - (image.cursorColumn == 1 ? 1 : 0);
    for (int line = SCREEN_LINES; line > last; --line) {
        for (int column = 1; column <= SCREEN_COLUMNS; ++column) {
            // Only the glyph counts: a blank on a coloured background is still nothing.
            const unsigned char ch = image.at(line, column).ch;
            if (ch != ' ' && ch != 0) return line;
        }
    }
    return std::min(last, SCREEN_LINES);
}

std::string screenAsText(const ScreenImage& image, ColorDepth depth, bool unicode)
{
    std::string text;
    const int last = lastLineShown(image);
    for (int line = 1; line <= last; ++line) {
        // Starts empty on every line because the line before ended with a reset, so the first cell
        // must set its colours again.
        std::optional<Cell> colours;  // what the terminal draws with now, ignoring the glyph
        for (int column = 1; column <= SCREEN_COLUMNS; ++column) {
            Cell cell = image.at(line, column);
            if (depth != ColorDepth::NONE &&
                (!colours || colours->fg != cell.fg || colours->bg != cell.bg)) {
                text += sgrFor(cell, depth);
                colours = cell;
            }
            appendUtf8(text, unicode ? pcGlyph(cell.ch) : asciiGlyph(cell.ch));
        }
        if (depth != ColorDepth::NONE) text += "\x1b[0m";
        text += "\r\n";
    }
    return text;
}

}  // namespace vellumore
