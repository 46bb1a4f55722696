// The file system side of the one saved game, "game.sav" in the current directory: the text
// written safely, the record read back, and every failure as an error value.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <optional>
#include <string_view>
#include <variant>

#include "world/save_record.hpp"

namespace vellumore {

inline constexpr std::string_view SAVE_FILE_NAME = "game.sav";

// The error numbers of the file, as every such program has reported them; 64 stands for a
// file this game could never have written.
inline constexpr int ERROR_FILE_NOT_FOUND = 53;
inline constexpr int ERROR_DEVICE_IO = 57;
inline constexpr int ERROR_DISK_FULL = 61;
inline constexpr int ERROR_INPUT_PAST_END = 62;
inline constexpr int ERROR_NOT_A_SAVED_GAME = 64;
inline constexpr int ERROR_TOO_MANY_FILES = 67;
inline constexpr int ERROR_PERMISSION_DENIED = 70;
inline constexpr int ERROR_FILE_ACCESS = 75;  // a failure of the file system none of these names
inline constexpr int ERROR_PATH_NOT_FOUND = 76;

// A file the game writes is under 1 KB; anything beyond this is refused unread.
inline constexpr std::size_t SAVE_FILE_LARGEST = 64 * 1024;

struct FileError {
    int errorNumber;
    int position;  // which step failed, as the report shows it after "pgm-ctr:"
};

// The one write call a save goes through, so that a test can make it fail.
using WriteCall = ssize_t (*)(int fd, const void* data, std::size_t size);
// The mode change a save makes, so that a test can refuse it as vfat or a network share does.
using ChmodCall = int (*)(int fd, mode_t mode);

// Makes the text the whole content of "game.sav", keeping the player's file what it was: its
// mode and owner, a link stays a link (the file it names gets the text), a second name of the
// file sees the new text too. The text goes to a new file beside the old one, flushed to the
// disk and renamed over it, so that the old save stays whole until the new one is; where a
// rename cannot keep the file what it was (a second name, a folder the player may not write,
// an owner that cannot be given), the file is rewritten in place and flushed instead: the one
// way in which a disk that fills up midway can leave the old save damaged.
std::optional<FileError> writeSaveFile(std::string_view text, WriteCall write,
                                       ChmodCall chmod = ::fchmod);

// The record in "game.sav", or why there is none: no file, no plain file, too few numbers,
// or a file the game could never have written (too large, a number text too long, values
// out of their range).
std::variant<SaveRecord, FileError> readSaveFile();

// The record in these bytes, judged as a load judges the bytes of "game.sav".
std::variant<SaveRecord, FileError> recordOfSaveText(std::string_view bytes);

// Why a load would refuse a file of these bytes, or nothing when it would load them.
std::optional<FileError> refusalOfSaveText(std::string_view bytes);

}  // namespace vellumore
