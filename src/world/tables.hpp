// The raw world tables, indexed from 1 (entry 0 is empty). Read them through world.hpp.
#pragma once

#include <array>
#include <string_view>

#include "world/world.hpp"

namespace vellumore::tables {

extern const std::array<NounInfo, NOUN_COUNT + 1> NOUNS;
extern const std::array<RoomInfo, ROOM_COUNT + 1> ROOMS;
extern const DescriptionLines HANDYS_HOUSE_THANKFUL;

}  // namespace vellumore::tables
