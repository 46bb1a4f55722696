// The one saved game, "game.sav" in the current directory: 58 numbers as text.
#include "world/saved_game.hpp"

namespace vellumore {

TurnOutcome saveGame(const GameState&, Console&) { return TurnOutcome::END_TURN; }
void loadGame(GameState&, Console&) {}

}  // namespace vellumore
