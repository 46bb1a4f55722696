// The cell model of the 80x25 screen and the line log beside it.
#include "console/screen.hpp"

namespace vellumore {

// The log starts with one empty line and never holds fewer, so there is a last line to return.
// With first_ at 3 and 2000 lines kept, endIndex() - 1 is 2002, which stands at place 2.
std::string& TextLog::current() { return lines_[(endIndex() - 1) % KEEP_LINES]; }

void TextLog::append(char ch) { current().push_back(ch); }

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

const Cell& Screen::cell(int line, int column) const
{
    // Static, because the caller gets a reference that must outlive this call.
    static const Cell outside{};
    if (line < 1 || line > SCREEN_LINES || column < 1 || column > SCREEN_COLUMNS) return outside;
    return cells_[static_cast<std::size_t>(line - 1)][static_cast<std::size_t>(column - 1)];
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
    const Cell blank{' ', static_cast<std::uint8_t>(fg_), static_cast<std::uint8_t>(bg_)};
    for (auto& row : cells_) row.fill(blank);
    line_ = 1;
    column_ = 1;
}

// From column 75, six characters end in column 80 and stay on the line; seven start a fresh one,
// which ends the log's line too. A wrap inside putChar() leaves the log's line unbroken.
void Screen::write(std::string_view text)
{
    const auto length = static_cast<int>(text.size());
    if (length == 0) return;
    // A text that would run past column 80 starts on a fresh line, unless it could never fit.
    if (column_ + length - 1 > SCREEN_COLUMNS && length <= SCREEN_COLUMNS) endLine();
    for (char ch : text) {
        putChar(static_cast<unsigned char>(ch));
        log_.append(ch);
    }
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
        // In the top left corner nothing is erased, and the log keeps its character too.
        return;
    }
    auto& target =
        cells_[static_cast<std::size_t>(line_ - 1)][static_cast<std::size_t>(column_ - 1)];
    target = Cell{' ', static_cast<std::uint8_t>(fg_), static_cast<std::uint8_t>(bg_)};
    log_.eraseLast();
}

void Screen::putChar(unsigned char ch)
{
    scrollIfBelow();
    cells_[static_cast<std::size_t>(line_ - 1)][static_cast<std::size_t>(column_ - 1)] =
        Cell{ch, static_cast<std::uint8_t>(fg_), static_cast<std::uint8_t>(bg_)};
    if (++column_ > SCREEN_COLUMNS) {
        column_ = 1;
        ++line_;  // may stand below the bottom until something more is written
    }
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
    // From the top down, so that each row is copied before it is overwritten.
    for (std::size_t row = 1; row < cells_.size(); ++row) cells_[row - 1] = cells_[row];
    const Cell blank{' ', static_cast<std::uint8_t>(fg_), static_cast<std::uint8_t>(bg_)};
    cells_.back().fill(blank);
}

}  // namespace vellumore
