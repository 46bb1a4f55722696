// The page's controls of a replay.
#include "web/page_replay.hpp"

#include <emscripten.h>

namespace vellumore {

namespace {

// clang-format off
EM_JS(void, replayStands, (int command, int count, double speed, int paused), {
    if (Module.vellumoreReplay) Module.vellumoreReplay.stands(command, count, speed, paused !== 0);
});
EM_JS(void, replayOver, (), {
    if (Module.vellumoreReplay) Module.vellumoreReplay.over();
});
// clang-format on

}  // namespace

void PageReplayControls::tell(const ReplayHost& replay)
{
    const Told now{.command = replay.standing(),
                   .count = replay.commandCount(),
                   .speed = replay.speed(),
                   .paused = replay.paused()};
    // An empty told_ equals no Told, so the first call always reaches the page; later ones do only
    // when a field differs.
    if (told_ == now) return;
    told_ = now;
    replayStands(static_cast<int>(now.command), static_cast<int>(now.count), now.speed,
                 now.paused ? 1 : 0);
}

void PageReplayControls::look(ReplayHost& replay)
{
    // The keys go first, so that what they change in the replay is told in this same call.
    keys_.look(replay);
    tell(replay);
}

void PageReplayControls::waitPaused(ReplayHost& replay)
{
    // Told before the wait, so that the page's controls are current while it lasts; the call after
    // it tells what changed meanwhile.
    tell(replay);
    keys_.waitPaused(replay);
    tell(replay);
}

void tellReplayOver() { replayOver(); }

}  // namespace vellumore
