// The map's plan as a table: each room's cell, found once from the exits by a walk out from
// the tavern (north up, east right), with the regions that the walk cannot reach straight
// placed apart, and the rooms above and below set diagonally beside their own.
#include "web/map_plan.hpp"

#include <array>

#include "world/room_ids.hpp"

namespace vellumore {

namespace {

struct PlanRow {
    RoomId room;
    MapPlace place;
};

// Some rooms stand a cell or more apart from their neighbours, so that no line runs through
// a box: the large cave east of the river's narrows, so that the tunnel above it lies
// straight north of it; and the last berry patch and the misty path east of the strange new
// world's houses, so that the path leads straight north to the fern corner.
// clang-format off
constexpr std::array<PlanRow, ROOM_COUNT + 1> PLAN{{
    {NO_ROOM,                   {-1, -1}},
    {TAVERN,                    { 4,  1}},
    {UPSTAIRS_HALLWAY,          { 5,  0}},
    {VILLAGE_SHOP,              { 5,  2}},
    {GUEST_ROOM,                { 6,  0}},
    {VILLAGE_FOUNTAIN,          { 4,  2}},
    {CHURCH,                    { 3,  2}},
    {CHURCH_GARDEN,             { 3,  1}},
    {TOOLSHED,                  { 2,  1}},
    {VILLAGE_ENTRANCE,          { 4,  3}},
    {PATH,                      { 4,  4}},
    {BURNT_FOREST_EDGE,         { 3,  4}},
    {INTERSECTION,              { 4,  5}},
    {MEADOW,                    { 5,  4}},
    {MEADOW_KNOLL,              { 6,  4}},
    {POND,                      { 6,  3}},
    {RIVER_BEND,                { 8,  4}},
    {RIVER_FORD,                { 9,  4}},
    {CLEARING,                  { 9,  3}},
    {REDWOOD_FALLEN_TRUNK,      { 8,  2}},
    {REDWOOD_PATHS,             { 9,  2}},
    {REDWOOD_STREAM,            {10,  2}},
    {REDWOOD_LADDER,            { 9,  1}},
    {TREETOP_PLATFORM,          {10,  0}},
    {TREETOP_HUT,               {11,  0}},
    {REDWOOD_HOLLOW,            { 8,  1}},
    {REDWOOD_ROCK_WALL,         { 7,  1}},
    {BURNT_RAVINE,              { 2,  2}},
    {BURNT_ARROW_TRUNK,         { 1,  3}},
    {BURNT_CAMP,                { 2,  3}},
    {BURNT_ASH_WASTE,           { 3,  3}},
    {BURNT_CREEK_BED,           { 0,  4}},
    {BURNT_WEEPING_TREES,       { 1,  4}},
    {BURNT_SAPLING,             { 3,  5}},
    {DARK_FOREST_ROOTS,         { 5,  5}},
    {GALLOWS_TREE,              { 6,  5}},
    {TOADSTOOL_RING,            { 7,  5}},
    {RIVER_NARROWS,             { 8,  5}},
    {LARGE_CAVE,                {11,  5}},
    {CAVE_TUNNEL,               {11,  4}},
    {NARROW_TUNNEL,             {12,  4}},
    {TUNNEL_CHAMBER,            {13,  4}},
    {ROCKFALL_DEAD_END,         {14,  4}},
    {BLACK_WATER_DEAD_END,      {12,  3}},
    {TUNNEL_CROSSING,           {13,  3}},
    {CARVED_TUNNEL,             {14,  3}},
    {SMALL_KEEP,                {15,  3}},
    {WEBBED_TUNNEL,             {13,  2}},
    {WARNING_DEAD_END,          {14,  2}},
    {BRIDGE_START,              { 4,  6}},
    {BOG,                       { 6,  6}},
    {OLD_GROWTH,                { 7,  6}},
    {ROOT_ALCOVE,               { 8,  6}},
    {COTTAGE_KITCHEN,           {11,  6}},
    {COTTAGE_BEDROOM,           {13,  6}},
    {BRIDGE_MIDDLE,             { 4,  7}},
    {DARK_FOREST_END,           { 7,  7}},
    {BIRCH_GROVE,               { 8,  7}},
    {STRAWBERRY_STREAM,         { 9,  7}},
    {COTTAGE_PATH,              {10,  7}},
    {COTTAGE,                   {11,  7}},
    {COTTAGE_HALLWAY,           {12,  7}},
    {COTTAGE_HALL_END,          {13,  7}},
    {COTTAGE_STOREROOM,         {14,  7}},
    {MORDIMARS_HALL,            { 2,  8}},
    {GOBLIN_BRIDGE,             { 4,  8}},
    {GORGE_EDGE,                { 8,  8}},
    {MUSHROOM_RING,             { 9,  8}},
    {HOBBIT_DOOR,               {10,  8}},
    {FERN_CORNER,               {11,  8}},
    {THRONE_ROOM,               { 2,  9}},
    {CASTLE_FOUNTAIN,           { 3,  9}},
    {CASTLE_GATE,               { 4,  9}},
    {STRANGE_NEW_WORLD,         { 6, 12}},
    {MISTY_PATH,                {11, 12}},
    {BERRY_PATCH,               { 6, 13}},
    {BERRY_MAZE,                { 7, 13}},
    {BERRY_WELL,                {11, 13}},
    {PAPAS_HOUSE,               { 6, 11}},
    {JOKEYS_HOUSE,              { 6, 10}},
    {HANDYS_HOUSE,              { 7, 11}},
    {MUSHROOM_FOREST,           { 7, 10}},
    {MUSHROOM_TOP,              { 8,  9}},
    {OUTSIDE_GARGAMELS_CASTLE,  { 8, 10}},
    {GARGAMELS_CASTLE,          { 9, 10}},
}};
// clang-format on

constexpr bool eachRowIsItsRoom()
{
    for (std::size_t i = 0; i < PLAN.size(); ++i)
        if (PLAN[i].room != static_cast<RoomId>(i)) return false;
    return true;
}
static_assert(eachRowIsItsRoom(), "the plan lists the rooms in the order of their ids");

// The one way that cannot be straight: the hobbit door's way south, one way only, leads to
// the misty path, which stands below the fern corner next door (its own way north, one way
// too). It runs down the empty column under the door and turns east into the path.
// clang-format off
constexpr std::array<MapPoint, 3> HOBBIT_DOOR_SOUTH{{{21, 17}, {21, 25}, {23, 25}}};

constexpr std::array<MapBend, 1> BENDS{{
    {HOBBIT_DOOR, SOUTH, MISTY_PATH, HOBBIT_DOOR_SOUTH},
}};
// clang-format on

}  // namespace

MapPlace mapPlace(RoomId room)
{
    return isRoom(room) ? PLAN[static_cast<std::size_t>(room)].place : MapPlace{};
}

std::span<const MapBend> mapBends() { return BENDS; }

}  // namespace vellumore
