// Judging the bytes of a saved game: bounded in size, every number text as long as the game
// writes it at most, the record one the game could have written.
#include "world/save_file.hpp"

#include <string>

#include "world/save_reader.hpp"

namespace vellumore {

std::variant<SaveRecord, FileError> recordOfSaveText(std::string_view bytes)
{
    if (bytes.size() > SAVE_FILE_LARGEST) return FileError{ERROR_NOT_A_SAVED_GAME, LOAD_TOO_LARGE};
    TextSource source(bytes);
    std::size_t longestNumber = 0;
    const std::optional<SaveRecord> record = readRecord(source, &longestNumber);
    if (longestNumber > NUMBER_TEXT_LONGEST)
        return FileError{ERROR_NOT_A_SAVED_GAME, LOAD_NUMBER_TOO_LONG};
    if (!record) return FileError{ERROR_INPUT_PAST_END, LOAD_TOO_FEW};
    if (!isRecordTheGameCouldWrite(*record))
        return FileError{ERROR_NOT_A_SAVED_GAME, LOAD_NOT_A_SAVED_GAME};
    return *record;
}

std::optional<FileError> refusalOfSaveText(std::string_view bytes)
{
    const std::variant<SaveRecord, FileError> read = recordOfSaveText(bytes);
    if (const FileError* error = std::get_if<FileError>(&read)) return *error;
    return std::nullopt;
}

std::variant<SaveRecord, FileError> readSavedRecord(SaveStore& store)
{
    const std::variant<std::string, FileError> bytes = store.read(SAVE_FILE_LARGEST);
    if (const FileError* error = std::get_if<FileError>(&bytes)) return *error;
    return recordOfSaveText(std::get<std::string>(bytes));
}

}  // namespace vellumore
