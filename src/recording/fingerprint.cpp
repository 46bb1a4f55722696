// The fingerprint of a screen.
#include "recording/fingerprint.hpp"

#include "console/screen.hpp"

namespace vellumore {

std::string screenFingerprint(const Screen& screen)
{
    Fingerprint print;
    // Lines count from 1. Cells go in before the cursor, and that order is part of the result:
    // changing it would make recorded fingerprints stop matching.
    for (int line = 1; line <= SCREEN_LINES; ++line)
        for (const Cell& cell : screen.cells(line))
            print.addThreeBytes(static_cast<std::uint32_t>(cell.ch | cell.fg << 8 | cell.bg << 16));
    print.add(screen.cursorLine());
    print.add(screen.cursorColumn());
    return print.hex();
}

}  // namespace vellumore
