// A record of the game in a file of the player's choice: the plain-line text of everything
// the game shows, typed lines included, in full screen as on plain lines.
#pragma once

#include <string>
#include <string_view>

#include "flow/recording_host.hpp"

namespace vellumore {

// The file, opened for appending before any terminal mode starts.
class Transcript final : public LineRecord {
public:
    // Throws std::runtime_error, with a one-line reason, when the file cannot be opened for
    // appending, or when it is the saved game, which only "save" may write.
    explicit Transcript(const std::string& path);
    ~Transcript()
        override;  // the unfinished last line too, so that the record ends as the game did
    Transcript(const Transcript&) = delete;
    Transcript& operator=(const Transcript&) = delete;

    // Appends the lines finished since the last call and keeps the unfinished one in mind.
    void record(const TextLog& log) override;

private:
    void send(std::string_view text);

    int fd_ = -1;
    std::size_t nextLine_ = 0;  // the first line of the log not yet written
    std::string unfinished_;    // the current line as the game last showed it
    bool failed_ = false;       // a full disk or the like: the game goes on without a record
};

}  // namespace vellumore
