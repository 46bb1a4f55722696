// The folder where the game keeps what it keeps between runs for the player alone (the games
// to resume): $XDG_STATE_HOME/vellumore, or ~/.local/state/vellumore.
#pragma once

#include <optional>
#include <string>
#include <variant>

namespace vellumore {

// The folder's path from the two variables' values (null where unset). An XDG_STATE_HOME
// that is empty or not absolute is passed over, as the XDG rules say; so is a HOME that is
// not absolute. Nothing where neither holds.
std::optional<std::string> stateFolderPath(const char* xdgStateHome, const char* home);

// The folder open, for files opened inside it (openat) and nowhere else. It is the player's
// own: a folder (a link to one is followed) that belongs to the player, which no one else
// may write in, so no one else can plant a file or a link in it.
class StateFolder {
public:
    // Opens the folder at `path`; where `make` is true, makes it first (0700, with each
    // folder above it that is missing, as the XDG rules ask). Otherwise one line: why not.
    static std::variant<StateFolder, std::string> open(const std::string& path, bool make);
    ~StateFolder();
    StateFolder(StateFolder&& other) noexcept;
    StateFolder& operator=(StateFolder&&) = delete;
    StateFolder(const StateFolder&) = delete;
    StateFolder& operator=(const StateFolder&) = delete;

    int fd() const { return fd_; }
    const std::string& path() const { return path_; }
    std::string pathOf(const std::string& name) const { return path_ + "/" + name; }

private:
    StateFolder(std::string path, int fd) : path_(std::move(path)), fd_(fd) {}
    std::string path_;
    int fd_ = -1;
};

}  // namespace vellumore
