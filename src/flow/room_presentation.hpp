// Where the player is: the room's name, description or darkness, exits and what lies here.
#pragma once

#include "world/ids.hpp"
#include "world/turn_outcome.hpp"

namespace vellumore {

class Console;
struct GameState;

void presentRoom(const GameState& state, Console& console);
void describeRoom(const GameState& state, Console& console);
void printExits(const GameState& state, Console& console);
void listObjectsHere(const GameState& state, Console& console);
TurnOutcome doLook(GameState& state, Console& console, NounId noun);

}  // namespace vellumore
