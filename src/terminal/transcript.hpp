// A record of the game in a file of the player's choice: the plain-line text of everything
// the game shows, typed lines included, in full screen as on plain lines.
#pragma once

#include <string>
#include <string_view>

#include "console/host.hpp"

namespace vellumore {

class TextLog;

// The file, opened for appending before any terminal mode starts.
class Transcript {
public:
    // Throws std::runtime_error, with a one-line reason, when the file cannot be opened for
    // appending, or when it is the saved game, which only "save" may write.
    explicit Transcript(const std::string& path);
    ~Transcript();  // the unfinished last line too, so that the record ends as the game did
    Transcript(const Transcript&) = delete;
    Transcript& operator=(const Transcript&) = delete;

    // Appends the lines finished since the last call and keeps the unfinished one in mind.
    void record(const TextLog& log);

private:
    void send(std::string_view text);

    int fd_ = -1;
    std::size_t nextLine_ = 0;  // the first line of the log not yet written
    std::string unfinished_;    // the current line as the game last showed it
    bool failed_ = false;       // a full disk or the like: the game goes on without a record
};

// The host the game talks to, passing everything on to the real one: each time the game
// presents its screen, before it waits for a key, a line or a pause to end, the finished
// lines go to the transcript as well. So the file is up to date at every prompt.
class RecordingHost final : public Host {
public:
    RecordingHost(Host& shown, Transcript& transcript) : shown_(shown), transcript_(transcript) {}

    void present(const Screen& screen) override;
    std::optional<Key> takeKey() override { return shown_.takeKey(); }
    void waitForKeyOrTick(double tickDeadline) override { shown_.waitForKeyOrTick(tickDeadline); }
    void waitForTick(double tickDeadline) override { shown_.waitForTick(tickDeadline); }
    double ticksSinceMidnight() override { return shown_.ticksSinceMidnight(); }
    double ticksForRoll() override { return shown_.ticksForRoll(); }
    bool breakRequested() override { return shown_.breakRequested(); }

private:
    Host& shown_;
    Transcript& transcript_;
};

}  // namespace vellumore
