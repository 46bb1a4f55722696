// A record of the game in a file of the player's choice: the plain-line text of everything
// the game shows, typed lines included, in full screen as on plain lines.
#pragma once

#include <string>
#include <string_view>

#include "flow/recording_host.hpp"
#include "pcscreen/transcript_lines.hpp"
#include "posix/output_file.hpp"

namespace vellumore {

// The file, opened for appending before any terminal mode starts.
class Transcript final : public LineRecord {
public:
    // Throws std::runtime_error, with a one-line reason, when the file cannot be opened for
    // appending, or when it is the saved game (also through a link, and also before there
    // is one), which only "save" may write, or another of the run's `files`.
    Transcript(const std::string& path, RunFiles& files);
    ~Transcript() override;  // closes it as finish() does, in silence
    Transcript(const Transcript&) = delete;
    Transcript& operator=(const Transcript&) = delete;

    // Appends the lines finished since the last call and keeps the unfinished one in mind.
    void record(const TextLog& log) override;

    // Writes the unfinished last line too, so that the record ends as the game did, and
    // closes the file. A record that could not be written in full (a full disk, the file
    // size limit) goes on without a word while the game runs: this says so, once, in a
    // line for the error stream; empty when all went well or a break cut it short.
    std::string finish();
    // For a game that does not start after all: as OutputFile::abandon.
    void abandon() { file_.abandon(); }

private:
    void close();

    OutputFile file_;
    TranscriptLines lines_;
};

}  // namespace vellumore
