// Reading the save file back: a plain file of a bounded size, its record checked.
#include "world/save_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "world/file_access.hpp"
#include "world/save_reader.hpp"

namespace vellumore {

namespace {

// The only path ever opened for reading.
const std::string SAVE_PATH(SAVE_FILE_NAME);

// The whole file, or why not: never more than a block past the bound is read, however much
// the file says it holds (files under /proc say 0 and never end). Whole blocks are asked
// for, as some of those files insist.
std::variant<std::string, FileError> readBounded(int fd)
{
    constexpr std::size_t BLOCK = 4096;
    std::string bytes(SAVE_FILE_LARGEST + BLOCK, '\0');
    std::size_t size = 0;
    while (size <= SAVE_FILE_LARGEST) {
        const ssize_t got = ::read(fd, bytes.data() + size, BLOCK);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return failure(errno, LOAD_READ);
        if (got == 0) break;
        size += static_cast<std::size_t>(got);
    }
    if (size > SAVE_FILE_LARGEST) return FileError{ERROR_NOT_A_SAVED_GAME, LOAD_TOO_LARGE};
    bytes.resize(size);
    return bytes;
}

// Opens "game.sav" for reading: a plain file, nothing that could block or never end.
std::variant<int, FileError> openForReading()
{
    const int fd = ::open(SAVE_PATH.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return failure(errno, LOAD_OPEN);
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return FileError{ERROR_PERMISSION_DENIED, LOAD_NOT_A_FILE};
    }
    if (info.st_size > static_cast<off_t>(SAVE_FILE_LARGEST)) {
        ::close(fd);
        return FileError{ERROR_NOT_A_SAVED_GAME, LOAD_TOO_LARGE};
    }
    return fd;
}

}  // namespace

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

std::variant<SaveRecord, FileError> readSaveFile()
{
    const std::variant<int, FileError> opened = openForReading();
    if (const FileError* error = std::get_if<FileError>(&opened)) return *error;
    const FileDescriptor file(std::get<int>(opened));
    const std::variant<std::string, FileError> bytes = readBounded(file.get());
    if (const FileError* error = std::get_if<FileError>(&bytes)) return *error;
    return recordOfSaveText(std::get<std::string>(bytes));
}

}  // namespace vellumore
