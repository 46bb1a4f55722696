// Walking the map: "go" and the direction shortcuts, with the four guards.
#pragma once

#include "world/ids.hpp"
#include "world/turn_outcome.hpp"

namespace vellumore {

class Console;
struct GameState;

TurnOutcome doGo(GameState& state, Console& console, NounId noun);

}  // namespace vellumore
