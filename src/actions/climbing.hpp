// The two trees that the rope takes the player up: where they stand and where they lead.
#pragma once

#include "world/ids.hpp"
#include "world/room_ids.hpp"

namespace vellumore {

struct ClimbingPlace {
    RoomId foot;
    RoomId top;
};
inline constexpr ClimbingPlace CLIMBING_PLACES[] = {
    {REDWOOD_LADDER, TREETOP_PLATFORM},
    {MUSHROOM_FOREST, MUSHROOM_TOP},
};

// The room above the player's, or NO_EXIT where there is nothing to climb.
constexpr RoomId roomAbove(RoomId room)
{
    for (const ClimbingPlace& place : CLIMBING_PLACES)
        if (place.foot == room) return place.top;
    return NO_EXIT;
}

}  // namespace vellumore
