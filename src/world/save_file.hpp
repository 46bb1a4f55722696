// The saved game's format as a whole: its name, its size bound, and the judge that turns the
// bytes a store hands over into a record or the refusal a load reports.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <variant>

#include "console/save_store.hpp"
#include "world/save_record.hpp"

namespace vellumore {

inline constexpr std::string_view SAVE_FILE_NAME = "game.sav";

// A file the game writes is under 1 KB; anything beyond this is refused unread.
inline constexpr std::size_t SAVE_FILE_LARGEST = 64 * 1024;

// The record in these bytes, judged as every load judges them.
std::variant<SaveRecord, FileError> recordOfSaveText(std::string_view bytes);

// Why a load would refuse a file of these bytes, or nothing when it would load them.
std::optional<FileError> refusalOfSaveText(std::string_view bytes);

// The record in the store, or why there is none: nothing saved, a store that cannot be
// read, too few numbers, or bytes the game could never have written (too many, a number
// text too long, values out of their range).
std::variant<SaveRecord, FileError> readSavedRecord(SaveStore& store);

}  // namespace vellumore
