// One run of the program: its set-up, its course to the end, and the exit status.
#include "flow/program_end.hpp"

#include <exception>
#include <new>
#include <optional>

#include "command/word_completion.hpp"
#include "console/console.hpp"
#include "flow/program.hpp"
#include "flow/recording_host.hpp"
#include "recording/play_recorder.hpp"
#include "recording/recorded_saves.hpp"
#include "recording/replay_host.hpp"

namespace vellumore {

const char* describeFailure()
{
    try {
        throw;
    } catch (const std::bad_alloc&) {
        return "out of memory";
    } catch (const std::exception& error) {
        return error.what();  // the exception lives on in the handler that asked
    } catch (...) {
        return "unknown failure";
    }
}

namespace {

// The game ends, and the player sees its last screen; the break key may be down still. If
// even that fails (no memory left), the screen stays as it was last drawn.
void presentLastScreen(Console& console)
{
    try {
        console.present();
    } catch (...) {
    }
}

int playOn(Console& console, SaveStore& saves, PlayWatcher* watcher, FatalError* fatal,
           std::string& failure)
{
    int status = STATUS_OK;
    try {
        runProgram(console, saves, watcher);
    } catch (const ProgramBreak&) {
        status = STATUS_OK;
    } catch (const FatalError& error) {
        if (fatal != nullptr) *fatal = error;
        status = STATUS_FATAL_ERROR;
    } catch (const std::exception&) {
        failure = describeFailure();
        status = STATUS_FAILURE;
    } catch (...) {
        failure = "unknown failure";
        status = STATUS_FAILURE;
    }
    presentLastScreen(console);
    return status;
}

}  // namespace

int playToTheEnd(Host& host, SaveStore& saves, const RunSetup& setup, std::string& failure)
{
    // From the host outwards: the replay answers first, the recording writes down what the
    // game was answered, the transcript what it showed.
    std::optional<ReplayHost> replaying;
    std::optional<ReplaySaves> replayedSaves;
    std::optional<PlayRecorder> recorder;
    std::optional<RecordedSaves> recordedSaves;
    std::optional<RecordingHost> recording;
    std::optional<Console> console;
    Host* played = &host;
    SaveStore* kept = &saves;
    try {
        if (setup.replay != nullptr) {
            played = &replaying.emplace(*played, *setup.replay->recording, setup.replay->speed);
            kept = &replayedSaves.emplace(*replaying);
        }
        if (setup.recording != nullptr) {
            played = &recorder.emplace(*played, host, *setup.recording);
            kept = &recordedSaves.emplace(*kept, *recorder);
        }
        if (setup.record != nullptr) played = &recording.emplace(*played, *setup.record);
        console.emplace(*played);
        if (setup.completion) console->setCompleter(wordsAfter);
    } catch (const std::exception&) {  // no memory for the screen: nothing shown yet
        failure = describeFailure();
        return STATUS_FAILURE;
    }
    int status = playOn(*console, *kept, setup.watcher, setup.fatal, failure);
    if (replaying) {
        setup.replay->note = replaying->note();
        if (!setup.replay->note.empty() && status == STATUS_OK) status = STATUS_FAILURE;
    }
    return status;
}

}  // namespace vellumore
