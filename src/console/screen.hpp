// The 80x25 text screen: cells with colours, a cursor that wraps and scrolls, and a log of
// the lines written, for hosts that speak in lines rather than cells.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "console/colors.hpp"

namespace vellumore {

inline constexpr int SCREEN_COLUMNS = 80;
inline constexpr int SCREEN_LINES = 25;

struct Cell {
    unsigned char ch = ' ';
    std::uint8_t fg = PLAIN_FOREGROUND;  // PC palette 0..15
    std::uint8_t bg = PLAIN_BACKGROUND;  // PC palette 0..7
    bool operator==(const Cell&) const = default;
};

// The text written so far as logical lines: a wrap at column 80 does not break a line here,
// only the end of a line does. Old lines are forgotten, but line numbers keep counting.
class TextLog {
public:
    void append(std::string_view text);  // to the current line, whole
    void endLine();
    void eraseLast();  // takes back the last character of the current line, if any
    // Lines are numbered from 0 since the program started; the last one is the current one.
    std::size_t endIndex() const { return first_ + lines_.size(); }
    std::size_t firstKept() const { return first_; }
    std::string_view line(std::size_t index) const;

private:
    std::string& current();

    static constexpr std::size_t KEEP_LINES = 2000;
    // A ring once full: line i is at i % KEEP_LINES.
    std::vector<std::string> lines_{std::string{}};
    std::size_t first_ = 0;
};

class Screen {
public:
    Screen();

    // Cursor, counted from 1. Line 26 means "below the bottom": the screen scrolls as soon as
    // anything further is written or the line is ended.
    int cursorLine() const { return line_; }
    int cursorColumn() const { return column_; }
    const Cell& cell(int line, int column) const;  // 1-based
    using Row = std::array<Cell, SCREEN_COLUMNS>;
    const Row& cells(int line) const;     // 1-based, 1 to SCREEN_LINES: the line's cells
    std::string rowText(int line) const;  // the 80 characters of one line
    int fg() const { return fg_; }
    int bg() const { return bg_; }
    const TextLog& log() const { return log_; }

    void setColors(int fg, int bg);
    void clear();
    void write(std::string_view text);  // fit check, then the characters, wrapping at 80
    void endLine();
    void eraseBack();  // one cell back, a blank there; the cursor stays on that cell

private:
    Row& row(int line);  // 1-based
    Cell blank() const;  // in the colours set now
    void scrollIfBelow();
    void scrollUp();

    // A ring of rows: line 1 is rows_[top_], and a scroll moves top_ rather than the cells.
    std::array<Row, SCREEN_LINES> rows_{};
    std::size_t top_ = 0;
    int line_ = 1;
    int column_ = 1;
    int fg_ = PLAIN_FOREGROUND;
    int bg_ = PLAIN_BACKGROUND;
    TextLog log_;
};

}  // namespace vellumore
