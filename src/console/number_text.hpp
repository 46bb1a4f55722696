// The text form of the game's numbers, both ways: what the screen and the save file show.
#pragma once

#include <string>
#include <string_view>

namespace vellumore {

// The sign column (a blank or "-"), at most seven significant digits, one trailing blank.
std::string formatNumber(float value);
// A number from the start of a text; a text without digits gives 0.
float parseNumber(std::string_view text);

}  // namespace vellumore
