// The recording in a file of the player's choice: written as the game goes (--record), and
// read a piece at a time, judged and then replayed, for --replay.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>

#include "posix/output_file.hpp"
#include "posix/run_files.hpp"
#include "recording/play_recorder.hpp"
#include "recording/recording_source.hpp"

namespace vellumore {

// Emptied at the start, with the transcript's checks (never the saved game nor another file
// of the run, no FIFO nobody reads); the lines go out at every prompt, so a game killed
// mid-turn keeps the turns before.
class RecordingFile final : public RecordingSink {
public:
    // Throws std::runtime_error with a one-line reason, as the transcript does.
    RecordingFile(const std::string& path, RunFiles& files);

    void writeLine(std::string_view line) override;
    void flush() override;
    // Writes what is left and closes the file; as OutputFile::finish.
    std::string finish();
    // For a game that does not start after all: as OutputFile::abandon.
    void abandon() { file_.abandon(); }

private:
    OutputFile file_;
    std::string waiting_;  // lines since the last prompt
};

// A recording in the file open at `fd` (which it closes), from byte `start` on, `size` bytes
// long in all: read where the recording's lines ask for it.
std::unique_ptr<RecordingSource> recordingInFile(int fd, std::uint64_t start, std::uint64_t size);

// The recording to replay, opened without a wait (a FIFO with no writer would hold the game
// before its start): a plain file, and none of the run's other `files`, which it joins. Its
// bytes are read when they are judged, and again as they are replayed. Otherwise why not, as
// one line.
std::variant<std::unique_ptr<RecordingSource>, std::string> openRecordingFile(
    const std::string& path, RunFiles& files);

}  // namespace vellumore
