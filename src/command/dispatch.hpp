// The verb table: from a VerbId to the handler of that verb.
#pragma once

#include "command/command_reader.hpp"

namespace vellumore {

TurnOutcome dispatchCommand(const Command& command, GameState& state, Console& console);

}  // namespace vellumore
