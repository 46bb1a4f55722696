// The page's transcript of the game: the text `vellumore --transcript FILE` writes for the same
// keys, kept in memory for "Download transcript", over every run since the page loaded.
#pragma once

#include <cstddef>
#include <string>

#include "flow/recording_host.hpp"
#include "pcscreen/transcript_lines.hpp"

namespace vellumore {

class PageTranscript final : public LineRecord {
public:
    void record(const TextLog& log) override { text_ += lines_.take(log); }
    // The record as the file would hold it if the game ended now.
    std::string text() const { return text_ + lines_.ending(); }
    // A new run's log starts afresh; what the one before left unfinished ends its record.
    void endRun();
    // The run starts over (a replay stepped back): its record so far goes.
    void restartRun();

private:
    std::string text_;
    std::size_t runStart_ = 0;  // where the record of the current run begins
    TranscriptLines lines_;
};

// The one transcript of the page.
PageTranscript& pageTranscript();

}  // namespace vellumore
