// The replay's keys.
#include "recording/replay_keys.hpp"

#include <iterator>

namespace vellumore {

namespace {

constexpr char ENTER = '\r';

// Instant as a speed above all others.
double rank(double speed) { return speed <= 0 ? 1e9 : speed; }

}  // namespace

// The table runs from slowest to fastest, so the first step that ranks higher is the next one up:
// 3 gives 4, and 16 gives 0, which rank() puts above them all. At 0 nothing ranks higher and the
// speed stays.
double fasterSpeed(double speed)
{
    for (double step : REPLAY_SPEEDS)
        if (rank(step) > rank(speed)) return step;
    return speed;
}

// The same search from the fast end: 3 gives 2, 0 gives 16, and 0.25 or less stays as it is.
double slowerSpeed(double speed)
{
    for (auto step = std::rbegin(REPLAY_SPEEDS); step != std::rend(REPLAY_SPEEDS); ++step)
        if (rank(*step) < rank(speed)) return *step;
    return speed;
}

void ReplayKeys::press(ReplayHost& replay, const Key& key)
{
    // Paused, or on the way to a stop after a step: a step goes on from where it goes.
    const bool stepping = replay.paused() || replay.standing() != replay.commandsPlayed();
    if (key == " ") {
        if (replay.paused())
            replay.resume();
        else
            replay.pause();
    } else if (key == "+") {
        replay.setSpeed(fasterSpeed(replay.speed()));
    } else if (key == "-") {
        replay.setSpeed(slowerSpeed(replay.speed()));
    } else if (key.size() == 1 && key[0] == ENTER) {
        replay.playLive();
    } else if (stepping && key == specialKey(scan::RIGHT)) {
        replay.stopAt(replay.standing() + 1);
    } else if (stepping && key == specialKey(scan::LEFT) && replay.standing() > 0) {
        // The test for standing() > 0 keeps the unsigned count from wrapping below command 0.
        // Going back may throw ReplayRewind out of stopAt(), through press() and its caller.
        replay.stopAt(replay.standing() - 1);
    }
}

void ReplayKeys::look(ReplayHost& replay)
{
    while (const auto key = live_.takeKey()) press(replay, *key);
}

void ReplayKeys::waitPaused(ReplayHost& replay)
{
    live_.waitForKeyOrTick(NO_DEADLINE);
    while (replay.paused() && !live_.breakRequested()) {
        const auto key = live_.takeKey();
        // The queued keys are used up, or the wait ended without one: control returns to the
        // caller, even with the replay still paused.
        if (!key) return;
        press(replay, *key);
    }
}

}  // namespace vellumore
