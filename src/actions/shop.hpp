// The village shop: buying, selling and the clerk's stock list.
#pragma once

#include "world/ids.hpp"
#include "world/turn_outcome.hpp"

namespace vellumore {

class Console;
struct GameState;

TurnOutcome doBuy(GameState& state, Console& console, NounId noun);
TurnOutcome doSell(GameState& state, Console& console, NounId noun);
TurnOutcome doList(GameState& state, Console& console);

}  // namespace vellumore
