// A saved game kept in memory, for the tests: what was written last, and a failure to give
// instead when a test asks for one.
#pragma once

#include <optional>
#include <string>

#include "console/save_store.hpp"

namespace vellumore::testing {

class MemorySaveStore final : public SaveStore {
public:
    std::variant<std::string, FileError> read(std::size_t largest) override
    {
        if (readFailure) return *readFailure;
        if (!bytes) return FileError{ERROR_FILE_NOT_FOUND, LOAD_OPEN};
        return bytes->substr(0, largest + 1);
    }
    std::optional<FileError> write(std::string_view written) override
    {
        if (writeFailure) return writeFailure;
        bytes = std::string(written);
        ++writes;
        return std::nullopt;
    }

    std::optional<std::string> bytes;  // the saved game; none before the first save
    std::optional<FileError> readFailure;
    std::optional<FileError> writeFailure;  // the save fails so, and the old bytes stay
    int writes = 0;
};

}  // namespace vellumore::testing
