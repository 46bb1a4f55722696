// The keys of a replay at a keyboard, for any front end whose host reads them: Space pauses
// and goes on; while paused, Right and Left step one command forward and back; + and -
// change the speed; Enter plays on live from this moment.
#pragma once

#include "recording/replay_host.hpp"

namespace vellumore {

// The speeds + and - step through, slowest first; 0 (no waits) is the fastest.
inline constexpr double REPLAY_SPEEDS[] = {0.25, 0.5, 1, 2, 4, 8, 16, 0};

// The next speed up or down from `speed` (which may lie between two of them).
double fasterSpeed(double speed);
double slowerSpeed(double speed);

// Keys typed during the replay are the replay's: none of them reaches the game, which gets
// the live keys only once it plays on live.
class ReplayKeys final : public ReplayControls {
public:
    explicit ReplayKeys(Host& live) : live_(live) {}

    void look(ReplayHost& replay) override;
    void waitPaused(ReplayHost& replay) override;

private:
    void press(ReplayHost& replay, const Key& key);

    Host& live_;
};

}  // namespace vellumore
