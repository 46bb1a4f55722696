// The fingerprint of a screen.
#include "recording/fingerprint.hpp"

#include "console/screen.hpp"

namespace vellumore {

std::string screenFingerprint(const Screen& screen)
{
    Fingerprint print;
    for (int line = 1; line <= SCREEN_LINES; ++line)
        for (int column = 1; column <= SCREEN_COLUMNS; ++column) {
            const Cell& cell = screen.cell(line, column);
            print.add(cell.ch | cell.fg << 8 | cell.bg << 16);
        }
    print.add(screen.cursorLine());
    print.add(screen.cursorColumn());
    return print.hex();
}

}  // namespace vellumore
