// The verb table: from a VerbId, or a whole-line command, to its handler.
#pragma once

#include "command/command_reader.hpp"
#include "world/turn_outcome.hpp"

namespace vellumore {

class Console;
struct GameState;

TurnOutcome dispatchCommand(const Command& command, GameState& state, Console& console);

}  // namespace vellumore
