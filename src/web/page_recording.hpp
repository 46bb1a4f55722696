// The page's recordings: the current run's, in the text `vellumore --record FILE` writes, for
// "Download recording" and for the page to keep in the browser's storage as it grows, and one
// handed in by "Replay a recording" (or kept from the last visit) for the next run to replay.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "flow/program_end.hpp"
#include "recording/play_recorder.hpp"

namespace vellumore {

// At every flush, the lines written since the last one go to the page's keeper
// (`Module.vellumoreKeeper.grew(text)`, web/keeping.js), while the run hands them over.
class PageRecording final : public RecordingSink {
public:
    void writeLine(std::string_view line) override;
    void flush() override;
    // Each run is a recording of its own: a replay starts from a title. A run that replays
    // first hands nothing over until it plays live (handOverLater()).
    void startRun(bool handOver);
    // The game plays live: the keeper is told, and hears of every line from now on.
    void handOverFromNow();
    const std::string& text() const { return text_; }
    // The run's last event was the break: the game was stopped, not ended.
    bool endedByBreak() const { return lastWasBreak_; }

private:
    std::string text_;
    std::size_t handedOver_ = 0;
    bool handingOver_ = false;
    bool lastWasBreak_ = false;
};

// The one recording of the page.
PageRecording& pageRecording();

// What the page handed in for the next run: a recording to replay, and how.
struct OfferedReplay {
    RecordingText recording;
    bool resume = false;  // the kept game: no pauses, its screen shown once it has caught up
    std::optional<std::size_t> at;  // a shared moment: the replay opens paused at this command
};

// The recording the page handed in for the next run, taken by it: judged when it was handed in.
std::optional<OfferedReplay> takeOfferedReplay();

}  // namespace vellumore
