// The transcript's text from the game's log.
#include "pcscreen/transcript_lines.hpp"

#include "console/screen.hpp"
#include "pcscreen/pc_charset.hpp"

namespace vellumore {

// Turns the log's finished lines into UTF-8 for the transcript and remembers the current one,
// which ending closes.
std::string TranscriptLines::take(const TextLog& log)
{
    if (nextLine_ < log.firstKept()) nextLine_ = log.firstKept();
    const std::size_t current = log.endIndex() - 1;
    std::string text;
    for (; nextLine_ < current; ++nextLine_) {
        appendPcText(text, log.line(nextLine_));
        text += '\n';
    }
    // Replaced, not added to: the whole current line is read again each time.
    unfinished_.clear();
    appendPcText(unfinished_, log.line(current));
    return text;
}

}  // namespace vellumore
