// The page's recordings: the current run's, in the text `vellumore --record FILE` writes, for
// "Download recording", and one handed in by "Replay a recording" for the next run to replay.
#pragma once

#include <optional>
#include <string>

#include "flow/program_end.hpp"
#include "recording/play_recorder.hpp"

namespace vellumore {

class PageRecording final : public RecordingSink {
public:
    void writeLine(std::string_view line) override
    {
        text_ += line;
        text_ += '\n';
    }
    void flush() override {}
    // Each run is a recording of its own: a replay starts from a title.
    void startRun() { text_.clear(); }
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

// The one recording of the page.
PageRecording& pageRecording();

// The recording the page handed in for the next run, taken by it: judged when it was handed in.
std::optional<RecordingText> takeOfferedReplay();

}  // namespace vellumore
