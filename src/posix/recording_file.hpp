// The recording in a file of the player's choice: written as the game goes (--record), and
// read whole, within a bound, before a replay (--replay).
#pragma once

#include <string>

#include "posix/output_file.hpp"
#include "recording/play_recorder.hpp"

namespace vellumore {

// Emptied at the start, with the transcript's checks (never the saved game, no FIFO nobody
// reads); the lines go out at every prompt, so a game killed mid-turn keeps the turns before.
class RecordingFile final : public RecordingSink {
public:
    // Throws std::runtime_error with a one-line reason, as the transcript does.
    explicit RecordingFile(const std::string& path);

    void writeLine(std::string_view line) override;
    void flush() override;
    // Writes what is left and closes the file; as OutputFile::finish.
    std::string finish();

private:
    OutputFile file_;
    std::string waiting_;  // lines since the last prompt
};

struct RecordingRead {
    std::string text;       // the file's bytes, no more than a byte past the largest recording
    std::string complaint;  // why there are none, as one line: no plain file, unreadable
};
RecordingRead readRecordingFile(const std::string& path);

}  // namespace vellumore
