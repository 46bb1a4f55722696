// The recording of a game as it is played, for any front end: the host between the game and
// the one shown that writes down every answer that decides the play, in the order asked.
#pragma once

#include <cstdint>
#include <string_view>

#include "console/host.hpp"
#include "recording/recording_format.hpp"

namespace vellumore {

class ReplayHost;

// Where the recording's lines go: a file, the page's memory.
class RecordingSink {
public:
    virtual ~RecordingSink() = default;
    virtual void writeLine(std::string_view line) = 0;  // without its line feed
    // The game is about to wait for the player: what was written must be kept by now.
    virtual void flush() = 0;
};

// Every key taken (or none), every wait with its length, every reading of the clock, and the
// break when it comes; what the game draws is not recorded, since the replay draws it anew,
// but for a fingerprint of the screen at each line entered, which the replay checks.
// The first lines name the format and the game that made it. A saved game's bytes come from
// the store's side (RecordedSaves).
class PlayRecorder final : public Host {
public:
    // `clock` times the waits without the game's asking: the live host, also where `played`
    // is a replay, whose clock readings belong to the game. A wait the replay answered from
    // its recording is written with its recorded length, so that a recording of a replay is
    // the recording replayed, at any speed.
    PlayRecorder(Host& played, Host& clock, RecordingSink& sink, const RecordingOrigin& origin,
                 const ReplayHost* replay = nullptr);

    void present(const Screen& screen) override;
    std::optional<Key> takeKey() override;
    void waitForKeyOrTick(double tickDeadline) override;
    void waitForTick(double tickDeadline) override;
    double ticksSinceMidnight() override;
    double ticksForRoll() override;
    bool breakRequested() override;
    void waitWatched(double tickDeadline) override { played_.waitWatched(tickDeadline); }
    bool keyWanted(const Screen& screen) override;
    void lineEntered(const Screen& screen) override;

    void record(const RecordingEvent& event);

private:
    void recordWait(double before);
    double recordTicks(RecordingEvent::Kind kind, double ticks);  // gives the ticks back

    Host& played_;
    Host& clock_;
    RecordingSink& sink_;
    const ReplayHost* replay_;
    std::uint64_t quiet_ = 0;  // the answers "no break" since the last event
};

}  // namespace vellumore
