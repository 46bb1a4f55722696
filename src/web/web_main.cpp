// Vellumore in the browser: what the page calls to play a run of the program and to judge a
// saved game handed to it.
#include <emscripten.h>

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "console/console.hpp"
#include "flow/program_end.hpp"
#include "recording/recording_format.hpp"
#include "web/map_watch.hpp"
#include "web/page_recording.hpp"
#include "web/page_replay.hpp"
#include "web/page_transcript.hpp"
#include "web/web_host.hpp"
#include "web/web_save_store.hpp"
#include "web/word_bar.hpp"
#include "world/save_file.hpp"

using namespace vellumore;

namespace {

// How the last run ended when a fatal error ended it: the report's number and place.
std::optional<FatalError> lastFatal;

std::string replayNote;

}  // namespace

extern "C" {

// One run of the program, from the title to its end; the page awaits it and may call it
// again for a new run. The exit status as the terminal game gives it.
EMSCRIPTEN_KEEPALIVE int vellumore_play()
{
    WebHost host;
    std::string failure;
    // Every run is recorded; one after "Replay a recording" replays it first, and one that
    // resumes the kept game replays that at once, shown only once it has caught up.
    std::optional<OfferedReplay> offered = takeOfferedReplay();
    std::optional<Replay> replay;
    // A replay the player watches has the replay's keys and the page's buttons, and may step
    // back: the run starts over, its recording and transcript with it, held until it stands.
    PageReplayControls controls(host);
    const bool watched = offered && !offered->resume;
    if (offered) {
        replay.emplace(Replay{.recording = &offered->recording,
                              .speed = offered->resume ? 0.0 : 1.0,
                              .note = {},
                              .at = offered->at,
                              .controls = watched ? &controls : nullptr,
                              .catchUp = false,
                              .wentLive = [&host, watched] {
                                  host.release();
                                  if (watched) tellReplayOver();
                                  pageRecording().handOverFromNow();
                              }});
        if (offered->resume) host.hold();
        if (offered->at) host.startOver();
    }
    pageRecording().startRun(!replay);
    FatalError fatal{};
    const RunSetup setup{.completion = true,
                         .watcher = &thePageMap(),
                         .record = &pageTranscript(),
                         .recording = &pageRecording(),
                         .replay = replay ? &*replay : nullptr,
                         .fatal = &fatal,
                         .ended = nullptr,
                         .rewound = [&host] {
                             pageRecording().startRun(false);
                             pageTranscript().restartRun();
                             host.startOver();
                         }};
    WebSaveStore saves;
    lastFatal.reset();
    const int status = playToTheEnd(host, saves, setup, failure);
    if (status == STATUS_FATAL_ERROR) lastFatal = fatal;
    pageTranscript().endRun();
    if (watched) tellReplayOver();
    // Written whole, not through printf, which the game would otherwise carry for these alone.
    if (!failure.empty()) std::fputs(("vellumore: " + failure + "\n").c_str(), stderr);
    replayNote = replay ? replay->note : std::string();
    if (!replayNote.empty())
        std::fputs(("vellumore: the recording: " + replayNote + "\n").c_str(), stderr);
    return status;
}

// Where the last run's replay went astray, or that the game ended before its recording did;
// empty when it went as recorded or there was none. Valid until the next run.
EMSCRIPTEN_KEEPALIVE const char* vellumore_replay_note() { return replayNote.c_str(); }

// 0 when a load would take these bytes as "game.sav"; else the error number it would report,
// with its program position stored at `position`.
EMSCRIPTEN_KEEPALIVE int vellumore_save_refusal(const char* bytes, int size, int* position)
{
    const auto refusal = refusalOfSaveText(std::string_view(bytes, static_cast<std::size_t>(size)));
    if (!refusal) return 0;
    *position = refusal->position;
    return refusal->errorNumber;
}

// The report of the fatal error that ended the last run, as JSON: {"errorNumber": 53,
// "position": 12}, or null when none ended it. The page says it again beside "Play again".
EMSCRIPTEN_KEEPALIVE const char* vellumore_fatal_report()
{
    static std::string json;
    json = lastFatal ? "{\"errorNumber\":" + std::to_string(lastFatal->errorNumber) +
                           ",\"position\":" + std::to_string(lastFatal->position) + "}"
                     : "null";
    return json.c_str();
}

// The words the page's word bar offers for the line typed so far, each ended by a newline (a
// word that goes on to another ends in a blank before it). Valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* vellumore_words_fitting(const char* typed)
{
    static std::string words;
    words.clear();
    for (const std::string& word : wordsFitting(typed)) {
        words += word;
        words += '\n';
    }
    return words.c_str();
}

}  // extern "C"
