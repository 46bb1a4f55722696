// Colour pairs for the PC palette, made the first time a pair of colours is drawn.
#include "terminal/curses_palette.hpp"

#include <curses.h>

#include "console/colors.hpp"

namespace vellumore {

namespace {

static_assert(COLOR_BLACK == 0 && COLOR_RED == 1 && COLOR_GREEN == 2 && COLOR_YELLOW == 3 &&
                  COLOR_BLUE == 4 && COLOR_MAGENTA == 5 && COLOR_CYAN == 6 && COLOR_WHITE == 7,
              "ansiColor gives curses colour numbers");

// The curses colour that shows PC colour `pc` (0..15) on a terminal of this depth.
short cursesColor(int pc, ColorDepth depth)
{
    const int base = ansiColor(pc);
    return static_cast<short>(depth == ColorDepth::SIXTEEN && pc >= 8 ? base + 8 : base);
}

}  // namespace

void CursesPalette::start()
{
    if (!has_colors() || start_color() == ERR || COLORS < 8) {
        depth_ = ColorDepth::NONE;
        return;
    }
    depth_ = COLORS >= 16 ? ColorDepth::SIXTEEN : ColorDepth::EIGHT;
    // Pair 0 cannot be redefined, only declared: the terminal is told nothing, ncurses just
    // believes its default colours are these. Every other pair must then leave them out.
    assume_default_colors(cursesColor(GAME_FOREGROUND, depth_),
                          cursesColor(GAME_BACKGROUND, depth_));
}

CursesPalette::Look CursesPalette::lookFor(int fg, int bg)
{
    fg &= 15;
    bg &= 7;
    if (depth_ == ColorDepth::NONE) return {0, A_NORMAL};
    const bool bold = depth_ == ColorDepth::EIGHT && fg >= 8;
    const unsigned attributes = bold ? static_cast<unsigned>(A_BOLD) : 0u;
    const int gameFg = depth_ == ColorDepth::EIGHT ? GAME_FOREGROUND & 7 : GAME_FOREGROUND;
    if (depth_ == ColorDepth::EIGHT) fg &= 7;  // the brightness comes from bold
    if (fg == gameFg && bg == GAME_BACKGROUND) return {0, attributes};

    short& pair = pairs_[static_cast<std::size_t>(fg * 8 + bg)];
    if (pair == 0 && nextPair_ < COLOR_PAIRS) {
        if (init_pair(nextPair_, cursesColor(fg, depth_), cursesColor(bg, depth_)) == OK)
            pair = nextPair_++;
    }
    return {pair, attributes};  // pair 0 when the terminal ran out of pairs
}

}  // namespace vellumore
