// Setting up where things are before a line is typed: a list of nouns and their Locations.
#pragma once

#include <vector>

#include "world/game_state.hpp"
#include "world/room_ids.hpp"

namespace vellumore::testing {

struct Placement {
    NounId noun;
    Location where;
};
using Placements = std::vector<Placement>;

// A room away from the player where no noun starts: a place to put things out of reach.
inline constexpr RoomId ELSEWHERE = NARROW_TUNNEL;

inline void place(GameState& state, const Placements& placements)
{
    for (const Placement& p : placements) state.setLocation(p.noun, p.where);
}

}  // namespace vellumore::testing
