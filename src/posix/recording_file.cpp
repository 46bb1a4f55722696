// The recording's file: lines gathered between prompts, then written; and read back whole.
#include "posix/recording_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "recording/recording_format.hpp"

namespace vellumore {

RecordingFile::RecordingFile(const std::string& path)
    : file_(path, "recording", OutputFile::Opening::EMPTIED)
{
}

void RecordingFile::writeLine(std::string_view line)
{
    waiting_ += line;
    waiting_ += '\n';
}

void RecordingFile::flush()
{
    file_.send(waiting_);
    waiting_.clear();
}

std::string RecordingFile::finish()
{
    flush();
    return file_.finish();
}

RecordingRead readRecordingFile(const std::string& path)
{
    // Without a wait: a FIFO with no writer would hold the game before its start.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) return {{}, "cannot open the recording '" + path + "': " + std::strerror(errno)};
    struct stat file {};
    if (::fstat(fd, &file) != 0 || !S_ISREG(file.st_mode)) {
        ::close(fd);
        return {{}, "the recording '" + path + "' is no plain file"};
    }
    std::string text;
    char buffer[65536];
    for (;;) {
        const auto got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            const int error = errno;
            ::close(fd);
            return {{}, "cannot read the recording '" + path + "': " + std::strerror(error)};
        }
        if (got == 0) break;
        text.append(buffer, static_cast<std::size_t>(got));
        if (text.size() > RECORDING_LARGEST) break;  // the judge refuses it: read no further
    }
    ::close(fd);
    return {std::move(text), {}};
}

}  // namespace vellumore
