// The life of the program: games one after another, until one ends the program.
#pragma once

#include <string_view>

#include "world/turn_outcome.hpp"

namespace vellumore {

// The question every run of the program asks first; the page answers it for an upload.
inline constexpr std::string_view LOAD_QUESTION = "Are you playing a saved game (y/n)?";

class Console;
class PlayWatcher;
class SaveStore;
struct GameState;

// Runs games until the player quits or wins, keeping the saved game in `saves`. Throws
// FatalError or ProgramBreak to end early. The watcher, if there is one, is told of each new
// game, load and room presented.
void runProgram(Console& console, SaveStore& saves, PlayWatcher* watcher = nullptr);

void startNewGame(GameState& state, Console& console);
void showTitleScreen(Console& console);
bool askForSavedGame(Console& console);
// One pass of the turn loop: housekeeping, one line, thirst, one handler, and its outcome.
// Gives END_TURN, PLAYER_DIED or END_PROGRAM.
TurnOutcome playTurn(GameState& state, Console& console, SaveStore& saves,
                     PlayWatcher* watcher = nullptr);
// Does what a handler's outcome asks of the turn: presents the room, saves, asks the quit
// question or plays the ending; gives the outcome the turn then ends with.
TurnOutcome finishTurn(TurnOutcome outcome, GameState& state, Console& console, SaveStore& saves,
                       PlayWatcher* watcher = nullptr);
void deathSequence(Console& console);

}  // namespace vellumore
