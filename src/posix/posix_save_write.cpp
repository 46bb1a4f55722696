// Writing the save file so that the player's file stays the player's: its mode, its owner,
// its links. Where a rename can keep all of that, the text goes to a new file beside the old
// one, flushed to the disk before it is renamed over it, so the old save stays whole until
// the new one is; where it cannot, the file is rewritten in place and flushed.
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <limits>
#include <string>

#include "posix/file_access.hpp"
#include "posix/posix_save_store.hpp"
#include "posix/save_target.hpp"

namespace vellumore {

namespace {

using WriteCall = PosixSaveStore::WriteCall;
using ChmodCall = PosixSaveStore::ChmodCall;

// Only a plain file the player may write is replaced: a write-protected save stays refused,
// as it was when the save was written in place, and a folder or device in the way stays.
std::optional<FileError> checkMayReplace(const SaveTarget& target)
{
    if (!target.exists) return std::nullopt;
    if (!S_ISREG(target.info.st_mode)) return FileError{ERROR_PERMISSION_DENIED, SAVE_REFUSED};
    if (::access(target.path().c_str(), W_OK) != 0) return failure(errno, SAVE_REFUSED);
    return std::nullopt;
}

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

// The text as the file's whole content, flushed to the disk and closed.
std::optional<FileError> fill(int fd, std::string_view text, WriteCall write)
{
    FileDescriptor file(fd);
    if (auto error = writeAll(fd, text, write)) return error;
    if (::ftruncate(fd, static_cast<off_t>(text.size())) != 0) return failure(errno, SAVE_WRITE);
    if (::fsync(fd) != 0) return failure(errno, SAVE_FLUSH);
    if (file.close() != 0) return failure(errno, SAVE_CLOSE);
    return std::nullopt;
}

// The new file is the save's name, this mark, the process id of the game that writes it, a
// dash and six characters of mkstemp's: a name a later save recognises as a leftover, should
// the game be killed before the rename, and whose writer it can ask after.
constexpr std::string_view NEW_FILE_MARK = ".new-";
constexpr std::size_t NEW_FILE_RANDOM = 6;
constexpr std::size_t PROCESS_ID_LONGEST = 10;  // pid_t is 32 bits

std::string newFilePattern(const SaveTarget& target)
{
    return target.path() + std::string(NEW_FILE_MARK) + std::to_string(::getpid()) + "-XXXXXX";
}

bool isDigit(char ch) { return ch >= '0' && ch <= '9'; }
bool isRandomCharacter(char ch)
{
    return isDigit(ch) || (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z');
}

// The process id in a name of the new files' pattern for this save, or 0 for any other name.
pid_t writerOfLeftover(std::string_view name, std::string_view saveName)
{
    if (!name.starts_with(saveName)) return 0;
    name.remove_prefix(saveName.size());
    if (!name.starts_with(NEW_FILE_MARK)) return 0;
    name.remove_prefix(NEW_FILE_MARK.size());
    const std::size_t dash = name.find('-');
    if (dash == std::string_view::npos || dash == 0 || dash > PROCESS_ID_LONGEST || name[0] == '0')
        return 0;
    const std::string_view digits = name.substr(0, dash);
    const std::string_view random = name.substr(dash + 1);
    if (!std::all_of(digits.begin(), digits.end(), isDigit) || random.size() != NEW_FILE_RANDOM ||
        !std::all_of(random.begin(), random.end(), isRandomCharacter))
        return 0;
    const long long id = std::stoll(std::string(digits));
    return id > 0 && id <= std::numeric_limits<pid_t>::max() ? static_cast<pid_t>(id) : 0;
}

// Whether the game that wrote a leftover may still be writing it: this game itself, or any
// process of that id that is alive (another user's too).
bool mayStillBeWriting(pid_t writer)
{
    if (writer == ::getpid()) return true;
    return ::kill(writer, 0) == 0 || errno == EPERM;
}

// The new files of saves that never reached their rename, in the folder of the save: plain
// files of the game's own pattern whose writer is gone. The new file of another game saving
// in the same folder is its live save and stays. A link of that name is left alone, and
// unlinkat never follows one anyway.
void removeLeftovers(const SaveTarget& target)
{
    DIR* entries = ::opendir(target.folder.c_str());
    if (entries == nullptr) return;
    const int folderFd = ::dirfd(entries);
    while (const dirent* entry = ::readdir(entries)) {
        const pid_t writer = writerOfLeftover(entry->d_name, target.name);
        if (writer == 0 || mayStillBeWriting(writer)) continue;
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

// Gives the new file what the old one had: its permission bits and its owner. False when
// they cannot be given (only root may give a file away; some file systems keep no modes).
// A first save has no old file to keep and nothing to rewrite in place: its new file gets
// the mode of a file made plainly where the file system lets it, and is the save either way.
bool takeOver(int fd, const SaveTarget& target, ChmodCall chmod)
{
    if (!target.exists) {
        chmod(fd, newFileMode());
        return true;
    }
    struct stat mine {};
    if (::fstat(fd, &mine) != 0) return false;
    if ((mine.st_uid != target.info.st_uid || mine.st_gid != target.info.st_gid) &&
        ::fchown(fd, target.info.st_uid, target.info.st_gid) != 0)
        return false;
    return chmod(fd, target.info.st_mode & 0777) == 0;
}

// Makes the rename itself last: a folder that cannot be flushed (some file systems cannot)
// still holds the renamed file.
std::optional<FileError> flushFolder(const std::string& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    const FileDescriptor file(fd);
    if (::fsync(fd) != 0 && errno != EINVAL) return failure(errno, SAVE_FLUSH_FOLDER);
    return std::nullopt;
}

std::optional<FileError> rewriteInPlace(const SaveTarget& target, std::string_view text,
                                        WriteCall write)
{
    const int fd = ::open(target.path().c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return failure(errno, SAVE_REWRITE);
    return fill(fd, text, write);
}

// What a save does when no rename can keep the old file's identity: rewrite it in place.
struct InPlace {};

std::variant<std::optional<FileError>, InPlace> writeBesideAndRename(const SaveTarget& target,
                                                                     std::string_view text,
                                                                     WriteCall write,
                                                                     ChmodCall chmod)
{
    removeLeftovers(target);
    std::string newPath = newFilePattern(target);
    const int fd = ::mkstemp(newPath.data());
    if (fd < 0) {
        // A folder the player may not write, holding a save the player may.
        if (target.exists && (errno == EACCES || errno == EPERM)) return InPlace{};
        return failure(errno, SAVE_CREATE);
    }
    if (!takeOver(fd, target, chmod)) {
        ::close(fd);
        ::unlink(newPath.c_str());
        return InPlace{};
    }
    std::optional<FileError> error = fill(fd, text, write);
    if (!error && ::rename(newPath.c_str(), target.path().c_str()) != 0)
        error = failure(errno, SAVE_RENAME);
    if (error) {
        ::unlink(newPath.c_str());
        return error;
    }
    return flushFolder(target.folder);
}

}  // namespace

std::optional<FileError> PosixSaveStore::write(std::string_view text)
{
    const std::variant<SaveTarget, FileError> found = findSaveTarget(SAVE_REFUSED);
    if (const FileError* error = std::get_if<FileError>(&found)) return *error;
    const SaveTarget& target = std::get<SaveTarget>(found);
    if (auto refused = checkMayReplace(target)) return refused;
    // A second name of the same file would keep the old save after a rename.
    const bool linkedTwice = target.exists && target.info.st_nlink > 1;
    if (!linkedTwice) {
        auto renamed = writeBesideAndRename(target, text, write_, chmod_);
        if (auto* done = std::get_if<std::optional<FileError>>(&renamed)) return *done;
    }
    return rewriteInPlace(target, text, write_);
}

}  // namespace vellumore
