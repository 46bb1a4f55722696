// The village shop: buying, selling and the clerk's stock list.
#include "actions/shop.hpp"

namespace vellumore {

TurnOutcome doBuy(GameState&, Console&, NounId) { return TurnOutcome::END_TURN; }
TurnOutcome doSell(GameState&, Console&, NounId) { return TurnOutcome::END_TURN; }
TurnOutcome doList(GameState&, Console&) { return TurnOutcome::END_TURN; }

}  // namespace vellumore
