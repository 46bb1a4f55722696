// From what the reader made of a line to the handler that carries it out, through the tables.
#pragma once

#include "command/command.hpp"
#include "world/turn_outcome.hpp"

namespace vellumore {

class Console;
struct GameState;

TurnOutcome dispatchCommand(const Command& command, GameState& state, Console& console);
TurnOutcome runLineCommand(LineCommand command, GameState& state, Console& console);
// Either of the two, as the line asks.
TurnOutcome dispatchReading(const Reading& reading, GameState& state, Console& console);

}  // namespace vellumore
