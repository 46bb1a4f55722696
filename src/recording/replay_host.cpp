// The replay host: the recording's answers in its order, then the live host's.
#include "recording/replay_host.hpp"

#include <algorithm>
#include <cmath>

#include "console/console.hpp"

namespace vellumore {

using Kind = RecordingEvent::Kind;

namespace {

// A wait of the replay looks at the live host again at least so often, so that a break key
// that is read only while the game waits for keys still stops a long pause at once.
constexpr double LOOK_AGAIN_TICKS = 2;

double onTheDay(double ticks)
{
    const double day = std::fmod(ticks, TICKS_PER_DAY);
    return day < 0 ? day + TICKS_PER_DAY : day;
}

}  // namespace

ReplayHost::ReplayHost(Host& live, RecordingText& recording, double speed)
    : live_(live), recording_(recording), speed_(speed)
{
}

RecordingEvent ReplayHost::take(std::initializer_list<Kind> asked)
{
    if (astray_) throw ProgramBreak{};
    const RecordingEvent event = recording_.peek();
    if (std::find(asked.begin(), asked.end(), event.kind) == asked.end()) {
        astray_ = true;
        std::string line = formatEvent(event);
        if (line.size() > 40) line = line.substr(0, 40) + "...";
        astrayNote_ = "the replay went astray at line " + std::to_string(recording_.lineNumber()) +
                      " of the recording: the game asked for " + eventName(*asked.begin()) +
                      ", the recording holds " + eventName(event.kind) + " ('" + line + "')";
        throw ProgramBreak{};
    }
    recording_.advance();
    quiet_ = 0;
    return event;
}

std::optional<Key> ReplayHost::takeKey()
{
    if (!replaying()) return live_.takeKey();
    const RecordingEvent event = take({Kind::KEY, Kind::NO_KEY});
    if (event.kind == Kind::NO_KEY) return std::nullopt;
    return event.key;
}

void ReplayHost::pause(double ticks)
{
    if (speed_ <= 0 || !(ticks > 0)) return;
    const double length = ticks / speed_;
    double gone = 0;
    double before = live_.ticksSinceMidnight();
    bool keysWaiting = false;
    while (gone < length && !live_.breakRequested()) {
        const double deadline = onTheDay(before + std::min(length - gone, LOOK_AGAIN_TICKS));
        // The live host waits for keys, so that it reads its break key; keys typed meanwhile
        // wait for the end of the replay, and end no wait of the live host but its first.
        if (keysWaiting) live_.waitForTick(deadline);
        live_.waitForKeyOrTick(deadline);
        const double now = live_.ticksSinceMidnight();
        keysWaiting = ticksUntil(deadline, now) > 0;
        gone += std::max(0.0, ticksUntil(now, before));
        before = now;
    }
}

void ReplayHost::waitForKeyOrTick(double tickDeadline)
{
    if (!replaying()) return live_.waitForKeyOrTick(liveDeadline(tickDeadline));
    pause(take({Kind::WAIT}).ticks);
}

void ReplayHost::waitForTick(double tickDeadline)
{
    if (!replaying()) return live_.waitForTick(liveDeadline(tickDeadline));
    pause(take({Kind::WAIT}).ticks);
}

double ReplayHost::liveTicks()
{
    // The clock goes on from where the recording left it, so that a pause begun in the
    // recording ends as it would have.
    const double live = live_.ticksSinceMidnight();
    if (!offset_) offset_ = clockRead_ ? lastClock_ - live : 0.0;
    return onTheDay(live + *offset_);
}

double ReplayHost::liveDeadline(double tickDeadline)
{
    if (tickDeadline >= NO_DEADLINE) return tickDeadline;
    if (!offset_) liveTicks();
    return onTheDay(tickDeadline - *offset_);
}

double ReplayHost::ticksSinceMidnight()
{
    if (!replaying()) return liveTicks();
    lastClock_ = take({Kind::CLOCK}).ticks;
    clockRead_ = true;
    return lastClock_;
}

double ReplayHost::ticksForRoll()
{
    if (replaying()) return take({Kind::ROLL}).ticks;
    const double live = live_.ticksForRoll();
    if (!offset_) liveTicks();
    return onTheDay(live + *offset_);
}

bool ReplayHost::breakRequested()
{
    if (ended_ || astray_) return true;
    if (live_.breakRequested()) {
        stoppedByPlayer_ = replaying();
        ended_ = true;
        return true;
    }
    if (!replaying()) return false;
    const RecordingEvent& next = recording_.peek();
    if (next.kind != Kind::BREAK || quiet_ < next.quiet) {
        ++quiet_;
        return false;
    }
    take({Kind::BREAK});
    ended_ = true;  // the recorded game ended here, and so does this one
    return true;
}

std::string ReplayHost::note() const
{
    if (astray_) return astrayNote_;
    if (stoppedByPlayer_ || recording_.atEnd()) return {};
    return "the game ended at line " + std::to_string(recording_.lineNumber()) +
           " of the recording, which goes on after it";
}

}  // namespace vellumore
