// The rooms of the map by name: the row of each in the room table.
#pragma once

#include "world/ids.hpp"

namespace vellumore {

inline constexpr RoomId HANDYS_HOUSE = 80;

}  // namespace vellumore
