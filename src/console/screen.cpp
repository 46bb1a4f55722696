// The cell model of the 80x25 screen and the line log beside it.
#include "console/screen.hpp"

namespace vellumore {

// The log starts with one empty line and never holds fewer, so there is a last line to return.
// With first_ at 3 and 2000 lines kept, endIndex() - 1 is 2002, which stands at place 2.
std::string& TextLog::current() { return lines_[(endIndex() - 1) % KEEP_LINES]; }

void TextLog::append(std::string_view text) { current().append(text); }

void TextLog::endLine()
{
    if (lines_.size() < KEEP_LINES) {
        lines_.emplace_back();
        return;
    }
    // This must come before current() is asked: only then does the last index fall on the place of
    // the line just forgotten. From first_ 0 to 1, the last index becomes 2000, at place 0.
    ++first_;  // the oldest line's place takes the new one
    current().clear();
}

void TextLog::eraseLast()
{
    if (!current().empty()) current().pop_back();
}

std::string_view TextLog::line(std::size_t index) const
{
    // A forgotten or future index gives an empty view, the same as an empty line does.
    if (index < first_ || index >= endIndex()) return {};
    return lines_[index % KEEP_LINES];
}

Screen::Screen() { clear(); }

Cell Screen::blank() const
{
    return Cell{' ', static_cast<std::uint8_t>(fg_), static_cast<std::uint8_t>(bg_)};
}

Screen::Row& Screen::row(int line)
{
    return rows_[(top_ + static_cast<std::size_t>(line - 1)) % SCREEN_LINES];
}

const Screen::Row& Screen::cells(int line) const
{
    return rows_[(top_ + static_cast<std::size_t>(line - 1)) % SCREEN_LINES];
}

const Cell& Screen::cell(int line, int column) const
{
    static const Cell outside{};
    if (line < 1 || line > SCREEN_LINES || column < 1 || column > SCREEN_COLUMNS) return outside;
    return rows_[(top_ + static_cast<std::size_t>(line - 1)) % SCREEN_LINES]
                [static_cast<std::size_t>(column - 1)];
}

std::string Screen::rowText(int line) const
{
    std::string text;
    for (int column = 1; column <= SCREEN_COLUMNS; ++column)
        text.push_back(static_cast<char>(cell(line, column).ch));
    return text;
}

void Screen::setColors(int fg, int bg)
{
    fg_ = fg;
    bg_ = bg;
}

void Screen::clear()
{
    for (Row& each : rows_) each.fill(blank());
    top_ = 0;
    line_ = 1;
    column_ = 1;
}

void Screen::write(std::string_view text)
{
    const auto length = static_cast<int>(text.size());
    if (length == 0) return;
    // A text that would run past column 80 starts on a fresh line, unless it could never fit.
    if (column_ + length - 1 > SCREEN_COLUMNS && length <= SCREEN_COLUMNS) endLine();
    // Row by row: as much of the text as the cursor's row holds, then on at column 1 of the
    // next, which scrolls only once something is written there.
    const auto fg = static_cast<std::uint8_t>(fg_);
    const auto bg = static_cast<std::uint8_t>(bg_);
    for (std::string_view rest = text; !rest.empty();) {
        scrollIfBelow();
        const auto room = static_cast<std::size_t>(SCREEN_COLUMNS - column_ + 1);
        const std::string_view run = rest.substr(0, room);
        Cell* at = &row(line_)[static_cast<std::size_t>(column_ - 1)];
        for (const char ch : run) *at++ = Cell{static_cast<unsigned char>(ch), fg, bg};
        column_ += static_cast<int>(run.size());
        if (column_ > SCREEN_COLUMNS) {
            column_ = 1;
            ++line_;  // may stand below the bottom until something more is written
        }
        rest.remove_prefix(run.size());
    }
    log_.append(text);
}

void Screen::endLine()
{
    scrollIfBelow();
    if (line_ == SCREEN_LINES)
        scrollUp();
    else
        ++line_;
    column_ = 1;
    log_.endLine();
}

void Screen::eraseBack()
{
    if (column_ > 1) {
        --column_;
    } else if (line_ > 1) {
        --line_;
        column_ = SCREEN_COLUMNS;
    } else {
        return;
    }
    row(line_)[static_cast<std::size_t>(column_ - 1)] = blank();
    log_.eraseLast();
}

void Screen::scrollIfBelow()
{
    if (line_ > SCREEN_LINES) {
        scrollUp();
        line_ = SCREEN_LINES;
    }
}

void Screen::scrollUp()
{
    top_ = (top_ + 1) % SCREEN_LINES;  // the top row goes, and its place is the new bottom
    row(SCREEN_LINES).fill(blank());
}

}  // namespace vellumore
