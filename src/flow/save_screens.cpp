// Saving and loading as the player sees them; where the bytes are kept is the store's business.
#include "flow/save_screens.hpp"

#include <variant>

#include "console/console.hpp"
#include "world/game_state.hpp"
#include "world/save_file.hpp"
#include "world/save_record.hpp"

namespace vellumore {

namespace {

// The report of a failed save on the line after "Saving...", then the game's colours again.
void reportFailedSave(Console& console, const FileError& error)
{
    const int fg = console.screen().fg();
    const int bg = console.screen().bg();
    console.printErrorReport(error.errorNumber, error.position);
    console.setColors(fg, bg);
    console.endLine();
}

}  // namespace

TurnOutcome saveGame(const GameState& state, Console& console, SaveStore& saves)
{
    console.printText("Saving...");
    console.pauseSeconds(1);
    if (const auto error = saves.write(saveRecordText(state))) {
        reportFailedSave(console, *error);
        return TurnOutcome::END_TURN;
    }
    console.printLine("Done.");
    console.pauseSeconds(1);
    return TurnOutcome::END_TURN;
}

void loadGame(GameState& state, Console& console, SaveStore& saves)
{
    console.endLine();
    console.printText("Loading...");
    console.pauseSeconds(1);
    const std::variant<SaveRecord, FileError> read = readSavedRecord(saves);
    if (const FileError* error = std::get_if<FileError>(&read))
        console.fatalRuntimeError(error->errorNumber, error->position);
    applyRecord(std::get<SaveRecord>(read), state);
    console.printLine("Done.");
    console.pauseSeconds(1);
}

}  // namespace vellumore
