// The kept game's file: its name and first lines, opened for a resume, and written as the
// game goes, always inside the state folder and never through a link.
#include "posix/kept_game.hpp"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "posix/recording_file.hpp"
#include "recording/fingerprint.hpp"
#include "recording/recording_format.hpp"

namespace vellumore {

namespace {

constexpr std::string_view FOLDER_WORD = "folder ";
constexpr const char* HEX = "0123456789abcdef";
// The head is read whole before the rest: a folder's path is no longer than PATH_MAX.
constexpr std::size_t HEAD_LONGEST = KEPT_GAME_HEADER.size() + 16 + 3 * PATH_MAX;

bool escaped(unsigned char byte) { return byte < 0x20 || byte == 0x7f || byte == '%'; }

int hexDigit(char digit)
{
    const char* found = std::strchr(HEX, digit);
    return digit != '\0' && found != nullptr ? static_cast<int>(found - HEX) : -1;
}

std::optional<std::string> unescaped(std::string_view text)
{
    std::string folder;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '%') {
            if (escaped(static_cast<unsigned char>(text[at]))) return std::nullopt;
            folder += text[at];
            continue;
        }
        const int high = at + 2 < text.size() ? hexDigit(text[at + 1]) : -1;
        const int low = high >= 0 ? hexDigit(text[at + 2]) : -1;
        if (low < 0) return std::nullopt;
        folder += static_cast<char>(high * 16 + low);
        at += 2;
    }
    return folder;
}

// Reads up to `room` bytes from the start of the file; fewer only at its end.
std::optional<std::string> readStart(int fd, std::size_t room)
{
    std::string text(room, '\0');
    std::size_t got = 0;
    while (got < room) {
        const auto read = ::pread(fd, text.data() + got, room - got, static_cast<off_t>(got));
        if (read < 0 && errno == EINTR) continue;
        if (read < 0) return std::nullopt;
        if (read == 0) break;
        got += static_cast<std::size_t>(read);
    }
    text.resize(got);
    return text;
}

std::string quoted(const std::string& path) { return "'" + path + "'"; }

}  // namespace

std::string keptGameName(const std::string& folder)
{
    Fingerprint print;
    print.add(folder);
    return "kept-" + print.hex() + ".rec";
}

std::string keptGameHead(const std::string& folder)
{
    std::string line(FOLDER_WORD);
    for (const char c : folder) {
        const auto byte = static_cast<unsigned char>(c);
        if (!escaped(byte)) {
            line += c;
            continue;
        }
        line += '%';
        line += HEX[byte >> 4];
        line += HEX[byte & 15];
    }
    return std::string(KEPT_GAME_HEADER) + '\n' + line + '\n';
}

std::optional<KeptGameHead> readKeptGameHead(std::string_view text)
{
    const std::size_t first = text.find('\n');
    if (first == std::string_view::npos || text.substr(0, first) != KEPT_GAME_HEADER)
        return std::nullopt;
    const std::size_t second = text.find('\n', first + 1);
    if (second == std::string_view::npos) return std::nullopt;
    const std::string_view line = text.substr(first + 1, second - first - 1);
    if (!line.starts_with(FOLDER_WORD)) return std::nullopt;
    auto folder = unescaped(line.substr(FOLDER_WORD.size()));
    if (!folder || !folder->starts_with('/')) return std::nullopt;
    return KeptGameHead{std::move(*folder), second + 1};
}

std::optional<std::string> currentFolder()
{
    char path[PATH_MAX];
    if (::getcwd(path, sizeof path) == nullptr || path[0] != '/') return std::nullopt;
    return std::string(path);
}

KeptGameOpening openKeptGame(const StateFolder& state, const std::string& folder, RunFiles& files)
{
    const std::string path = state.pathOf(keptGameName(folder));
    const std::string named = "the kept game " + quoted(path);
    // No link is followed and nothing waits: the file is a plain file of the player's, or
    // it is refused.
    const int fd = ::openat(state.fd(), keptGameName(folder).c_str(),
                            O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0 && errno == ENOENT) return NothingKept{};
    if (fd < 0) return "cannot open " + named + ": " + std::strerror(errno);
    struct stat file {};
    if (::fstat(fd, &file) != 0 || !S_ISREG(file.st_mode) || file.st_uid != ::geteuid()) {
        ::close(fd);
        return named + " is no plain file of the player's; it was left as it is";
    }
    const auto start = readStart(fd, HEAD_LONGEST);
    const auto head = start ? readKeptGameHead(*start) : std::nullopt;
    if (!head) {
        ::close(fd);
        return named + " is damaged (it does not begin as a kept game does); it was left as it is";
    }
    if (head->folder != folder) {
        ::close(fd);
        return NothingKept{};  // another folder's, whose name is the same
    }
    try {
        files.claim(fd, named, false);
    } catch (const std::runtime_error& clash) {
        ::close(fd);
        return std::string(clash.what());
    }
    return recordingInFile(fd, head->length, static_cast<std::uint64_t>(file.st_size));
}

KeptGameFile::KeptGameFile(const StateFolder& state, const std::string& folder, RunFiles& files)
    : stateFd_(state.fd()),
      name_(keptGameName(folder)),
      newName_(name_ + ".new"),
      shownPath_(state.pathOf(name_))
{
    // A kept game of another folder under this name stays that folder's.
    const int old =
        ::openat(stateFd_, name_.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (old >= 0) {
        const auto start = readStart(old, HEAD_LONGEST);
        const auto head = start ? readKeptGameHead(*start) : std::nullopt;
        if (head && head->folder != folder) {
            ::close(old);
            throw std::runtime_error("the game was not kept: " + quoted(shownPath_) +
                                     " holds the game of the folder " + quoted(head->folder));
        }
        struct stat file {};
        if (::fstat(old, &file) == 0) old_ = {file.st_dev, file.st_ino};
        ::close(old);
    }
    // The state folder is the player's alone: a new file left by a game killed before its
    // rename is that game's leftover.
    ::unlinkat(stateFd_, newName_.c_str(), 0);
    fd_ = ::openat(stateFd_, newName_.c_str(),
                   O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0600);
    if (fd_ < 0)
        throw std::runtime_error("the game was not kept: cannot make " +
                                 quoted(state.pathOf(newName_)) + ": " + std::strerror(errno));
    struct stat made {};
    ::fstat(fd_, &made);
    mine_ = {made.st_dev, made.st_ino};
    try {
        files.claim(fd_, "the kept game " + quoted(state.pathOf(newName_)), true);
    } catch (...) {
        removeNew();
        throw;
    }
    waiting_ = keptGameHead(folder);
}

KeptGameFile::~KeptGameFile()
{
    if (fd_ >= 0) ::close(fd_);
}

void KeptGameFile::writeLine(std::string_view line)
{
    // The first line entered at the prompt: the game has begun.
    if (!begun_ && line.starts_with("shown ")) {
        const auto event = parseEvent(line);
        begun_ = event && event->kind == RecordingEvent::Kind::SHOWN;
    }
    waiting_ += line;
    waiting_ += '\n';
}

void KeptGameFile::flush()
{
    if (fd_ < 0) return;
    // A plain file: each write goes whole, or the disk is full.
    std::string_view text = waiting_;
    while (error_ == 0 && !text.empty()) {
        const auto written = ::write(fd_, text.data(), text.size());
        if (written > 0)
            text.remove_prefix(static_cast<std::size_t>(written));
        else if (written == 0 || errno != EINTR)
            error_ = written == 0 ? ENOSPC : errno;
    }
    waiting_.clear();
    // A new file cut short replaces nothing.
    if (!replaced_ && error_ == 0 && (resumed_ != nullptr ? resumed_->atEnd() : begun_)) {
        if (::renameat(stateFd_, newName_.c_str(), stateFd_, name_.c_str()) == 0)
            replaced_ = true;
        else
            error_ = errno;
    }
}

bool KeptGameFile::named(const std::string& name, FileId file) const
{
    struct stat info {};
    return ::fstatat(stateFd_, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 &&
           info.st_dev == file.device && info.st_ino == file.inode;
}

void KeptGameFile::removeNew()
{
    if (named(newName_, mine_)) ::unlinkat(stateFd_, newName_.c_str(), 0);
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

std::string KeptGameFile::finish(bool ended)
{
    if (fd_ < 0) return {};
    if (!ended) flush();
    // The game resumed from the old file ended within its recording: the old one goes too.
    // A game started in this folder since has the name now, and keeps it.
    const FileId kept = replaced_ ? mine_ : resumed_ != nullptr ? old_ : FileId{};
    if (ended && named(name_, kept)) ::unlinkat(stateFd_, name_.c_str(), 0);
    if (!replaced_) {
        removeNew();
        if (error_ == 0) return {};
        return "the game was not kept: " + quoted(shownPath_) +
               " could not be written: " + std::strerror(error_);
    }
    ::close(fd_);
    fd_ = -1;
    if (ended || error_ == 0) return {};
    return "the kept game " + quoted(shownPath_) + " stopped short: " + std::strerror(error_) +
           "; it resumes where it stopped";
}

}  // namespace vellumore
