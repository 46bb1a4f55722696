// A recorded game played again, for any front end: the host between the game and the one
// shown that answers from the recording while it lasts, and from the live host after it; and
// the stepping of a replay by the player's commands, which a front end's controls drive.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>

#include "console/host.hpp"
#include "recording/recording_format.hpp"

namespace vellumore {

class ReplayHost;

// A command of the player's is a line entered at the prompt, with the keys the game took
// before it since the command before (the title's key, the answer to the load question). A
// replay stands "at command N" once N commands are played, where the game next waits for
// the player's key, its screen as it stood then; at command 0 it waits at the title.

// Thrown out of the run when a replay is asked to stand at a command it has passed: the run
// starts again from the recording's first event and replays quickly (no waits, nothing drawn)
// to there, where it stands paused. Only where the front end allows it (allowRewind): a run
// that writes a record or a recording of its own must start those afresh with it, or they
// would hold the commands twice.
struct ReplayRewind {
    std::size_t command = 0;
    double speed = 1;
    // The commands whose screens the replay has checked against the recording already: the
    // run again, the same game on the same events, shows the same ones (see trustUpTo()).
    std::size_t checked = 0;
};

// A front end's controls of a replay (keys, buttons), which call the replay back to pause it,
// step it, change its speed or play on live. Asked now and then while the replay plays
// (between the player's keys and during its waits), and while it stands paused.
class ReplayControls {
public:
    virtual ~ReplayControls() = default;
    virtual void look(ReplayHost& replay) = 0;
    // The replay stands paused, its screen presented: returns once it is to go on (resume(),
    // stopAt(), playLive()), or at the break. May throw ReplayRewind, through stopAt().
    virtual void waitPaused(ReplayHost& replay) = 0;
};

// Keys, clock readings and the break come from the recording, in its order; the screen is
// the live host's, and so is the break key, which stops the replay and the game. Each wait
// lasts as long as it did, divided by the speed (0: not at all), and no longer than the game
// asked it to. When the recording ends,
// or the player plays on live, the game plays on with the live keyboard and a live clock
// that goes on from the last time recorded. Where the game asks for something else than the
// recording holds next, or shows another screen at a line entered than the recorded game
// showed, the replay has gone astray: the game ends there as at a break (ProgramBreak), and
// note() says at which line.
class ReplayHost final : public Host {
public:
    ReplayHost(Host& live, RecordingText& recording, double speed);

    void present(const Screen& screen) override;
    std::optional<Key> takeKey() override;
    void waitForKeyOrTick(double tickDeadline) override;
    void waitForTick(double tickDeadline) override;
    void waitWatched(double tickDeadline) override { live_.waitWatched(tickDeadline); }
    double ticksSinceMidnight() override;
    double ticksForRoll() override;
    bool breakRequested() override;
    bool keyWanted(const Screen& screen) override;
    void lineEntered(const Screen& screen) override;

    // Still answering from the recording: not at its end.
    bool replaying() const { return !recording_.atEnd(); }
    // The next event, which must be of a kind the game asks for now (the first one names
    // what it asks for); throws ProgramBreak when the replay goes astray. Only while
    // replaying().
    RecordingEvent take(std::initializer_list<RecordingEvent::Kind> asked);

    // --- Stepping ------------------------------------------------------------------------
    // The controls, or none: then a stop plays on live from there.
    void setControls(ReplayControls* controls) { controls_ = controls; }
    // Whether stopAt() may go back (see ReplayRewind).
    void allowRewind(bool allowed) { rewindAllowed_ = allowed; }
    // The screens of the first `commands` were checked in a run before, which stepped back:
    // their recorded fingerprints are taken as they stand, not made again.
    void trustUpTo(std::size_t commands) { trusted_ = commands; }
    // The commands played so far, and those the recording holds (0 for a recording made
    // before recordings marked them).
    std::size_t commandsPlayed() const { return played_; }
    std::size_t commandCount() const { return commands_; }
    // Stands paused at `command`: played on to it quickly, or (`quickly` false) at the
    // replay's speed; one already passed throws ReplayRewind where that is allowed, and is
    // ignored where it is not. Without controls, the game plays on live from there.
    void stopAt(std::size_t command, bool quickly = true);
    // Where the replay stands, or is on its way to: keys pressed quickly step on from there.
    std::size_t standing() const { return stop_.value_or(played_); }
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool paused() const { return paused_; }
    void setSpeed(double speed) { speed_ = speed; }  // 0: no waits
    double speed() const { return speed_; }
    // The rest of the recording is dropped: the game plays on live from this moment.
    void playLive();
    // The whole recording played quickly (no waits, nothing drawn), its last screen drawn
    // once it ends, and the game played on live from there: where the recorded game was
    // broken off (Ctrl+C, a signal), the break is where the live game takes over. For a
    // game resumed where it was left.
    void catchUp();

    // The fingerprint of the screen at the line entered last, where the replay checked it
    // against the recording (and found it the same): a recording of the replay writes it.
    const std::optional<std::string>& shownChecked() const { return shownChecked_; }

    // For the error stream after the game: where the replay went astray, or that the game
    // ended before the recording did; empty when it went as recorded.
    std::string note() const;

    // Called once, when the game first asks the live host for a key, a wait or the clock:
    // the recording is over and the game plays on.
    void whenLive(std::function<void()> wentLive) { wentLive_ = std::move(wentLive); }
    // The recorded length of the wait the game was answered last, if the recording answered
    // it: what a recording of the replay writes down, whatever the speed.
    std::optional<double> lastWaitRecorded() const { return lastWait_; }

private:
    void pause(double ticks);
    void standPaused();
    double liveTicks();
    double liveDeadline(double tickDeadline);  // a deadline of the game's clock on the live one
    // How long a wait until the deadline could last at most, from the last clock the game
    // read: a recorded wait that lasted longer (the machine slept, or the file says so) is
    // paused only that long. Without a deadline, or before the clock was read: no limit.
    double asked(double tickDeadline) const;
    void caughtUp();  // the catch-up's end: its screen drawn
    Host& live();     // the live host, once the recording is over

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

    ReplayControls* controls_ = nullptr;
    bool rewindAllowed_ = false;
    std::size_t played_ = 0;
    std::size_t trusted_ = 0;
    std::size_t commands_ = 0;
    std::optional<std::size_t> stop_;
    bool quickly_ = false;  // on the way to the stop: no waits, nothing drawn
    bool paused_ = false;
    bool begun_ = false;  // the game has asked for a key of the command after those played
    bool catchingUp_ = false;
    const Screen* shown_ = nullptr;  // the screen last presented while nothing was drawn
    std::optional<double> lastWait_;
    std::optional<std::string> shownChecked_;
    std::function<void()> wentLive_;
};

}  // namespace vellumore
