// The handlers of the commands about the game rather than its world: help, look, save, quit.
// Look, save and quit leave their work to the turn, which owns the room presentation, the save
// screen and the quit question: the handlers only say which.
#pragma once

#include "world/ids.hpp"
#include "world/turn_outcome.hpp"

namespace vellumore {

class Console;
struct GameState;

TurnOutcome doHelp(GameState& state, Console& console);
TurnOutcome doLook(GameState& state, Console& console, NounId noun);
TurnOutcome doSave(GameState& state, Console& console);
TurnOutcome doQuit(GameState& state, Console& console);

}  // namespace vellumore
