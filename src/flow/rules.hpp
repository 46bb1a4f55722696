// The pieces of the game's course that commands and fights call: thirst, the cat's delivery,
// the quit question and the victory ending.
#pragma once

#include "world/ids.hpp"
#include "world/turn_outcome.hpp"

namespace vellumore {

class Console;
struct GameState;

inline constexpr int THIRSTY_AT = 50;
inline constexpr int VERY_THIRSTY_AT = 100;
inline constexpr int THIRST_DEATH_AT = 150;

// Waits for exactly "y" or "n", ignoring every other key without a sign; echoes the answer,
// ends the line and leaves one blank line.
bool askYesNo(Console& console);

void deliverAzrael(GameState& state, Console& console);
// True when the player has just died of thirst.
bool checkThirst(GameState& state, Console& console);
TurnOutcome confirmQuit(Console& console);
TurnOutcome checkVictory(Console& console, NounId slain);
void playEnding(Console& console);

}  // namespace vellumore
