// Reading "game.sav" back: a plain file, read no further than the bound lets a load use it.
#include "posix/posix_save_store.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "posix/file_access.hpp"
#include "posix/save_target.hpp"

namespace vellumore {

namespace {

// The whole file, or as much of it as shows it is larger than `largest`: never more than a
// block past the bound is read, however much the file says it holds (files under /proc say
// 0 and never end). Whole blocks are asked for, as some of those files insist.
std::variant<std::string, FileError> readBounded(int fd, std::size_t largest)
{
    constexpr std::size_t BLOCK = 4096;
    std::string bytes(largest + BLOCK, '\0');
    std::size_t size = 0;
    while (size <= largest) {
        const ssize_t got = ::read(fd, bytes.data() + size, BLOCK);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return failure(errno, LOAD_READ);
        if (got == 0) break;
        size += static_cast<std::size_t>(got);
    }
    bytes.resize(std::min(size, largest + 1));
    return bytes;
}

// Opens the file "game.sav" stands for, through its links as a save would follow them: a plain
// file, nothing that could block or never end. The last step opens no link, so that a link
// put in the file's place meanwhile is refused rather than followed.
std::variant<int, FileError> openForReading()
{
    const std::variant<SaveTarget, FileError> found = findSaveTarget(LOAD_OPEN);
    if (const FileError* error = std::get_if<FileError>(&found)) return *error;
    const int fd = ::open(std::get<SaveTarget>(found).path().c_str(),
                          O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return failure(errno, LOAD_OPEN);
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return FileError{ERROR_PERMISSION_DENIED, LOAD_NOT_A_FILE};
    }
    return fd;
}

}  // namespace

std::variant<std::string, FileError> PosixSaveStore::read(std::size_t largest)
{
    const std::variant<int, FileError> opened = openForReading();
    if (const FileError* error = std::get_if<FileError>(&opened)) return *error;
    const FileDescriptor file(std::get<int>(opened));
    return readBounded(file.get(), largest);
}

}  // namespace vellumore
