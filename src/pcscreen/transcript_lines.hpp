// The text of a transcript, for every front end that keeps one: the game's lines as the PC
// shows them, in UTF-8, one per line, taken from its log a piece at a time.
#pragma once

#include <cstddef>
#include <string>

namespace vellumore {

class TextLog;

class TranscriptLines {
public:
    // The lines finished since the last call, each ending in '\n'; the unfinished one is kept
    // in mind as it stands now.
    std::string take(const TextLog& log);

    // The unfinished line with its '\n', which ends the transcript as the game ended; empty
    // when the last line was finished.
    std::string ending() const { return unfinished_.empty() ? std::string{} : unfinished_ + '\n'; }
    const std::string& unfinished() const { return unfinished_; }

private:
    std::size_t nextLine_ = 0;  // the first line of the log not yet taken
    std::string unfinished_;    // the current line as the game last showed it
};

}  // namespace vellumore
