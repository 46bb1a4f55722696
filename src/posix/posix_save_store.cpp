// Reading "game.sav" back: a plain file, read no further than the bound lets a load use it.
#include "posix/posix_save_store.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "posix/file_access.hpp"
#include "world/save_file.hpp"

namespace vellumore {

namespace {

// The only path ever opened for reading.
const std::string SAVE_PATH(SAVE_FILE_NAME);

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
