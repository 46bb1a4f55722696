// A copy of the screen model as a host last saw it, kept for redraws and the goodbye screen.
#pragma once

#include <array>
#include <string>

#include "console/screen.hpp"

namespace vellumore {

struct ScreenImage {
    std::array<Cell, static_cast<std::size_t>(SCREEN_LINES* SCREEN_COLUMNS)> cells{};
    int cursorLine = 1;
    int cursorColumn = 1;

    static ScreenImage of(const Screen& screen);
    const Cell& at(int line, int column) const;  // 1-based, like the Screen
    Cell& at(int line, int column);
    bool operator==(const ScreenImage&) const = default;
};

// How many colours the terminal shows.
enum class ColorDepth { NONE, EIGHT, SIXTEEN };

// PC colour 0..7 (black, blue, green, cyan, red, magenta, brown, light grey) as the ANSI
// colour number, which is also the curses one.
int ansiColor(int pcColor);

// Where a terminal shows the cursor, 1-based. Below the bottom line (after its column 80 was
// written) it stands at the end of the bottom line, as a terminal's own cursor does there,
// and not on the first cell, which holds text the next output only scrolls up.
struct CursorPlace {
    int line;
    int column;
    bool operator==(const CursorPlace&) const = default;
};
CursorPlace shownCursor(const ScreenImage& image);

// The SGR code that draws in the cell's colours, everything else reset.
std::string sgrFor(const Cell& cell, ColorDepth depth);

// The lines of the screen down to the cursor or the last one with something on it.
int lastLineShown(const ScreenImage& image);

// The screen as plain text for a terminal that is no longer under curses: SGR colour codes,
// the glyphs in UTF-8 and "\r\n" after every line, the colours reset before each line end
// so that whatever comes below is in the terminal's own colours. Only the lines down to
// lastLineShown are written, so that the shell's prompt comes where the cursor stood.
// Without `unicode` the glyphs beyond ASCII become question marks.
std::string screenAsText(const ScreenImage& image, ColorDepth depth, bool unicode);

}  // namespace vellumore
