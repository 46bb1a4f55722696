// The 16 PC colours on a curses terminal: colour pairs made as needed, the game's own
// colours as the terminal's default pair.
#pragma once

#include <array>

#include "pcscreen/screen_image.hpp"

namespace vellumore {

class CursesPalette {
public:
    // After the terminal has started: starts colours and makes light green on green the
    // default pair 0, so that the game's text needs no colour codes at all.
    void start();
    ColorDepth depth() const { return depth_; }

    // How to draw a cell's colours: a colour pair and attributes (bold brightens on a
    // terminal of 8 colours).
    struct Look {
        short pair;
        unsigned attributes;  // attr_t bits
    };
    Look lookFor(int fg, int bg);

private:
    ColorDepth depth_ = ColorDepth::NONE;
    std::array<short, 16 * 8> pairs_{};  // by fg * 8 + bg; 0 = not made yet, or pair 0
    short nextPair_ = 1;
};

}  // namespace vellumore
