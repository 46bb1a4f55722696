// The save file on the disk: written beside and renamed over, read back whole.
#include "world/save_file.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string>

#include "world/save_reader.hpp"

namespace vellumore {

namespace {

// The step that failed, as the error report shows it.
enum Position : int {
    SAVE_REFUSED = 1201,
    SAVE_CREATE = 1202,
    SAVE_WRITE = 1203,
    SAVE_FLUSH = 1204,
    SAVE_CLOSE = 1205,
    SAVE_RENAME = 1206,
    LOAD_OPEN = 1211,
    LOAD_NOT_A_FILE = 1212,
    LOAD_READ = 1213,
    LOAD_TOO_FEW = 1214,
    LOAD_NOT_A_SAVED_GAME = 1215,
    LOAD_TOO_LARGE = 1216,
    LOAD_NUMBER_TOO_LONG = 1217,
};

// The only path ever opened, besides the new file written beside it.
const std::string SAVE_PATH(SAVE_FILE_NAME);

FileError failure(int err, int position)
{
    switch (err) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return {ERROR_DISK_FULL, position};
        case ENOENT:
            return {ERROR_FILE_NOT_FOUND, position};
        default:
            return {ERROR_PERMISSION_DENIED, position};
    }
}

// A descriptor that is closed however the function that holds it ends.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    // Closes now, for the caller to hear whether the data went out.
    int close()
    {
        const int result = ::close(fd_);
        fd_ = -1;
        return result;
    }

private:
    int fd_;
};

// Writes the whole text, however many calls it takes; a call that stores nothing is a full disk.
std::optional<FileError> writeAll(int fd, std::string_view text, WriteCall write)
{
    while (!text.empty()) {
        const ssize_t written = write(fd, text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return failure(errno, SAVE_WRITE);
        if (written == 0) return FileError{ERROR_DISK_FULL, SAVE_WRITE};
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return std::nullopt;
}

// The new file's text, flushed to the disk and closed, so that the rename can only bring in
// a whole record.
std::optional<FileError> fillNewFile(int fd, std::string_view text, WriteCall write)
{
    FileDescriptor file(fd);
    if (auto error = writeAll(fd, text, write)) return error;
    if (::fsync(fd) != 0) return failure(errno, SAVE_FLUSH);
    if (file.close() != 0) return failure(errno, SAVE_CLOSE);
    return std::nullopt;
}

// The file system as the player sees it: a write-protected save stays refused, as it was when
// the save was written in place.
std::optional<FileError> checkMayReplace()
{
    if (::access(SAVE_PATH.c_str(), W_OK) == 0 || errno == ENOENT) return std::nullopt;
    return failure(errno, SAVE_REFUSED);
}

// The new file is the save's name, this mark and six characters of mkstemp's: a name a later
// save recognises, should the game be killed before the rename.
constexpr std::string_view NEW_FILE_MARK = ".new-";
constexpr std::size_t NEW_FILE_RANDOM = 6;

bool isLeftoverOf(std::string_view name, std::string_view saveName)
{
    if (!name.starts_with(saveName)) return false;
    name.remove_prefix(saveName.size());
    if (!name.starts_with(NEW_FILE_MARK)) return false;
    name.remove_prefix(NEW_FILE_MARK.size());
    return name.size() == NEW_FILE_RANDOM && std::all_of(name.begin(), name.end(), [](char ch) {
               return (ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'z') ||
                      (ch >= 'A' && ch <= 'Z');
           });
}

// The new files of saves that never reached their rename, in the folder of the save: plain
// files of the game's own pattern only. A link of that name is left alone, and unlinkat never
// follows one anyway.
void removeLeftovers(const std::string& folder, std::string_view saveName)
{
    DIR* entries = ::opendir(folder.c_str());
    if (entries == nullptr) return;
    const int folderFd = ::dirfd(entries);
    while (const dirent* entry = ::readdir(entries)) {
        if (!isLeftoverOf(entry->d_name, saveName)) continue;
        struct stat info {};
        if (::fstatat(folderFd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(info.st_mode))
            ::unlinkat(folderFd, entry->d_name, 0);
    }
    ::closedir(entries);
}

mode_t newFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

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
        if (got < 0) return FileError{ERROR_PERMISSION_DENIED, LOAD_READ};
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

std::optional<FileError> replaceSaveFile(std::string_view text, WriteCall write)
{
    if (auto refused = checkMayReplace()) return refused;
    removeLeftovers(".", SAVE_FILE_NAME);
    std::string newPath = SAVE_PATH + std::string(NEW_FILE_MARK) + "XXXXXX";
    const int fd = ::mkstemp(newPath.data());
    if (fd < 0) return failure(errno, SAVE_CREATE);
    // mkstemp makes the file private; a save is as readable as any file the player creates.
    ::fchmod(fd, newFileMode());
    std::optional<FileError> error = fillNewFile(fd, text, write);
    if (!error && ::rename(newPath.c_str(), SAVE_PATH.c_str()) != 0)
        error = failure(errno, SAVE_RENAME);
    if (error) ::unlink(newPath.c_str());
    return error;
}

std::variant<SaveRecord, FileError> readSaveFile()
{
    const std::variant<int, FileError> opened = openForReading();
    if (const FileError* error = std::get_if<FileError>(&opened)) return *error;
    const FileDescriptor file(std::get<int>(opened));
    const std::variant<std::string, FileError> bytes = readBounded(file.get());
    if (const FileError* error = std::get_if<FileError>(&bytes)) return *error;
    TextSource source(std::get<std::string>(bytes));
    std::size_t longestNumber = 0;
    const std::optional<SaveRecord> record = readRecord(source, &longestNumber);
    if (longestNumber > NUMBER_TEXT_LONGEST)
        return FileError{ERROR_NOT_A_SAVED_GAME, LOAD_NUMBER_TOO_LONG};
    if (!record) return FileError{ERROR_INPUT_PAST_END, LOAD_TOO_FEW};
    if (!isRecordTheGameCouldWrite(*record))
        return FileError{ERROR_NOT_A_SAVED_GAME, LOAD_NOT_A_SAVED_GAME};
    return *record;
}

}  // namespace vellumore
