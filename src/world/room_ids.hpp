// Every room of the map by name, as the room table in rooms.cpp lists them (a room's id is its
// row). Rooms that print the same name still have ids of their own.
#pragma once

#include "world/ids.hpp"

namespace vellumore {

// The empty row 0 of the table: no room at all.
inline constexpr RoomId NO_ROOM = 0;

// The village and its surroundings.
inline constexpr RoomId TAVERN = 1;
inline constexpr RoomId UPSTAIRS_HALLWAY = 2;
inline constexpr RoomId VILLAGE_SHOP = 3;
inline constexpr RoomId GUEST_ROOM = 4;
inline constexpr RoomId VILLAGE_FOUNTAIN = 5;
inline constexpr RoomId CHURCH = 6;
inline constexpr RoomId CHURCH_GARDEN = 7;
inline constexpr RoomId TOOLSHED = 8;

inline constexpr RoomId VILLAGE_ENTRANCE = 9;
inline constexpr RoomId PATH = 10;
inline constexpr RoomId BURNT_FOREST_EDGE = 11;
inline constexpr RoomId INTERSECTION = 12;
inline constexpr RoomId MEADOW = 13;
inline constexpr RoomId MEADOW_KNOLL = 14;
inline constexpr RoomId POND = 15;
inline constexpr RoomId RIVER_BEND = 16;
inline constexpr RoomId RIVER_FORD = 17;
inline constexpr RoomId CLEARING = 18;

// The redwood forest and the hut in its treetops.
inline constexpr RoomId REDWOOD_FALLEN_TRUNK = 19;
inline constexpr RoomId REDWOOD_PATHS = 20;
inline constexpr RoomId REDWOOD_STREAM = 21;
inline constexpr RoomId REDWOOD_LADDER = 22;
inline constexpr RoomId TREETOP_PLATFORM = 23;
inline constexpr RoomId TREETOP_HUT = 24;
inline constexpr RoomId REDWOOD_HOLLOW = 25;
inline constexpr RoomId REDWOOD_ROCK_WALL = 26;

// The burnt forest.
inline constexpr RoomId BURNT_RAVINE = 27;
inline constexpr RoomId BURNT_ARROW_TRUNK = 28;
inline constexpr RoomId BURNT_CAMP = 29;
inline constexpr RoomId BURNT_ASH_WASTE = 30;
inline constexpr RoomId BURNT_CREEK_BED = 31;
inline constexpr RoomId BURNT_WEEPING_TREES = 32;
inline constexpr RoomId BURNT_SAPLING = 33;

// The dark forest, the river and the caves beyond it.
inline constexpr RoomId DARK_FOREST_ROOTS = 34;
inline constexpr RoomId GALLOWS_TREE = 35;
inline constexpr RoomId TOADSTOOL_RING = 36;
inline constexpr RoomId RIVER_NARROWS = 37;
inline constexpr RoomId LARGE_CAVE = 38;
inline constexpr RoomId CAVE_TUNNEL = 39;
inline constexpr RoomId NARROW_TUNNEL = 40;
inline constexpr RoomId TUNNEL_CHAMBER = 41;
inline constexpr RoomId ROCKFALL_DEAD_END = 42;
inline constexpr RoomId BLACK_WATER_DEAD_END = 43;
inline constexpr RoomId TUNNEL_CROSSING = 44;
inline constexpr RoomId CARVED_TUNNEL = 45;
inline constexpr RoomId SMALL_KEEP = 46;
inline constexpr RoomId WEBBED_TUNNEL = 47;
inline constexpr RoomId WARNING_DEAD_END = 48;

// The bridge over the chasm, and the dark forest south of the river.
inline constexpr RoomId BRIDGE_START = 49;
inline constexpr RoomId BOG = 50;
inline constexpr RoomId OLD_GROWTH = 51;
inline constexpr RoomId ROOT_ALCOVE = 52;

// The cottage in the light forest.
inline constexpr RoomId COTTAGE_KITCHEN = 53;
inline constexpr RoomId COTTAGE_BEDROOM = 54;
inline constexpr RoomId BRIDGE_MIDDLE = 55;
inline constexpr RoomId DARK_FOREST_END = 56;
inline constexpr RoomId BIRCH_GROVE = 57;
inline constexpr RoomId STRAWBERRY_STREAM = 58;
inline constexpr RoomId COTTAGE_PATH = 59;
inline constexpr RoomId COTTAGE = 60;
inline constexpr RoomId COTTAGE_HALLWAY = 61;
inline constexpr RoomId COTTAGE_HALL_END = 62;
inline constexpr RoomId COTTAGE_STOREROOM = 63;

// Mordimar's Shadow Castle.
inline constexpr RoomId MORDIMARS_HALL = 64;
inline constexpr RoomId GOBLIN_BRIDGE = 65;
inline constexpr RoomId GORGE_EDGE = 66;
inline constexpr RoomId MUSHROOM_RING = 67;
inline constexpr RoomId HOBBIT_DOOR = 68;
inline constexpr RoomId FERN_CORNER = 69;
inline constexpr RoomId THRONE_ROOM = 70;
inline constexpr RoomId CASTLE_FOUNTAIN = 71;
inline constexpr RoomId CASTLE_GATE = 72;

// The strange new world beyond the mist.
inline constexpr RoomId STRANGE_NEW_WORLD = 73;
inline constexpr RoomId MISTY_PATH = 74;
inline constexpr RoomId BERRY_PATCH = 75;
inline constexpr RoomId BERRY_MAZE = 76;
inline constexpr RoomId BERRY_WELL = 77;
inline constexpr RoomId PAPAS_HOUSE = 78;
inline constexpr RoomId JOKEYS_HOUSE = 79;
inline constexpr RoomId HANDYS_HOUSE = 80;
inline constexpr RoomId MUSHROOM_FOREST = 81;
inline constexpr RoomId MUSHROOM_TOP = 82;
inline constexpr RoomId OUTSIDE_GARGAMELS_CASTLE = 83;
inline constexpr RoomId GARGAMELS_CASTLE = 84;

static_assert(GARGAMELS_CASTLE == ROOM_COUNT, "every room has a name");

// Where every game begins.
inline constexpr RoomId START_ROOM = TAVERN;

}  // namespace vellumore
