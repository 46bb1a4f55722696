// What every fuzz target asks of a game after each step: a state the game itself can hold,
// and a save of it that a load takes again.
#pragma once

#include <cstdlib>
#include <string>

#include "world/game_state.hpp"
#include "world/ids.hpp"
#include "world/save_file.hpp"
#include "world/save_record.hpp"
#include "world/world.hpp"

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

// A save the game writes must load again, whatever the game was playing.
inline void checkSaveLoads(const std::string& text)
{
    if (refusalOfSaveText(text)) std::abort();
}

}  // namespace vellumore::fuzzing
