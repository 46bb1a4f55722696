// What the terminal widget is sent to turn the screen it shows into the game's screen.
#pragma once

#include <string>

#include "pcscreen/screen_image.hpp"

namespace vellumore {

// The cells that differ, each run written once from its first cell, in 16 colours and PC
// glyphs, then the cursor put where the game's stands. Without `shown` (nothing drawn yet,
// or the widget was reset) every cell is written.
std::string screenUpdate(const ScreenImage* shown, const ScreenImage& next);

}  // namespace vellumore
