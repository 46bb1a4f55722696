// The PC's sixteen colours by their numbers, and the colours the game's screen is drawn in.
#pragma once

namespace vellumore {

inline constexpr int PC_BLACK = 0, PC_BLUE = 1, PC_GREEN = 2, PC_CYAN = 3, PC_RED = 4,
                     PC_MAGENTA = 5, PC_BROWN = 6, PC_LIGHT_GREY = 7, PC_DARK_GREY = 8,
                     PC_LIGHT_BLUE = 9, PC_LIGHT_GREEN = 10, PC_LIGHT_CYAN = 11, PC_LIGHT_RED = 12,
                     PC_LIGHT_MAGENTA = 13, PC_YELLOW = 14, PC_WHITE = 15;
inline constexpr int PC_COLORS = 16;

// The screen's colours before the game sets its own, and those of an error report.
inline constexpr int PLAIN_FOREGROUND = PC_LIGHT_GREY, PLAIN_BACKGROUND = PC_BLACK;
// The game's own: light green on green.
inline constexpr int GAME_FOREGROUND = PC_LIGHT_GREEN, GAME_BACKGROUND = PC_GREEN;

}  // namespace vellumore
