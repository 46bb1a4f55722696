// What every fuzz target asks of a game after each step: a state the game itself can hold.
#pragma once

#include <cstdlib>

#include "world/game_state.hpp"
#include "world/ids.hpp"

namespace vellumore::fuzzing {

// Aborts, for the fuzzer to report, when the room, a noun's Location or the thirst clock has
// left what the game can reach.
inline void checkState(const GameState& state)
{
    if (!isRoom(state.currentRoom)) std::abort();
    for (NounId noun = 1; noun <= NOUN_COUNT; ++noun)
        if (!isLocationCode(state.locationOf(noun))) std::abort();
    if (state.thirst < 0 || state.thirst > 150) std::abort();
}

}  // namespace vellumore::fuzzing
