// The description lines of every room, as the room presentation prints them.
#pragma once

#include <span>
#include <string_view>

#include "world/ids.hpp"

namespace vellumore {

// The description lines of a room; room 80 has a second form once azrael is delivered.
std::span<const std::string_view> roomDescription(RoomId room, bool azraelDelivered);

}  // namespace vellumore
