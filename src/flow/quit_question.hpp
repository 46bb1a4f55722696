// "quit": the question, and the farewell when the player is sure.
#pragma once

#include "world/turn_outcome.hpp"

namespace vellumore {

class Console;

// END_PROGRAM when the player answers "y", END_TURN for "n".
TurnOutcome confirmQuit(Console& console);

}  // namespace vellumore
