// The transcript file: appended to at every prompt, never anything else written.
#include "terminal/transcript.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "console/screen.hpp"
#include "pcscreen/pc_charset.hpp"
#include "terminal/descriptors.hpp"
#include "world/save_file.hpp"

namespace vellumore {

namespace {

bool sameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The path names the saved game: the file itself (through any link), or, before there is
// one, the name it will have in the current directory.
bool isSavedGame(const std::string& path)
{
    struct stat target {};
    struct stat saved {};
    if (::stat(path.c_str(), &target) == 0)
        return ::stat(std::string(SAVE_FILE_NAME).c_str(), &saved) == 0 && sameFile(target, saved);
    const auto slash = path.rfind('/');
    if (path.substr(slash + 1) != SAVE_FILE_NAME) return false;
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    struct stat here {};
    return ::stat(folder.c_str(), &target) == 0 && ::stat(".", &here) == 0 &&
           sameFile(target, here);
}

}  // namespace

Transcript::Transcript(const std::string& path)
{
    if (isSavedGame(path))
        throw std::runtime_error("the transcript '" + path +
                                 "' is the saved game, which only save writes");
    // Without a wait: a FIFO nobody reads would hold the game before its start for good;
    // so it is refused (ENXIO) like any file that cannot be opened.
    fd_ = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK,
                 0666);
    if (fd_ < 0)
        throw std::runtime_error("cannot open the transcript '" + path +
                                 "': " + std::strerror(errno));
    // The writes may wait for a slow reader. Should this fail, writeAll waits out EAGAIN too.
    if (const int flags = ::fcntl(fd_, F_GETFL); flags >= 0)
        ::fcntl(fd_, F_SETFL, flags & ~O_NONBLOCK);
}

Transcript::~Transcript()
{
    // In two writes, not one joined string: a destructor that allocates could end the game
    // in an abort when memory runs out.
    if (!unfinished_.empty()) {
        send(unfinished_);
        send("\n");
    }
    ::close(fd_);
}

void Transcript::send(std::string_view text)
{
    if (!failed_ && !writeAll(fd_, text)) failed_ = true;
}

void Transcript::record(const TextLog& log)
{
    if (nextLine_ < log.firstKept()) nextLine_ = log.firstKept();
    const std::size_t current = log.endIndex() - 1;
    std::string text;
    for (; nextLine_ < current; ++nextLine_) {
        appendPcText(text, log.line(nextLine_));
        text += '\n';
    }
    send(text);
    unfinished_.clear();
    appendPcText(unfinished_, log.line(current));
}

}  // namespace vellumore
