// Placeholder until the descriptions land.
#include "flow/room_descriptions.hpp"

namespace vellumore {

std::span<const std::string_view> roomDescription(RoomId, bool) { return {}; }

}  // namespace vellumore
