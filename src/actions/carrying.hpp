// Taking, dropping and stowing things, the inventory, and the capture of the cat.
#pragma once

#include "world/ids.hpp"
#include "world/turn_outcome.hpp"

namespace vellumore {

class Console;
struct GameState;

TurnOutcome doGet(GameState& state, Console& console, NounId noun);
TurnOutcome doDrop(GameState& state, Console& console, NounId noun);
TurnOutcome doInventory(GameState& state, Console& console, NounId noun);
// Reads the container named by the line from state.containerWord.
TurnOutcome doPut(GameState& state, Console& console, NounId noun);
void listContainer(const GameState& state, Console& console, NounId container);

}  // namespace vellumore
