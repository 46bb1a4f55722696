// What reading and writing "game.sav" share: the game's error number for a system's error,
// and a descriptor closed on every way out.
#pragma once

#include <unistd.h>

#include <cerrno>

#include "console/save_store.hpp"

namespace vellumore {

constexpr bool isLoadStep(FileStep step) { return step >= LOAD_OPEN; }

// The game's error number for a system's error, each used only where its meaning holds. A
// missing file is "file not found" for a load; for a save it means that the folder is gone
// ("path not found") only where the save creates its new file: anywhere else, something
// took the save's own file away, a failure none of the numbers names.
inline FileError failure(int err, FileStep step)
{
    switch (err) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return {ERROR_DISK_FULL, step};
        case ENOENT:
        case ENOTDIR:
            if (isLoadStep(step)) return {ERROR_FILE_NOT_FOUND, step};
            return {step == SAVE_CREATE ? ERROR_PATH_NOT_FOUND : ERROR_FILE_ACCESS, step};
        case EACCES:
        case EPERM:
        case EROFS:
        case ETXTBSY:
            return {ERROR_PERMISSION_DENIED, step};
        case EMFILE:
        case ENFILE:
            return {ERROR_TOO_MANY_FILES, step};
        case EIO:
            return {ERROR_DEVICE_IO, step};
        default:
            return {ERROR_FILE_ACCESS, step};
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

}  // namespace vellumore
