// The recording host: each answer of the host goes on to the game and into the recording.
#include "recording/play_recorder.hpp"

#include <algorithm>

#include "recording/fingerprint.hpp"
#include "recording/replay_host.hpp"

namespace vellumore {

using Kind = RecordingEvent::Kind;

PlayRecorder::PlayRecorder(Host& played, Host& clock, RecordingSink& sink,
                           const RecordingOrigin& origin, const ReplayHost* replay)
    : played_(played), clock_(clock), sink_(sink), replay_(replay)
{
    sink_.writeLine(RECORDING_HEADER);
    if (origin.known()) sink_.writeLine(gameLine(origin));
    sink_.writeLine(completionLine(origin));
}

void PlayRecorder::record(const RecordingEvent& event)
{
    sink_.writeLine(formatEvent(event));
    quiet_ = 0;
}

void PlayRecorder::present(const Screen& screen)
{
    played_.present(screen);
    sink_.flush();
}

std::optional<Key> PlayRecorder::takeKey()
{
    std::optional<Key> key = played_.takeKey();
    RecordingEvent event;
    event.kind = key ? Kind::KEY : Kind::NO_KEY;
    if (key) event.key = *key;
    record(event);
    return key;
}

// How long the wait lasted, read on the clock of the host but not by the game: a replay
// waits as long, so that it looks as the game looked.
void PlayRecorder::recordWait(double before)
{
    if (replay_ != nullptr && replay_->lastWaitRecorded()) {
        recordTicks(Kind::WAIT, *replay_->lastWaitRecorded());
        return;
    }
    recordTicks(Kind::WAIT, std::max(0.0, ticksUntil(clock_.ticksSinceMidnight(), before)));
}

void PlayRecorder::waitForKeyOrTick(double tickDeadline)
{
    const double before = clock_.ticksSinceMidnight();
    played_.waitForKeyOrTick(tickDeadline);
    recordWait(before);
}

void PlayRecorder::waitForTick(double tickDeadline)
{
    const double before = clock_.ticksSinceMidnight();
    played_.waitForTick(tickDeadline);
    recordWait(before);
}

double PlayRecorder::recordTicks(RecordingEvent::Kind kind, double ticks)
{
    RecordingEvent event;
    event.kind = kind;
    event.ticks = ticks;
    record(event);
    return ticks;
}

double PlayRecorder::ticksSinceMidnight()
{
    return recordTicks(Kind::CLOCK, played_.ticksSinceMidnight());
}

double PlayRecorder::ticksForRoll() { return recordTicks(Kind::ROLL, played_.ticksForRoll()); }

bool PlayRecorder::keyWanted(const Screen& screen)
{
    const bool dropped = played_.keyWanted(screen);
    if (dropped) {
        RecordingEvent event;
        event.kind = Kind::DROPPED;
        record(event);
    }
    return dropped;
}

void PlayRecorder::lineEntered(const Screen& screen)
{
    played_.lineEntered(screen);
    RecordingEvent event;
    event.kind = Kind::SHOWN;
    // The replay's check made it already: a screen's fingerprint costs a pass over its cells.
    const bool checked = replay_ != nullptr && replay_->shownChecked();
    event.bytes = checked ? *replay_->shownChecked() : screenFingerprint(screen);
    record(event);
}

bool PlayRecorder::breakRequested()
{
    // The game asks at every text it prints: only the answer that ends it is a line, with
    // the count of those before it, so that the replay ends at the very same place.
    if (!played_.breakRequested()) {
        ++quiet_;
        return false;
    }
    RecordingEvent event;
    event.kind = Kind::BREAK;
    event.quiet = quiet_;
    record(event);
    return true;
}

}  // namespace vellumore
