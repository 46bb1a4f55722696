// The page's recordings, and what the page calls to read one and to hand one in.
#include "web/page_recording.hpp"

#include <emscripten.h>

#include <string_view>

#include "flow/game_origin.hpp"
#include "recording/recording_format.hpp"

namespace vellumore {

namespace {
std::optional<std::string> offered;
}  // namespace

PageRecording& pageRecording()
{
    static PageRecording recording;
    return recording;
}

std::optional<RecordingText> takeOfferedReplay()
{
    if (!offered) return std::nullopt;
    RecordingText text(std::move(*offered));
    offered.reset();
    return text;
}

}  // namespace vellumore

extern "C" {

// The current run's recording, valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* vellumore_recording()
{
    static std::string text;
    text = vellumore::pageRecording().text();
    return text.c_str();
}

// Empty when the next run will replay these bytes; else why not, as the terminal game says it
// after "the recording 'FILE' ". Valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* vellumore_offer_replay(const char* bytes, int size)
{
    static std::string complaint;
    const std::string_view text(bytes, static_cast<std::size_t>(size));
    complaint = vellumore::judgeRecording(text).value_or("");
    if (complaint.empty()) vellumore::offered = std::string(text);
    return complaint.c_str();
}

}  // extern "C"
