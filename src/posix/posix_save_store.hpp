// The saved game of the terminal game: "game.sav" in the current directory, read as a plain
// file of a bounded size and written so that the player's file stays the player's.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cstddef>

#include "console/save_store.hpp"

namespace vellumore {

class PosixSaveStore final : public SaveStore {
public:
    // The one write call a save goes through, so that a test can make it fail.
    using WriteCall = ssize_t (*)(int fd, const void* data, std::size_t size);
    // The mode change a save makes, so that a test can refuse it as vfat or a network share does.
    using ChmodCall = int (*)(int fd, mode_t mode);

    explicit PosixSaveStore(WriteCall writeCall = ::write, ChmodCall chmodCall = ::fchmod)
        : write_(writeCall), chmod_(chmodCall)
    {
    }

    // A plain file only, nothing that could block or never end; no more than a block past
    // `largest` is read, however much the file says it holds. Links are followed as a save
    // follows them: not one that another user planted in a sticky folder anyone may write.
    std::variant<std::string, FileError> read(std::size_t largest) override;

    // Makes the bytes the whole content of "game.sav", keeping the player's file what it
    // was: its mode and owner, a link stays a link (the file it names gets the bytes), a
    // second name of the file sees the new bytes too. The bytes go to a new file beside the
    // old one, flushed to the disk and renamed over it, so that the old save stays whole
    // until the new one is; where a rename cannot keep the file what it was (a second name,
    // a folder the player may not write, an owner that cannot be given), the file is
    // rewritten in place and flushed instead: the one way in which a disk that fills up
    // midway can leave the old save damaged.
    std::optional<FileError> write(std::string_view bytes) override;

private:
    WriteCall write_;
    ChmodCall chmod_;
};

}  // namespace vellumore
