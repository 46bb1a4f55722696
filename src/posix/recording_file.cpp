// The recording's file: lines gathered between prompts, then written; and read back in pieces.
#include "posix/recording_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace vellumore {

namespace {

// The file open for reading, read where the recording's lines ask for it.
class RecordingFileSource final : public RecordingSource {
public:
    // `start` must not be past `size`: the difference is unsigned and would wrap to a huge length.
    // With start 100 and size 250, the source reports 150 bytes.
    RecordingFileSource(int fd, std::uint64_t start, std::uint64_t size)
        : fd_(fd), start_(start), size_(size - start)
    {
    }
    // The source owns the descriptor, so copying is deleted: a second copy would close the same
    // number twice, perhaps after it had been given to another file.
    ~RecordingFileSource() override { ::close(fd_); }
    RecordingFileSource(const RecordingFileSource&) = delete;
    RecordingFileSource& operator=(const RecordingFileSource&) = delete;

    std::optional<std::uint64_t> size() const override { return size_; }

    std::optional<std::size_t> read(std::uint64_t offset, char* into, std::size_t room) override
    {
        for (;;) {
            // Offsets count from `start_`, and pread leaves the descriptor's own position alone,
            // so repeated passes do not disturb each other. It may give fewer bytes than `room`,
            // and gives 0 at the end of the file.
            const auto got = ::pread(fd_, into, room, static_cast<off_t>(start_ + offset));
            if (got >= 0) return static_cast<std::size_t>(got);
            if (errno == EINTR) continue;
            // Kept at once, since a later call may overwrite errno before failure() is asked.
            error_ = errno;
            return std::nullopt;
        }
    }

    std::string failure() const override { return std::strerror(error_); }

private:
    int fd_;
    std::uint64_t start_;
    std::uint64_t size_;
    int error_ = 0;
};

}  // namespace

std::unique_ptr<RecordingSource> recordingInFile(int fd, std::uint64_t start, std::uint64_t size)
{
    return std::make_unique<RecordingFileSource>(fd, start, size);
}

RecordingFile::RecordingFile(const std::string& path, RunFiles& files)
    : file_(path, "recording", OutputFile::Opening::EMPTIED, files)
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
    // Lines still waiting must go out before the file is closed.
    flush();
    return file_.finish();
}

std::variant<std::unique_ptr<RecordingSource>, std::string> openRecordingFile(
    const std::string& path, RunFiles& files)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) return "cannot open the recording '" + path + "': " + std::strerror(errno);
    struct stat file {};
    // Asked of the open descriptor, not the path, so the file judged is the one that will be read.
    if (::fstat(fd, &file) != 0 || !S_ISREG(file.st_mode)) {
        ::close(fd);
        return "the recording '" + path + "' is no plain file";
    }
    try {
        // claim() throws on a clash, and until the source below is built the descriptor has no
        // owner, so it is closed by hand.
        files.claim(fd, "the recording to replay '" + path + "'", false);
    } catch (const std::runtime_error& clash) {
        ::close(fd);
        return std::string(clash.what());
    }
    return recordingInFile(fd, 0, static_cast<std::uint64_t>(file.st_size));
}

}  // namespace vellumore
