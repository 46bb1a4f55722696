// Taking, dropping and stowing things, the inventory, and the capture of the cat.
#include "actions/carrying.hpp"

namespace vellumore {

TurnOutcome doGet(GameState&, Console&, NounId) { return TurnOutcome::END_TURN; }
TurnOutcome doDrop(GameState&, Console&, NounId) { return TurnOutcome::END_TURN; }
TurnOutcome doInventory(GameState&, Console&, NounId) { return TurnOutcome::END_TURN; }
TurnOutcome doPut(GameState&, Console&, NounId) { return TurnOutcome::END_TURN; }
void listContainer(const GameState&, Console&, NounId) {}

}  // namespace vellumore
