// A file of the player's choice that the game writes as it goes: opened with every check
// before the game starts, written to until a fault, and a word on that fault at the end.
#include "posix/output_file.hpp"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "posix/break_signals.hpp"
#include "posix/descriptors.hpp"
#include "world/save_file.hpp"

namespace vellumore {

namespace {

// Without a wait: a FIFO nobody reads would hold the game before its start for good; so it
// is refused (ENXIO) like any file that cannot be opened.
constexpr int APPENDING = O_WRONLY | O_APPEND | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
constexpr int LINKS_MAX = 40;  // as many as the system follows in one path

bool sameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The name the saved game will have, in the current directory, before there is one.
bool namesSavedGame(const std::string& path)
{
    const auto slash = path.rfind('/');
    if (path.substr(slash + 1) != SAVE_FILE_NAME) return false;
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    struct stat there {};
    struct stat here {};
    return ::stat(folder.c_str(), &there) == 0 && ::stat(".", &here) == 0 && sameFile(there, here);
}

// Where a link at `path` leads, read as the system reads it: beside the link unless it
// begins at the root. Empty when `path` is no link (any more).
std::string linkTarget(const std::string& path)
{
    char target[PATH_MAX];
    const auto length = ::readlink(path.c_str(), target, sizeof target);
    if (length <= 0 || static_cast<std::size_t>(length) >= sizeof target) return {};
    const std::string read(target, static_cast<std::size_t>(length));
    const auto slash = path.rfind('/');
    if (read.starts_with('/') || slash == std::string::npos) return read;
    return path.substr(0, slash + 1) + read;
}

[[noreturn]] void refuseAsSavedGame(std::string_view what, const std::string& path)
{
    throw std::runtime_error("the " + std::string(what) + " '" + path +
                             "' is the saved game, which only save writes");
}

[[noreturn]] void refuseToOpen(std::string_view what, const std::string& path, int error)
{
    throw std::runtime_error("cannot open the " + std::string(what) + " '" + path +
                             "': " + std::strerror(error));
}

// A file that is not there yet is made only where its name leads: a link that points to
// nothing is followed a step at a time, so the file it would make is known, and refused
// if it is to be the saved game, before anything is made.
int openForAppending(std::string_view what, const std::string& path, bool& made)
{
    std::string name = path;
    for (int links = 0; links <= LINKS_MAX; ++links) {
        const int fd = ::open(name.c_str(), APPENDING);
        if (fd >= 0) return fd;
        if (errno != ENOENT) refuseToOpen(what, path, errno);
        if (namesSavedGame(name)) refuseAsSavedGame(what, path);
        const int created = ::open(name.c_str(), APPENDING | O_CREAT | O_EXCL, 0666);
        made = created >= 0;
        if (made) return created;
        if (errno != EEXIST) refuseToOpen(what, path, errno);
        // A link to nothing (O_EXCL makes no file through one), or a file made meanwhile.
        if (std::string target = linkTarget(name); !target.empty()) name = std::move(target);
    }
    refuseToOpen(what, path, ELOOP);
}

}  // namespace

OutputFile::OutputFile(const std::string& path, std::string_view what, Opening opening,
                       RunFiles& files)
    : path_(path), what_(what)
{
    fd_ = openForAppending(what, path, made_);
    try {
        files.claim(fd_, "the " + what_ + " '" + path + "'", true);
    } catch (...) {
        abandon();
        throw;
    }
    struct stat opened {};
    // A file that holds one thing from its start is emptied, once it is known not to be the
    // saved game; what is no plain file (a FIFO, a terminal) has nothing to empty.
    if (opening == Opening::EMPTIED && ::fstat(fd_, &opened) == 0 && S_ISREG(opened.st_mode) &&
        ::ftruncate(fd_, 0) != 0) {
        const int error = errno;
        ::close(fd_);
        refuseToOpen(what, path, error);
    }
    // The writes may wait for a slow reader. Should this fail, writeAll waits out EAGAIN too.
    if (const int flags = ::fcntl(fd_, F_GETFL); flags >= 0)
        ::fcntl(fd_, F_SETFL, flags & ~O_NONBLOCK);
}

OutputFile::~OutputFile() { close(); }

void OutputFile::abandon()
{
    struct stat opened {};
    struct stat named {};
    const bool remove = made_ && fd_ >= 0 && ::fstat(fd_, &opened) == 0 && opened.st_size == 0 &&
                        ::stat(path_.c_str(), &named) == 0 && sameFile(opened, named);
    close();
    if (remove) ::unlink(path_.c_str());
}

void OutputFile::close()
{
    if (fd_ < 0) return;
    ::close(fd_);
    fd_ = -1;
}

std::string OutputFile::finish()
{
    close();
    if (error_ == 0) return {};
    return "the " + what_ + " '" + path_ + "' stopped short: " + std::strerror(error_) +
           "; the game went on without it";
}

void OutputFile::send(std::string_view text)
{
    if (failed_ || fd_ < 0 || writeAll(fd_, text)) return;
    failed_ = true;
    // A break cuts the record short on purpose; anything else the player hears of at the end.
    if (!BreakSignals::raised()) error_ = errno != 0 ? errno : EIO;
}

}  // namespace vellumore
