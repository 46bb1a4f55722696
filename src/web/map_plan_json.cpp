// The map's plan for the page, as JSON.
#include "web/map_plan_json.hpp"

#include <array>
#include <string_view>

#include "web/map_plan.hpp"
#include "world/world.hpp"

namespace vellumore {

namespace {

constexpr std::array<std::string_view, 7> DIRECTION_NAMES{"",     "north", "south", "east",
                                                          "west", "up",    "down"};

void appendString(std::string& json, std::string_view text)
{
    json += '"';
    for (const char c : text) {
        if (c == '"' || c == '\\') json += '\\';
        json += c;
    }
    json += '"';
}

void appendRoom(std::string& json, RoomId room)
{
    const MapPlace place = mapPlace(room);
    json += "{\"name\":";
    appendString(json, roomName(room));
    json += ",\"column\":" + std::to_string(place.column) + ",\"row\":" + std::to_string(place.row);
    json += ",\"exits\":[";
    for (NounId direction = FIRST_DIRECTION; direction <= LAST_DIRECTION; ++direction) {
        if (direction != FIRST_DIRECTION) json += ',';
        json += std::to_string(exitTo(room, direction));
    }
    json += "]}";
}

void appendBend(std::string& json, const MapBend& bend)
{
    json += "{\"from\":" + std::to_string(bend.from) + ",\"direction\":";
    appendString(json, DIRECTION_NAMES[static_cast<std::size_t>(bend.direction)]);
    json += ",\"to\":" + std::to_string(bend.to) + ",\"route\":[";
    for (std::size_t i = 0; i < bend.route.size(); ++i) {
        if (i != 0) json += ',';
        json += "[" + std::to_string(bend.route[i].x) + "," + std::to_string(bend.route[i].y) + "]";
    }
    json += "]}";
}

}  // namespace

std::string mapPlanJson()
{
    std::string json = "{\"columns\":" + std::to_string(MAP_COLUMNS) +
                       ",\"rows\":" + std::to_string(MAP_ROWS) + ",\"rooms\":[null";
    for (RoomId room = 1; room <= ROOM_COUNT; ++room) {
        json += ',';
        appendRoom(json, room);
    }
    json += "],\"bends\":[";
    for (std::size_t i = 0; i < mapBends().size(); ++i) {
        if (i != 0) json += ',';
        appendBend(json, mapBends()[i]);
    }
    json += "]}";
    return json;
}

}  // namespace vellumore
