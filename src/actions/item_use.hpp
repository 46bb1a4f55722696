// Doing something with one thing: examine, use, climb, read, eat, drink.
#pragma once

#include "world/ids.hpp"
#include "world/turn_outcome.hpp"

namespace vellumore {

class Console;
struct GameState;

TurnOutcome doExamine(GameState& state, Console& console, NounId noun);
TurnOutcome doUse(GameState& state, Console& console, NounId noun);
TurnOutcome doClimb(GameState& state, Console& console, NounId noun);
TurnOutcome doRead(GameState& state, Console& console, NounId noun);
TurnOutcome doEat(GameState& state, Console& console, NounId noun);
TurnOutcome doDrink(GameState& state, Console& console, NounId noun);

}  // namespace vellumore
