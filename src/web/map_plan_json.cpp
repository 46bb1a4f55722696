// The map's plan for the page, as JSON.
#include "web/map_plan_json.hpp"

#include <string_view>

#include "web/map_plan.hpp"
#include "world/world.hpp"

namespace vellumore {

namespace {

// Whole numbers by hand: the plan's are small, and the page's game stays without the standard
// library's number formatting.
void appendNumber(std::string& json, int number)
{
    // Takes any int but the smallest, whose negation would overflow.
    if (number < 0) {
        json += '-';
        number = -number;
    }
    // The higher digits go first: 25 calls this with 2, which writes "2", and then the 5 follows.
    // The last digit is written unconditionally, so 0 gives "0" and not an empty string.
    if (number >= 10) appendNumber(json, number / 10);
    json += static_cast<char>('0' + number % 10);
}

// Escapes quotes and backslashes only; a control character would pass through raw and make the
// JSON invalid, so the text must hold none.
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
    json += ",\"column\":";
    appendNumber(json, place.column);
    json += ",\"row\":";
    appendNumber(json, place.row);
    json += ",\"exits\":[";
    // A direction without a way out still gets its number, because the page can tell the
    // directions apart only by their position in the array.
    for (NounId direction = FIRST_DIRECTION; direction <= LAST_DIRECTION; ++direction) {
        if (direction != FIRST_DIRECTION) json += ',';
        appendNumber(json, exitTo(room, direction));
    }
    json += "]}";
}

void appendBend(std::string& json, const MapBend& bend)
{
    json += "{\"from\":";
    appendNumber(json, bend.from);
    json += ",\"direction\":";
    appendString(json, nounWord(bend.direction));
    json += ",\"to\":";
    appendNumber(json, bend.to);
    json += ",\"route\":[";
    // The points keep their order, start to end: the hobbit door's bend gives
    // [[21,17],[21,25],[23,25]].
    for (std::size_t i = 0; i < bend.route.size(); ++i) {
        if (i != 0) json += ',';
        json += '[';
        appendNumber(json, bend.route[i].x);
        json += ',';
        appendNumber(json, bend.route[i].y);
        json += ']';
    }
    json += "]}";
}

}  // namespace

std::string mapPlanJson()
{
    std::string json = "{\"columns\":";
    appendNumber(json, MAP_COLUMNS);
    json += ",\"rows\":";
    appendNumber(json, MAP_ROWS);
    // The words of the ways out, in the order of every room's exits: the noun table's.
    json += ",\"directions\":[";
    for (NounId direction = FIRST_DIRECTION; direction <= LAST_DIRECTION; ++direction) {
        if (direction != FIRST_DIRECTION) json += ',';
        appendString(json, nounWord(direction));
    }
    // The null fills index 0, since room ids start at 1; a room's id, as used in the exits and
    // bends, is then its index here. It also lets the loop put a comma before every room without a
    // test for the first.
    json += "],\"rooms\":[null";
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
