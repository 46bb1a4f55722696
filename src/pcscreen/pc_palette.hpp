// How a PC shows its sixteen colours (console/colors.hpp), and the ANSI colours of a terminal
// that stand for them.
#pragma once

#include <array>
#include <cstdint>

#include "console/colors.hpp"

namespace vellumore {

struct PcShade {
    const char* name;
    std::uint32_t rgb;  // 0xRRGGBB
};

// Each PC colour by its number: its name, and its red, green and blue.
inline constexpr std::array<PcShade, PC_COLORS> PC_PALETTE = {{{"black", 0x000000},
                                                               {"blue", 0x0000aa},
                                                               {"green", 0x00aa00},
                                                               {"cyan", 0x00aaaa},
                                                               {"red", 0xaa0000},
                                                               {"magenta", 0xaa00aa},
                                                               {"brown", 0xaa5500},
                                                               {"light-grey", 0xaaaaaa},
                                                               {"dark-grey", 0x555555},
                                                               {"light-blue", 0x5555ff},
                                                               {"light-green", 0x55ff55},
                                                               {"light-cyan", 0x55ffff},
                                                               {"light-red", 0xff5555},
                                                               {"light-magenta", 0xff55ff},
                                                               {"yellow", 0xffff55},
                                                               {"white", 0xffffff}}};

// The ANSI colour number (which is also the curses one) of each of the PC colours 0..7; the
// PC's colours 8..15 are the same, bright.
inline constexpr std::array<int, PC_COLORS / 2> ANSI_OF_PC = {0, 4, 2, 6, 1, 5, 3, 7};

}  // namespace vellumore
