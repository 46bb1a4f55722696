// One run of the program: its set-up, its course to the end, and the exit status.
#include "flow/program_end.hpp"

#include <exception>
#include <new>
#include <optional>

#include "command/word_completion.hpp"
#include "console/console.hpp"
#include "flow/game_origin.hpp"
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

int playOn(Console& console, SaveStore& saves, const RunSetup& setup, std::string& failure)
{
    int status = STATUS_OK;
    try {
        runProgram(console, saves, setup.watcher);
        if (setup.ended != nullptr) *setup.ended = true;  // not a break: it ended of itself
    } catch (const ReplayRewind&) {
        throw;  // the run starts again
    } catch (const ProgramBreak&) {
        status = STATUS_OK;
    } catch (const FatalError& error) {
        if (setup.fatal != nullptr) *setup.fatal = error;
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

namespace {

// One run from the title, or from the recording's start again after a rewind, which it
// gives back; else nothing and the status.
int playOnce(Host& host, SaveStore& saves, const RunSetup& setup, std::string& failure,
             std::optional<ReplayRewind>& rewind)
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
    // A replay reads the keys as the recorded game did: Tab completes where it completed there.
    const bool completion =
        setup.replay != nullptr ? setup.replay->recording->origin().completion : setup.completion;
    try {
        if (setup.replay != nullptr) {
            Replay& replay = *setup.replay;
            played = &replaying.emplace(*played, *replay.recording, replay.speed);
            if (replay.wentLive) replaying->whenLive(replay.wentLive);
            kept = &replayedSaves.emplace(*replaying, *kept);
            replaying->setControls(replay.controls);
            replaying->allowRewind(setup.rewound ||
                                   (setup.record == nullptr && setup.recording == nullptr));
            if (rewind) {
                replaying->setSpeed(rewind->speed);
                replaying->trustUpTo(rewind->checked);
                replaying->stopAt(rewind->command);
            } else if (replay.at) {
                replaying->stopAt(*replay.at, replay.controls != nullptr);
            } else if (replay.catchUp) {
                replaying->catchUp();
            }
        }
        if (setup.recording != nullptr) {
            played = &recorder.emplace(*played, host, *setup.recording, thisGame(completion),
                                       replaying ? &*replaying : nullptr);
            kept = &recordedSaves.emplace(*kept, *recorder);
        }
        if (setup.record != nullptr) played = &recording.emplace(*played, *setup.record);
        console.emplace(*played);
        if (completion) console->setCompleter(wordsAfter);
    } catch (const std::exception&) {  // no memory for the screen: nothing shown yet
        failure = describeFailure();
        return STATUS_FAILURE;
    }
    rewind.reset();
    int status = STATUS_OK;
    try {
        status = playOn(*console, *kept, setup, failure);
    } catch (const ReplayRewind& back) {
        rewind = back;
        return STATUS_OK;
    }
    if (replaying) {
        setup.replay->speed = replaying->speed();
        setup.replay->note = replaying->note();
        if (!setup.replay->note.empty() && status == STATUS_OK) status = STATUS_FAILURE;
    }
    return status;
}

}  // namespace

int playToTheEnd(Host& host, SaveStore& saves, const RunSetup& setup, std::string& failure)
{
    std::optional<ReplayRewind> rewind;
    for (;;) {
        const int status = playOnce(host, saves, setup, failure, rewind);
        if (!rewind) return status;
        setup.replay->recording->rewind();
        if (setup.rewound) setup.rewound();
    }
}

}  // namespace vellumore
