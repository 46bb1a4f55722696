// The program's course: a new game, the title, the load question, turns, death and restart.
#include "flow/program.hpp"

#include <optional>
#include <string>

#include "command/command_reader.hpp"
#include "command/dispatch.hpp"
#include "console/colors.hpp"
#include "console/console.hpp"
#include "flow/azrael_delivery.hpp"
#include "flow/ending.hpp"
#include "flow/play_watcher.hpp"
#include "flow/quit_question.hpp"
#include "flow/room_presentation.hpp"
#include "flow/save_screens.hpp"
#include "flow/story.hpp"
#include "flow/thirst.hpp"
#include "world/game_state.hpp"
#include "world/room_ids.hpp"
#include "world/world.hpp"

namespace vellumore {

// Sets the colours before clearing, since Screen::clear fills the cells with the colours set at
// that moment.
void startNewGame(GameState& state, Console& console)
{
    console.setColors(GAME_FOREGROUND, GAME_BACKGROUND);
    console.clearScreen();
    // runProgram uses one GameState for all its games, so the whole of it is replaced here; values
    // set before this line would be lost.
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
    // The key holds the story on the screen, which askForSavedGame clears next.
    console.waitKey();
}

bool askForSavedGame(Console& console)
{
    console.clearScreen();
    console.printText(LOAD_QUESTION);
    return console.askYesNo();
}

TurnOutcome playTurn(GameState& state, Console& console, SaveStore& saves, PlayWatcher* watcher)
{
    deliverAzrael(state, console);
    // Counted before the line is read, so a line that readCommand cannot make out costs as much
    // thirst as a good one.
    ++state.thirst;
    const std::string line = console.readLine();
    // Thirst speaks before the line is looked at; on the fatal line it is not looked at at all.
    if (checkThirst(state, console)) return TurnOutcome::PLAYER_DIED;
    const std::optional<Reading> reading = readCommand(line, console);
    // With no reading there is nothing to dispatch; the turn ends and runProgram's loop asks for
    // the next line.
    if (!reading) return TurnOutcome::END_TURN;
    return finishTurn(dispatchReading(*reading, state, console), state, console, saves, watcher);
}

TurnOutcome finishTurn(TurnOutcome outcome, GameState& state, Console& console, SaveStore& saves,
                       PlayWatcher* watcher)
{
    switch (outcome) {
        case TurnOutcome::PRESENT_ROOM:
            presentRoom(state, console, watcher);
            return TurnOutcome::END_TURN;
        case TurnOutcome::SAVE_GAME:
            // The outcome comes from saveGame itself and goes straight back to the loop.
            return saveGame(state, console, saves);
        case TurnOutcome::CONFIRM_QUIT:
            return confirmQuit(console);
        case TurnOutcome::VICTORY:
            playEnding(console);
            return TurnOutcome::END_PROGRAM;
        // These three ask nothing more of the turn and are passed on unchanged.
        case TurnOutcome::END_TURN:
        case TurnOutcome::PLAYER_DIED:
        case TurnOutcome::END_PROGRAM:
            break;
    }
    return outcome;
}

void deathSequence(Console& console)
{
    console.printLine("@@@ Press any key @@@");
    console.waitKey();
    console.clearScreen();
}

void runProgram(Console& console, SaveStore& saves, PlayWatcher* watcher)
{
    GameState state;
    for (;;) {
        // The new game is set up before the load question, so answering "n" leaves a state ready
        // to play. A watcher hears gameStarted even when a saved game follows.
        startNewGame(state, console);
        if (watcher != nullptr) watcher->gameStarted();
        showTitleScreen(console);
        if (askForSavedGame(console)) {
            loadGame(state, console, saves);
            if (watcher != nullptr) watcher->savedGameLoaded();
        }
        // The first room is shown here because playTurn presents a room only when a handler's
        // outcome asks for it.
        presentRoom(state, console, watcher);
        TurnOutcome outcome = TurnOutcome::END_TURN;
        while (outcome != TurnOutcome::PLAYER_DIED && outcome != TurnOutcome::END_PROGRAM)
            outcome = playTurn(state, console, saves, watcher);
        // Only a death gets past this line; the outer loop then begins again with a new game and
        // the title.
        if (outcome == TurnOutcome::END_PROGRAM) return;
        deathSequence(console);
    }
}

}  // namespace vellumore
