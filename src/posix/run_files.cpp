// The files of a run told apart by device and inode.
#include "posix/run_files.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "world/save_file.hpp"

namespace vellumore {

RunFiles::RunFiles()
{
    struct stat saved {};
    if (::stat(std::string(SAVE_FILE_NAME).c_str(), &saved) == 0)
        claimed_.push_back({saved.st_dev, saved.st_ino, {}});
}

void RunFiles::claim(int fd, const std::string& what, bool written)
{
    struct stat opened {};
    if (::fstat(fd, &opened) != 0)
        throw std::runtime_error("cannot tell which file " + what + " is: " + std::strerror(errno));
    // A device is no file of the run's own: /dev/null may take the transcript and the
    // recording alike, and what goes to a terminal is the player's to read.
    if (S_ISCHR(opened.st_mode)) return;
    for (const Claimed& other : claimed_) {
        if (other.device != opened.st_dev || other.inode != opened.st_ino) continue;
        if (other.what.empty())
            throw std::runtime_error(what + " is the saved game" +
                                     (written ? ", which only save writes" : ""));
        throw std::runtime_error(other.what + " and " + what + " are the same file");
    }
    claimed_.push_back({opened.st_dev, opened.st_ino, what});
}

void RunFiles::claimStandardStreams()
{
    const struct {
        int fd;
        const char* what;
        bool written;
    } streams[] = {{STDIN_FILENO, "the game's input", false},
                   {STDOUT_FILENO, "the game's output", true}};
    for (const auto& stream : streams) {
        struct stat opened {};
        if (::fstat(stream.fd, &opened) == 0 && S_ISREG(opened.st_mode))
            claim(stream.fd, stream.what, stream.written);
    }
}

}  // namespace vellumore
