// Doing something with one thing: examine, use, climb, read, eat, drink.
#include "actions/item_use.hpp"

namespace vellumore {

TurnOutcome doExamine(GameState&, Console&, NounId) { return TurnOutcome::END_TURN; }
TurnOutcome doUse(GameState&, Console&, NounId) { return TurnOutcome::END_TURN; }
TurnOutcome doClimb(GameState&, Console&, NounId) { return TurnOutcome::END_TURN; }
TurnOutcome doRead(GameState&, Console&, NounId) { return TurnOutcome::END_TURN; }
TurnOutcome doEat(GameState&, Console&, NounId) { return TurnOutcome::END_TURN; }
TurnOutcome doDrink(GameState&, Console&, NounId) { return TurnOutcome::END_TURN; }

}  // namespace vellumore
