// The page's recordings, and what the page calls to read one and to hand one in.
#include "web/page_recording.hpp"

#include <emscripten.h>

#include <string_view>

#include "flow/game_origin.hpp"
#include "recording/recording_format.hpp"

namespace vellumore {

namespace {

// clang-format off
EM_JS(void, keeperGrew, (const char* text, int length, int fromStart), {
    if (Module.vellumoreKeeper) {
        Module.vellumoreKeeper.grew(UTF8ToString(text, length), fromStart !== 0);
    }
});
EM_JS(void, keeperLive, (), {
    if (Module.vellumoreKeeper) Module.vellumoreKeeper.live();
});
// clang-format on

struct Offer {
    std::string text;
    bool resume = false;
    std::optional<std::size_t> at;
};
std::optional<Offer> offered;

// The text without its last whole line when that is the break: a game stopped by the break
// key goes on where it stood.
std::string withoutLastBreak(std::string text)
{
    if (text.empty() || text.back() != '\n') return text;
    const std::size_t start = text.find_last_of('\n', text.size() - 2);
    const std::size_t begin = start == std::string::npos ? 0 : start + 1;
    const auto event = parseEvent(std::string_view(text).substr(begin, text.size() - 1 - begin));
    if (event && event->kind == RecordingEvent::Kind::BREAK) text.resize(begin);
    return text;
}

// Empty when the next run will replay these bytes; else why not, as the terminal game says it
// after "the recording 'FILE' ". Valid until the next call.
const char* offer(const char* bytes, int size, bool resume, std::optional<std::size_t> at = {})
{
    static std::string complaint;
    std::string text(bytes, static_cast<std::size_t>(size));
    if (resume) text = withoutLastBreak(std::move(text));
    complaint = judgeRecording(text).value_or("");
    if (complaint.empty()) offered = Offer{.text = std::move(text), .resume = resume, .at = at};
    return complaint.c_str();
}

}  // namespace

void PageRecording::writeLine(std::string_view line)
{
    text_ += line;
    text_ += '\n';
    lastWasBreak_ = line.starts_with("break ");
}

void PageRecording::flush()
{
    if (!handingOver_ || handedOver_ == text_.size()) return;
    keeperGrew(text_.data() + handedOver_, static_cast<int>(text_.size() - handedOver_),
               handedOver_ == 0 ? 1 : 0);
    handedOver_ = text_.size();
}

void PageRecording::startRun(bool handOver)
{
    text_.clear();
    handedOver_ = 0;
    handingOver_ = handOver;
    lastWasBreak_ = false;
}

void PageRecording::handOverFromNow()
{
    handingOver_ = true;
    handedOver_ = text_.size();
    keeperLive();
}

PageRecording& pageRecording()
{
    static PageRecording recording;
    return recording;
}

std::optional<OfferedReplay> takeOfferedReplay()
{
    if (!offered) return std::nullopt;
    OfferedReplay replay{.recording = RecordingText(std::move(offered->text)),
                         .resume = offered->resume,
                         .at = offered->at};
    offered.reset();
    return replay;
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

// What the recording holds that the keeper has not been handed yet goes to it now.
EMSCRIPTEN_KEEPALIVE void vellumore_recording_flush() { vellumore::pageRecording().flush(); }

// 1 when the last run ended at the break key (or the page's own stop), not by the game's end.
EMSCRIPTEN_KEEPALIVE int vellumore_run_stopped()
{
    return vellumore::pageRecording().endedByBreak();
}

// `at`: the command the replay opens at, paused there (a link to a moment); -1 for none.
EMSCRIPTEN_KEEPALIVE const char* vellumore_offer_replay(const char* bytes, int size, int at)
{
    return vellumore::offer(bytes, size, false,
                            at >= 0 ? std::optional<std::size_t>(at) : std::nullopt);
}

// The same for the game kept from the last visit: replayed without pauses and shown once it
// has caught up; a break that stopped it is left out, so that it goes on where it stood.
EMSCRIPTEN_KEEPALIVE const char* vellumore_offer_resume(const char* bytes, int size)
{
    return vellumore::offer(bytes, size, true);
}

}  // extern "C"
