// The quit question and its farewell.
#include "flow/quit_question.hpp"

#include "console/console.hpp"

namespace vellumore {

// Only a yes prints the farewell and holds it for two seconds before END_PROGRAM; a no returns at
// once and just ends the turn.
TurnOutcome confirmQuit(Console& console)
{
    console.endLine();
    console.printLine("Quit Game");
    console.endLine();
    console.printText("Are you sure (y/n)? ");
    const bool quit = console.askYesNo();
    if (!quit) return TurnOutcome::END_TURN;
    console.printLine("Ok...thanks for playing!");
    console.pauseSeconds(2);
    return TurnOutcome::END_PROGRAM;
}

}  // namespace vellumore
