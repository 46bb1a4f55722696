// The fight: "kill" with a creature that stands in the room, to the death.
#pragma once

#include "world/ids.hpp"
#include "world/turn_outcome.hpp"

namespace vellumore {

class Console;
struct GameState;

TurnOutcome doKill(GameState& state, Console& console, NounId noun);

}  // namespace vellumore
