// Every command of a turn, a verb's or a whole line's, reaches its handler here.
#include "command/dispatch.hpp"

#include "command/verbs.hpp"

namespace vellumore {

TurnOutcome dispatchCommand(const Command& command, GameState& state, Console& console)
{
    const Verb* verb = verbRow(command.verb);
    return verb ? verb->handler(state, console, command) : TurnOutcome::END_TURN;
}

TurnOutcome runLineCommand(LineCommand command, GameState& state, Console& console)
{
    for (const WholeLineCommand& row : lineCommandTable())
        if (row.command == command) return row.handler(state, console);
    return TurnOutcome::END_TURN;
}

TurnOutcome dispatchReading(const Reading& reading, GameState& state, Console& console)
{
    if (const Command* command = std::get_if<Command>(&reading))
        return dispatchCommand(*command, state, console);
    return runLineCommand(std::get<LineCommand>(reading), state, console);
}

}  // namespace vellumore
