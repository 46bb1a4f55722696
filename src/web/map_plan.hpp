// The plan of the map beside the page's terminal: where every room stands on a grid, north up
// and east right, and the one way out that cannot be drawn as a straight line.
#pragma once

#include <span>

#include "world/ids.hpp"

namespace vellumore {

inline constexpr int MAP_COLUMNS = 16;
inline constexpr int MAP_ROWS = 14;

// A room's cell on the grid: column 0 is the west edge, row 0 the north edge.
struct MapPlace {
    int column = -1;
    int row = -1;

    friend bool operator==(const MapPlace&, const MapPlace&) = default;
};

// A point of a bend in half cells: the centre of the cell (c, r) is (2c + 1, 2r + 1), and the
// even coordinates run along the gutters between the cells.
struct MapPoint {
    int x = 0;
    int y = 0;

    friend bool operator==(const MapPoint&, const MapPoint&) = default;
};

// A way out drawn with corners, from the centre of `from` to the centre of `to`; every other
// way north, south, east or west is the straight line between the two rooms. Up and down
// are marks on the room's box, with the room above or below placed diagonally beside it.
struct MapBend {
    RoomId from;
    NounId direction;
    RoomId to;
    std::span<const MapPoint> route;
};

// The room's cell; {-1, -1} for a number that is no room.
MapPlace mapPlace(RoomId room);
std::span<const MapBend> mapBends();

}  // namespace vellumore
