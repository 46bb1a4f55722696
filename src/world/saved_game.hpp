// The one saved game, "game.sav" in the current directory: 58 numbers as text.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <optional>
#include <string_view>

#include "world/turn_outcome.hpp"

namespace vellumore {

class Console;
struct GameState;

inline constexpr std::string_view SAVE_FILE_NAME = "game.sav";

// The error numbers of the file: the first four as every such program has reported them,
// the last for a file this game could never have written.
inline constexpr int ERROR_FILE_NOT_FOUND = 53;
inline constexpr int ERROR_DISK_FULL = 61;
inline constexpr int ERROR_INPUT_PAST_END = 62;
inline constexpr int ERROR_PERMISSION_DENIED = 70;
inline constexpr int ERROR_NOT_A_SAVED_GAME = 64;

struct FileError {
    int errorNumber;
    int position;  // which step failed, as the report shows it after "pgm-ctr:"
};

// The one write call a save goes through, so that a test can make it fail.
using WriteCall = ssize_t (*)(int fd, const void* data, std::size_t size);

// Replaces "game.sav" with the text as a whole, or leaves it as it was: the text goes to a
// new file beside it, which is flushed to the disk and only then renamed over the old one.
std::optional<FileError> replaceSaveFile(std::string_view text, WriteCall write);

// Why a load would refuse a file of these bytes (62: too few numbers, 64: numbers the game
// could never have written), or nothing when it would load them.
std::optional<FileError> refusalOfSaveText(std::string_view bytes);

// "save": a failure is reported on its line and play goes on, so the player can save again.
TurnOutcome saveGame(const GameState& state, Console& console);
TurnOutcome saveGame(const GameState& state, Console& console, WriteCall write);
// After the load question: every failure is fatal (53, 62, 64, 70).
void loadGame(GameState& state, Console& console);

}  // namespace vellumore
