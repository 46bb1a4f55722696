// A recorded game played again, for any front end: the host between the game and the one
// shown that answers from the recording while it lasts, and from the live host after it.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>

#include "console/host.hpp"
#include "recording/recording_format.hpp"

namespace vellumore {

// Keys, clock readings and the break come from the recording, in its order; the screen is
// the live host's, and so is the break key, which stops the replay and the game. Each wait
// lasts as long as it did, divided by the speed (0: not at all). When the recording ends,
// the game plays on with the live keyboard and a live clock that goes on from the last time
// recorded. Where the game asks for something else than the recording holds next, the
// replay has gone astray: the game ends there as at a break (ProgramBreak), and note() says
// at which line.
class ReplayHost final : public Host {
public:
    ReplayHost(Host& live, RecordingText& recording, double speed);

    void present(const Screen& screen) override { live_.present(screen); }
    std::optional<Key> takeKey() override;
    void waitForKeyOrTick(double tickDeadline) override;
    void waitForTick(double tickDeadline) override;
    double ticksSinceMidnight() override;
    double ticksForRoll() override;
    bool breakRequested() override;

    // Still answering from the recording: not at its end.
    bool replaying() const { return !recording_.atEnd(); }
    // The next event, which must be of a kind the game asks for now (the first one names
    // what it asks for); throws ProgramBreak when the replay goes astray. Only while
    // replaying().
    RecordingEvent take(std::initializer_list<RecordingEvent::Kind> asked);

    // For the error stream after the game: where the replay went astray, or that the game
    // ended before the recording did; empty when it went as recorded.
    std::string note() const;

private:
    void pause(double ticks);
    double liveTicks();
    double liveDeadline(double tickDeadline);  // a deadline of the game's clock on the live one

    Host& live_;
    RecordingText& recording_;
    double speed_;
    std::uint64_t quiet_ = 0;  // the answers "no break" since the last event
    bool astray_ = false;
    bool ended_ = false;  // the recorded break, or the live one, has ended the game
    bool stoppedByPlayer_ = false;
    std::string astrayNote_;
    double lastClock_ = 0;  // the last reading of the recorded clock
    bool clockRead_ = false;
    std::optional<double> offset_;  // from the live clock to the game's, after the replay
};

}  // namespace vellumore
