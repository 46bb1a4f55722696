// The port through which the game keeps its one saved game: the bytes read as they are at
// that moment, and written whole at once. Every failure comes back as the error number and
// step the player's report shows; each front end brings its own store.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace vellumore {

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

// The step that failed, as the error report shows it after "pgm-ctr:": the stores' steps and
// the judging of the bytes, numbered in one list so that no two share a number.
enum FileStep : int {
    SAVE_REFUSED = 1201,
    SAVE_CREATE = 1202,
    SAVE_WRITE = 1203,
    SAVE_FLUSH = 1204,
    SAVE_CLOSE = 1205,
    SAVE_RENAME = 1206,
    SAVE_REWRITE = 1207,
    SAVE_FLUSH_FOLDER = 1208,
    LOAD_OPEN = 1211,
    LOAD_NOT_A_FILE = 1212,
    LOAD_READ = 1213,
    LOAD_TOO_FEW = 1214,
    LOAD_NOT_A_SAVED_GAME = 1215,
    LOAD_TOO_LARGE = 1216,
    LOAD_NUMBER_TOO_LONG = 1217,
};

struct FileError {
    int errorNumber;
    int position;  // which step failed, as the report shows it after "pgm-ctr:"
};

class SaveStore {
public:
    virtual ~SaveStore() = default;
    // The saved game's bytes as they are now, whoever wrote them last; ERROR_FILE_NOT_FOUND
    // when there is none. More than `largest` bytes are refused by every reader, so a store
    // never needs to hand over more than `largest` + 1 of them.
    virtual std::variant<std::string, FileError> read(std::size_t largest) = 0;
    // Makes the bytes the whole saved game. A store keeps the old save whole until the new
    // one is, as far as the place it keeps them lets it.
    virtual std::optional<FileError> write(std::string_view bytes) = 0;
};

}  // namespace vellumore
