// The cat's delivery to Handy: carried into his house, azrael buys four tools.
#pragma once

#include "world/ids.hpp"

namespace vellumore {

class Console;
struct GameState;

void deliverAzrael(GameState& state, Console& console);

}  // namespace vellumore
