// The state folder: found from the environment, made where it is missing, and held to be the
// player's own.
#include "posix/state_folder.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace vellumore {

namespace {

// Refuses an unset variable (null) and an empty one alike: the first character of an empty string
// is its terminator.
bool absolute(const char* path) { return path != nullptr && path[0] == '/'; }

// Each folder of the path from the root down, made 0700 where it is missing.
std::optional<std::string> makeFolders(const std::string& path)
{
    // The search starts at 1 to pass over the root's own slash: "/a/b" gives "/a", then "/a/b",
    // where no further slash is found and the loop ends.
    for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        const std::string folder = path.substr(0, slash);
        // EEXIST is passed over even where the name is a plain file; the next mkdir below it, or
        // the O_DIRECTORY open, fails then.
        if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
            return "cannot make the folder '" + folder + "': " + std::strerror(errno);
        if (slash == std::string::npos) return std::nullopt;
    }
}

}  // namespace

std::optional<std::string> stateFolderPath(const char* xdgStateHome, const char* home)
{
    std::string base;
    if (absolute(xdgStateHome))
        base = xdgStateHome;
    else if (absolute(home))
        base = std::string(home) + "/.local/state";
    else
        return std::nullopt;
    while (base.size() > 1 && base.back() == '/') base.pop_back();
    // A base of "/" is dropped here, so the result is "/vellumore" and not "//vellumore".
    return (base == "/" ? "" : base) + "/vellumore";
}

std::variant<StateFolder, std::string> StateFolder::open(const std::string& path, bool make)
{
    if (make)
        if (auto failure = makeFolders(path)) return *failure;
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return "cannot open the state folder '" + path + "': " + std::strerror(errno);
    struct stat folder {};
    // Owner and mode are read from the open descriptor, so they belong to the very folder later
    // used through fd(), whatever the path has come to name since.
    if (::fstat(fd, &folder) != 0 || folder.st_uid != ::geteuid() ||
        (folder.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        ::close(fd);
        return "the state folder '" + path +
               "' is not the player's own (it must belong to the player, and no one else may "
               "write in it)";
    }
    return StateFolder(path, fd);
}

StateFolder::~StateFolder()
{
    // A folder that was moved from holds -1, so the descriptor is closed once, by its last holder.
    if (fd_ >= 0) ::close(fd_);
}

StateFolder::StateFolder(StateFolder&& other) noexcept
    : path_(std::move(other.path_)), fd_(other.fd_)
{
    other.fd_ = -1;
}

}  // namespace vellumore
