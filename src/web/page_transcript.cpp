// The page's transcript, and what the page calls to read it.
#include "web/page_transcript.hpp"

#include <emscripten.h>

namespace vellumore {

void PageTranscript::endRun()
{
    text_ += lines_.ending();
    lines_ = TranscriptLines{};
    runStart_ = text_.size();
}

void PageTranscript::restartRun()
{
    text_.resize(runStart_);
    lines_ = TranscriptLines{};
}

PageTranscript& pageTranscript()
{
    static PageTranscript transcript;
    return transcript;
}

}  // namespace vellumore

// The transcript's text, valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* vellumore_transcript()
{
    static std::string text;
    text = vellumore::pageTranscript().text();
    return text.c_str();
}
