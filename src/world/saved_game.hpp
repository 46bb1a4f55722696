// The one saved game, "game.sav" in the current directory: 58 numbers as text.
#pragma once

#include <string_view>

#include "world/turn_outcome.hpp"

namespace vellumore {

class Console;
struct GameState;

inline constexpr std::string_view SAVE_FILE_NAME = "game.sav";

TurnOutcome saveGame(const GameState& state, Console& console);
void loadGame(GameState& state, Console& console);

}  // namespace vellumore
