// The one saved game, "game.sav" in the current directory: 58 numbers as text.
#include "world/saved_game.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "console/console.hpp"
#include "world/game_state.hpp"
#include "world/save_reader.hpp"
#include "world/save_record.hpp"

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

mode_t newFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// The bytes of the open save file, read a block at a time.
class FileSource final : public ByteSource {
public:
    explicit FileSource(int fd) : fd_(fd) {}
    int peek() override
    {
        if (at_ == size_ && !refill()) return END;
        return static_cast<unsigned char>(buffer_[at_]);
    }
    void next() override
    {
        if (at_ < size_) ++at_;
    }
    int error() const { return error_; }

private:
    bool refill()
    {
        at_ = 0;
        size_ = 0;
        while (!ended_) {
            const ssize_t got = ::read(fd_, buffer_, sizeof buffer_);
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) error_ = errno;
            ended_ = got <= 0;
            if (got > 0) size_ = static_cast<std::size_t>(got);
            return got > 0;
        }
        return false;
    }

    int fd_;
    char buffer_[4096];
    std::size_t at_ = 0;
    std::size_t size_ = 0;
    int error_ = 0;
    bool ended_ = false;  // the end of the file, or a read that failed
};

// Opens "game.sav" for reading: a plain file, nothing that could block or never end.
int openForReading(Console& console)
{
    const int fd = ::open(SAVE_PATH.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const FileError error = failure(errno, LOAD_OPEN);
        console.fatalRuntimeError(error.errorNumber, error.position);
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        console.fatalRuntimeError(ERROR_PERMISSION_DENIED, LOAD_NOT_A_FILE);
    }
    return fd;
}

std::optional<FileError> refusalOf(const std::optional<SaveRecord>& record)
{
    if (!record) return FileError{ERROR_INPUT_PAST_END, LOAD_TOO_FEW};
    if (!isRecordTheGameCouldWrite(*record))
        return FileError{ERROR_NOT_A_SAVED_GAME, LOAD_NOT_A_SAVED_GAME};
    return std::nullopt;
}

SaveRecord readSaveFile(Console& console)
{
    const FileDescriptor file(openForReading(console));
    FileSource source(file.get());
    const std::optional<SaveRecord> record = readRecord(source);
    if (source.error() != 0) console.fatalRuntimeError(ERROR_PERMISSION_DENIED, LOAD_READ);
    if (const auto refusal = refusalOf(record))
        console.fatalRuntimeError(refusal->errorNumber, refusal->position);
    return *record;
}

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

std::optional<FileError> replaceSaveFile(std::string_view text, WriteCall write)
{
    if (auto refused = checkMayReplace()) return refused;
    std::string newPath = SAVE_PATH + ".XXXXXX";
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

std::optional<FileError> refusalOfSaveText(std::string_view bytes)
{
    TextSource source(bytes);
    return refusalOf(readRecord(source));
}

TurnOutcome saveGame(const GameState& state, Console& console)
{
    return saveGame(state, console, ::write);
}

TurnOutcome saveGame(const GameState& state, Console& console, WriteCall write)
{
    console.printText("Saving...");
    console.pauseSeconds(1);
    if (const auto error = replaceSaveFile(saveRecordText(state), write)) {
        reportFailedSave(console, *error);
        return TurnOutcome::END_TURN;
    }
    console.printLine("Done.");
    console.pauseSeconds(1);
    return TurnOutcome::END_TURN;
}

void loadGame(GameState& state, Console& console)
{
    console.endLine();
    console.printText("Loading...");
    console.pauseSeconds(1);
    const SaveRecord record = readSaveFile(console);
    applyRecord(record, state);
    console.printLine("Done.");
    console.pauseSeconds(1);
}

}  // namespace vellumore
