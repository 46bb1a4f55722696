// What reading and writing the save file share: the steps as the error report numbers them,
// the game's error number for a system's error, and a descriptor closed on every way out.
#pragma once

#include <unistd.h>

#include <cerrno>

#include "world/save_file.hpp"

namespace vellumore {

// The step that failed, as the error report shows it after "pgm-ctr:".
enum FileStep : int {
    SAVE_REFUSED = 1201,
    SAVE_CREATE = 1202,
    SAVE_WRITE = 1203,
    SAVE_FLUSH = 1204,
    SAVE_CLOSE = 1205,
    SAVE_RENAME = 1206,
    SAVE_REWRITE = 1207,
    SAVE_FLUSH_FOLDER = 1208,
    LOAD_OPEN = 1211,
    LOAD_NOT_A_FILE = 1212,
    LOAD_READ = 1213,
    LOAD_TOO_FEW = 1214,
    LOAD_NOT_A_SAVED_GAME = 1215,
    LOAD_TOO_LARGE = 1216,
    LOAD_NUMBER_TOO_LONG = 1217,
};

constexpr bool isLoadStep(FileStep step) { return step >= LOAD_OPEN; }

// The game's error number for a system's error, each used only where its meaning holds. A
// missing file is "file not found" for a load; for a save, which creates its file, it means
// that the folder is gone: "path not found".
inline FileError failure(int err, FileStep step)
{
    switch (err) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return {ERROR_DISK_FULL, step};
        case ENOENT:
        case ENOTDIR:
            return {isLoadStep(step) ? ERROR_FILE_NOT_FOUND : ERROR_PATH_NOT_FOUND, step};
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
