// Taking, dropping and stowing things, the inventory, and the capture of the cat.
#pragma once

#include <string_view>

#include "world/ids.hpp"
#include "world/turn_outcome.hpp"

namespace vellumore {

class Console;
struct GameState;

// Printed in one piece when the beaker meets Azrael; longer than a line, the console wraps it.
inline constexpr std::string_view CAPTURE_TEXT =
    "The beaker slips from your fingers and breaks on the floor! Azrael licks up the red liquid "
    "and falls to the floor fast asleep. You pick him up and carry him on your back. Better hurry "
    "back to Handy Smurf's!";
inline constexpr std::string_view AZRAEL_ASLEEP = "azrael: a mischevious cat. He is asleep.";

TurnOutcome doGet(GameState& state, Console& console, NounId noun);
TurnOutcome doDrop(GameState& state, Console& console, NounId noun);
TurnOutcome doInventory(GameState& state, Console& console, NounId noun);
// Puts the noun into the container the line names, "knapsack" or "backpack".
TurnOutcome doPut(GameState& state, Console& console, NounId noun, std::string_view containerWord);
void listContainer(const GameState& state, Console& console, NounId container);

}  // namespace vellumore
