// Following "game.sav" through its links as the kernel would, the same way for a save and a load.
#include "posix/save_target.hpp"

#include <unistd.h>

#include <cerrno>

#include "posix/file_access.hpp"
#include "world/save_file.hpp"

namespace vellumore {

namespace {

// As the kernel allows, a chain of links longer than this is taken for a loop.
constexpr int LINKS_FOLLOWED_MOST = 40;

std::string folderOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Whether the kernel would let this process follow the link `link` in `folder`: under
// fs.protected_symlinks, a link in a sticky folder that anyone may write is followed only by
// the link's owner, or where the folder's owner owns the link too. The game follows its links
// itself, so the kernel's rule would never be asked: another user's link planted in /tmp
// could otherwise hand the save any file of the player's, and the load any file at all.
bool mayFollow(const std::string& folder, const struct stat& link)
{
    if (link.st_uid == ::geteuid()) return true;
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0) return false;
    const bool sharedAndSticky = (info.st_mode & S_ISVTX) != 0 && (info.st_mode & S_IWOTH) != 0;
    return !sharedAndSticky || info.st_uid == link.st_uid;
}

}  // namespace

std::variant<SaveTarget, FileError> findSaveTarget(FileStep step)
{
    std::string path(SAVE_FILE_NAME);
    for (int links = 0; links <= LINKS_FOLLOWED_MOST; ++links) {
        SaveTarget target{folderOf(path), nameOf(path)};
        if (::lstat(path.c_str(), &target.info) != 0) {
            if (errno != ENOENT) return failure(errno, step);
            if (links > 0 && !isLoadStep(step)) return FileError{ERROR_PATH_NOT_FOUND, step};
            if (links > 0 || isLoadStep(step)) return failure(ENOENT, step);
            return target;
        }
        if (!S_ISLNK(target.info.st_mode)) {
            target.exists = true;
            return target;
        }
        if (!mayFollow(target.folder, target.info)) return FileError{ERROR_PERMISSION_DENIED, step};
        std::string link(static_cast<std::size_t>(target.info.st_size) + 1, '\0');
        const ssize_t length = ::readlink(path.c_str(), link.data(), link.size());
        if (length < 0) return failure(errno, step);
        // A link that grew since lstat is met again on the next round, read whole then.
        if (static_cast<std::size_t>(length) == link.size()) continue;
        link.resize(static_cast<std::size_t>(length));
        path = link.starts_with('/') ? link : target.folder + "/" + link;
    }
    return failure(ELOOP, step);
}

}  // namespace vellumore
