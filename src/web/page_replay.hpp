// The page's controls of a replay (a shared link's, or one of "Replay a recording"): the
// replay's keys, which the page's buttons type too, and the page told where the replay
// stands, so that its controls show it.
#pragma once

#include "recording/replay_keys.hpp"

namespace vellumore {

// Tells `Module.vellumoreReplay.stands(command, count, speed, paused)` whenever one of them
// changes (web/replay_controls.js): the commands played, those the recording holds, the
// speed (0: no waits) and whether the replay stands paused.
class PageReplayControls final : public ReplayControls {
public:
    explicit PageReplayControls(Host& live) : keys_(live) {}

    void look(ReplayHost& replay) override;
    void waitPaused(ReplayHost& replay) override;

private:
    void tell(const ReplayHost& replay);

    ReplayKeys keys_;
    struct Told {
        std::size_t command = 0;
        std::size_t count = 0;
        double speed = 0;
        bool paused = false;
        bool operator==(const Told&) const = default;
    };
    std::optional<Told> told_;
};

// The replay is over: the game plays live (or the run ended); the page's controls go.
void tellReplayOver();

}  // namespace vellumore
