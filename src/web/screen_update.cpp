// The changed cells as text for the widget: cursor moves, SGR colours and UTF-8 glyphs.
#include "web/screen_update.hpp"

#include <algorithm>
#include <optional>

#include "pcscreen/pc_charset.hpp"

namespace vellumore {

namespace {

std::string moveTo(int line, int column)
{
    return "\x1b[" + std::to_string(line) + ";" + std::to_string(column) + "H";
}

}  // namespace

std::string screenUpdate(const ScreenImage* shown, const ScreenImage& next)
{
    std::string text;
    std::optional<Cell> colours;  // what the widget draws with now, ignoring the glyph
    // Where the widget's cursor stands: where the last update put it, then after the last
    // glyph written; nowhere after column 80, where the widget waits to wrap.
    int atLine = shown != nullptr ? std::min(shown->cursorLine, SCREEN_LINES) : 0;
    int atColumn = shown != nullptr ? shown->cursorColumn : 0;
    for (int line = 1; line <= SCREEN_LINES; ++line) {
        for (int column = 1; column <= SCREEN_COLUMNS; ++column) {
            const Cell& cell = next.at(line, column);
            if (shown != nullptr && shown->at(line, column) == cell) continue;
            if (line != atLine || column != atColumn) text += moveTo(line, column);
            if (!colours || colours->fg != cell.fg || colours->bg != cell.bg) {
                text += sgrFor(cell, ColorDepth::SIXTEEN);
                colours = cell;
            }
            appendUtf8(text, pcGlyph(cell.ch));
            atLine = column < SCREEN_COLUMNS ? line : 0;
            atColumn = column + 1;
        }
    }
    // Below the bottom line means the next output scrolls first: shown on the bottom line.
    const int cursorLine = std::min(next.cursorLine, SCREEN_LINES);
    if (cursorLine != atLine || next.cursorColumn != atColumn)
        text += moveTo(cursorLine, next.cursorColumn);
    return text;
}

}  // namespace vellumore
