// The replay host: the recording's answers in its order, then the live host's.
#include "recording/replay_host.hpp"

#include <algorithm>
#include <cmath>

#include "console/console.hpp"
#include "recording/fingerprint.hpp"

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
    : live_(live), recording_(recording), speed_(speed), commands_(recording.linesEntered())
{
}

void ReplayHost::present(const Screen& screen)
{
    shown_ = &screen;
    if (!quickly_) live_.present(screen);
}

void ReplayHost::catchUp()
{
    catchingUp_ = true;
    stop_.reset();
    quickly_ = replaying();
}

void ReplayHost::caughtUp()
{
    if (!catchingUp_) return;
    catchingUp_ = false;
    quickly_ = false;
    if (shown_ != nullptr) live_.present(*shown_);
}

void ReplayHost::stopAt(std::size_t command, bool quickly)
{
    if (command < played_ || (command == played_ && begun_ && !paused_)) {
        if (!rewindAllowed_ || !replaying()) return;
        throw ReplayRewind{command, speed_, std::max(played_, trusted_)};
    }
    if (command == played_ && paused_) return;  // there already
    stop_ = command;
    quickly_ = quickly;
    paused_ = false;
}

void ReplayHost::playLive()
{
    recording_.endHere();
    stop_.reset();
    quickly_ = false;
    paused_ = false;
    caughtUp();
}

void ReplayHost::standPaused()
{
    while (paused_ && controls_ != nullptr && replaying() && !live_.breakRequested())
        controls_->waitPaused(*this);
    paused_ = false;
}

bool ReplayHost::keyWanted(const Screen& screen)
{
    if (!replaying()) return false;
    // A recorded game that was a replay played on live from here: so does this one.
    if (recording_.peek().kind == Kind::DROPPED) {
        take({Kind::DROPPED});
        return true;
    }
    if (stop_ && *stop_ == played_) {
        stop_.reset();
        quickly_ = false;
        if (controls_ == nullptr) {
            playLive();
            return true;
        }
        paused_ = true;
        live_.present(screen);
    }
    begun_ = true;
    if (controls_ != nullptr && !paused_) controls_->look(*this);
    if (paused_) live_.present(screen);
    standPaused();
    // Played on live from here: the keys the game took ahead were the recording's.
    return !replaying();
}

void ReplayHost::lineEntered(const Screen& screen)
{
    shownChecked_.reset();
    if (replaying() && (recording_.origin().known() || recording_.peek().kind == Kind::SHOWN)) {
        std::string shown = take({Kind::SHOWN}).bytes;
        if (played_ >= trusted_ && shown != screenFingerprint(screen)) {
            astray_ = true;
            astrayNote_ = "the replay went astray at line " +
                          std::to_string(recording_.lineNumber() - 1) +
                          " of the recording: the game showed another screen there";
            throw ProgramBreak{};
        }
        shownChecked_ = std::move(shown);
    }
    ++played_;
    begun_ = false;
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
    if (!replaying()) caughtUp();
    return event;
}

Host& ReplayHost::live()
{
    if (wentLive_) {
        const std::function<void()> wentLive = std::move(wentLive_);
        wentLive_ = nullptr;
        wentLive();
    }
    return live_;
}

std::optional<Key> ReplayHost::takeKey()
{
    if (!replaying()) return live().takeKey();
    const RecordingEvent event = take({Kind::KEY, Kind::NO_KEY});
    if (event.kind == Kind::NO_KEY) return std::nullopt;
    return event.key;
}

void ReplayHost::pause(double ticks)
{
    if (controls_ != nullptr) {
        controls_->look(*this);
        standPaused();
    }
    if (quickly_ || speed_ <= 0 || !(ticks > 0)) return;
    double gone = 0;
    double before = live_.ticksSinceMidnight();
    // The speed may change as the pause goes: what is left of it passes at the new one.
    while (speed_ > 0 && gone < ticks / speed_ && !live_.breakRequested() && replaying()) {
        const double length = ticks / speed_;
        const double step = std::min(length - gone, LOOK_AGAIN_TICKS);
        // What is left is less than the clock can tell at this hour: no wait would ever end
        // on a clock that moves only as it is waited for. The pause is over.
        if (!(before + step > before)) break;
        live_.waitWatched(onTheDay(before + step));
        const double now = live_.ticksSinceMidnight();
        gone += std::max(0.0, ticksUntil(now, before));
        before = now;
        if (controls_ == nullptr) continue;
        const double speedBefore = speed_;
        controls_->look(*this);
        if (paused_) {
            standPaused();
            before = live_.ticksSinceMidnight();
        }
        gone *= speedBefore / (speed_ > 0 ? speed_ : 1);
    }
}

double ReplayHost::asked(double tickDeadline) const
{
    if (tickDeadline >= NO_DEADLINE || !clockRead_) return HUGE_VAL;
    return std::max(0.0, ticksUntil(tickDeadline, onTheDay(lastClock_)));
}

void ReplayHost::waitForKeyOrTick(double tickDeadline)
{
    lastWait_.reset();
    if (!replaying()) return live().waitForKeyOrTick(liveDeadline(tickDeadline));
    lastWait_ = take({Kind::WAIT}).ticks;
    pause(std::min(*lastWait_, asked(tickDeadline)));
}

void ReplayHost::waitForTick(double tickDeadline)
{
    lastWait_.reset();
    if (!replaying()) return live().waitForTick(liveDeadline(tickDeadline));
    lastWait_ = take({Kind::WAIT}).ticks;
    pause(std::min(*lastWait_, asked(tickDeadline)));
}

double ReplayHost::liveTicks()
{
    // The clock goes on from where the recording left it, so that a pause begun in the
    // recording ends as it would have.
    const double now = live().ticksSinceMidnight();
    // A reading the file gives beyond the day counts as the time of day it stands for: an
    // offset of ages would leave the live clock moving in steps of many ticks, or none.
    if (!offset_) offset_ = clockRead_ ? onTheDay(lastClock_) - now : 0.0;
    return onTheDay(now + *offset_);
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
    const double roll = live().ticksForRoll();
    if (!offset_) liveTicks();
    return onTheDay(roll + *offset_);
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
    const bool resumed = catchingUp_;
    take({Kind::BREAK});
    if (resumed) {  // where the game was broken off, it goes on live
        playLive();
        return false;
    }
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
