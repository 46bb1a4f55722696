// The program's course: a new game, the title, the load question, turns, death and restart.
#include "flow/program.hpp"

#include <variant>

#include "command/command_reader.hpp"
#include "command/dispatch.hpp"
#include "console/console.hpp"
#include "flow/play_watcher.hpp"
#include "flow/room_presentation.hpp"
#include "flow/rules.hpp"
#include "flow/story.hpp"
#include "world/game_state.hpp"
#include "world/room_ids.hpp"
#include "world/saved_game.hpp"
#include "world/world.hpp"

namespace vellumore {

void startNewGame(GameState& state, Console& console)
{
    console.setColors(10, 2);
    console.clearScreen();
    state = GameState{};
    state.gold = START_GOLD;
    state.carriedCount = 0;
    state.hitPoints = FULL_HIT_POINTS;
    state.currentRoom = START_ROOM;
    resetWorld(state);
}

void showTitleScreen(Console& console)
{
    console.clearScreen();
    console.printLine("@@@ Vellumore @@@");
    for (std::string_view line : story::CREDITS) console.printLine(line);
    console.endLine();
    for (std::string_view line : story::INTRODUCTION) console.printLine(line);
    console.endLine();
    for (std::string_view line : story::QUEST) console.printLine(line);
    console.endLine();
    console.printLine("Your Quest Begins");
    console.endLine();
    console.printLine("@@@ Press any key to continue @@@");
    console.waitKey();
}

bool askForSavedGame(Console& console)
{
    console.clearScreen();
    console.printText("Are you playing a saved game (y/n)?");
    return askYesNo(console);
}

TurnOutcome playTurn(GameState& state, Console& console)
{
    deliverAzrael(state, console);
    ++state.thirst;
    const auto read = readCommand(state, console);
    const TurnOutcome outcome = std::holds_alternative<TurnOutcome>(read)
                                    ? std::get<TurnOutcome>(read)
                                    : dispatchCommand(std::get<Command>(read), state, console);
    if (outcome != TurnOutcome::PRESENT_ROOM) return outcome;
    presentRoom(state, console);
    return TurnOutcome::END_TURN;
}

void deathSequence(Console& console)
{
    console.printLine("@@@ Press any key @@@");
    console.waitKey();
    console.clearScreen();
}

void runProgram(Console& console)
{
    GameState state;
    for (;;) {
        startNewGame(state, console);
        if (PlayWatcher* watcher = playWatcher()) watcher->gameStarted();
        showTitleScreen(console);
        if (askForSavedGame(console)) {
            loadGame(state, console);
            if (PlayWatcher* watcher = playWatcher()) watcher->savedGameLoaded();
        }
        presentRoom(state, console);
        TurnOutcome outcome = TurnOutcome::END_TURN;
        while (outcome != TurnOutcome::PLAYER_DIED && outcome != TurnOutcome::END_PROGRAM)
            outcome = playTurn(state, console);
        if (outcome == TurnOutcome::END_PROGRAM) return;
        deathSequence(console);
    }
}

}  // namespace vellumore
