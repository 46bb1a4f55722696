// Where the player is: the room's name, description or darkness, exits and what lies here.
#pragma once

#include "world/ids.hpp"

namespace vellumore {

class Console;
class PlayWatcher;
struct GameState;

// The room as the player finds it; the watcher, if there is one, is told which room it was
// and whether its description was shown.
void presentRoom(const GameState& state, Console& console, PlayWatcher* watcher = nullptr);
void describeRoom(const GameState& state, Console& console);
void printExits(const GameState& state, Console& console);
void listObjectsHere(const GameState& state, Console& console);

}  // namespace vellumore
