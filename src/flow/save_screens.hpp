// Saving and loading as the player sees them: "Saving...", "Loading...", the pauses and the
// reports of what went wrong.
#pragma once

#include "world/turn_outcome.hpp"

namespace vellumore {

class Console;
class SaveStore;
struct GameState;

// "save": a failure is reported on its line and play goes on, so the player can save again.
TurnOutcome saveGame(const GameState& state, Console& console, SaveStore& saves);
// After the load question: every failure is fatal (53, 57, 62, 64, 67, 70, 75).
void loadGame(GameState& state, Console& console, SaveStore& saves);

}  // namespace vellumore
