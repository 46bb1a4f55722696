// The map's plan against the world's exits: the boxes apart, every line a true way out in its
// direction, and every way out drawable.
#include "web/map_plan.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "world/world.hpp"

namespace vellumore {
namespace {

constexpr NounId COMPASS[] = {NORTH, SOUTH, EAST, WEST};

// A direction's step in half cells (north is up).
MapPoint stepOf(NounId direction)
{
    switch (direction) {
        case NORTH:
            return {0, -1};
        case SOUTH:
            return {0, 1};
        case EAST:
            return {1, 0};
        default:
            return {-1, 0};
    }
}

MapPoint centreOf(RoomId room)
{
    const MapPlace place = mapPlace(room);
    return {2 * place.column + 1, 2 * place.row + 1};
}

// The room whose box holds the point, 0 for none: a box lies strictly inside its cell, so a
// point on a gutter (an even coordinate) is in none.
RoomId roomAt(double x, double y)
{
    for (RoomId room = 1; room <= ROOM_COUNT; ++room) {
        const MapPlace place = mapPlace(room);
        if (x > 2 * place.column && x < 2 * place.column + 2 && y > 2 * place.row &&
            y < 2 * place.row + 2)
            return room;
    }
    return 0;
}

const MapBend* bendOf(RoomId room, NounId direction)
{
    for (const MapBend& bend : mapBends())
        if (bend.from == room && bend.direction == direction) return &bend;
    return nullptr;
}

// A line of the map as the page draws it, corner by corner.
struct Line {
    std::string name;
    std::vector<MapPoint> corners;
};

// Every point a line passes, in half-cell steps, with the rooms whose boxes the steps cross.
struct Trace {
    std::vector<MapPoint> points;
    std::set<RoomId> boxes;
};

Trace traceOf(const std::vector<MapPoint>& corners)
{
    Trace trace;
    trace.points.push_back(corners.front());
    for (std::size_t i = 1; i < corners.size(); ++i) {
        MapPoint at = corners[i - 1];
        const MapPoint to = corners[i];
        const MapPoint step{(to.x > at.x) - (to.x < at.x), (to.y > at.y) - (to.y < at.y)};
        while (!(at == to)) {
            const MapPoint next{at.x + step.x, at.y + step.y};
            if (const RoomId room = roomAt((at.x + next.x) / 2.0, (at.y + next.y) / 2.0))
                trace.boxes.insert(room);
            trace.points.push_back(next);
            at = next;
        }
    }
    return trace;
}

// The straight lines: one per pair of rooms joined north, south, east or west without a bend.
std::vector<Line> straightLines()
{
    std::vector<Line> lines;
    std::set<std::pair<RoomId, RoomId>> drawn;
    for (RoomId room = 1; room <= ROOM_COUNT; ++room) {
        for (NounId direction : COMPASS) {
            const RoomId to = exitTo(room, direction);
            if (to == NO_EXIT || bendOf(room, direction) != nullptr) continue;
            if (!drawn.insert(std::minmax(room, to)).second) continue;
            lines.push_back(
                {std::to_string(room) + "-" + std::to_string(to), {centreOf(room), centreOf(to)}});
        }
    }
    return lines;
}

TEST(MapPlanTest, EveryRoomHasACellOfItsOwnOnTheGrid)
{
    std::map<std::pair<int, int>, RoomId> taken;
    for (RoomId room = 1; room <= ROOM_COUNT; ++room) {
        const MapPlace place = mapPlace(room);
        EXPECT_TRUE(place.column >= 0 && place.column < MAP_COLUMNS && place.row >= 0 &&
                    place.row < MAP_ROWS)
            << "room " << room;
        const auto [at, isNew] = taken.emplace(std::pair{place.column, place.row}, room);
        EXPECT_TRUE(isNew) << "rooms " << at->second << " and " << room << " share a cell";
    }
    EXPECT_EQ(mapPlace(0), MapPlace{});
    EXPECT_EQ(mapPlace(ROOM_COUNT + 1), MapPlace{});
}

// Whatever is not a bend is drawn straight: so the other room must lie that way, in the same
// row or column, with no box on the way.
TEST(MapPlanTest, EveryStraightWayOutLeadsThatWayPastNoBox)
{
    for (RoomId room = 1; room <= ROOM_COUNT; ++room) {
        for (NounId direction : COMPASS) {
            const RoomId to = exitTo(room, direction);
            if (to == NO_EXIT || bendOf(room, direction) != nullptr) continue;
            const MapPoint from = centreOf(room), at = centreOf(to), step = stepOf(direction);
            const int along = (at.x - from.x) * step.x + (at.y - from.y) * step.y;
            const int across = (at.x - from.x) * step.y - (at.y - from.y) * step.x;
            SCOPED_TRACE("room " + std::to_string(room) + " direction " +
                         std::to_string(direction) + " to " + std::to_string(to));
            EXPECT_GT(along, 0) << "the other room lies that way";
            EXPECT_EQ(across, 0) << "in the same row or column";
            EXPECT_EQ(traceOf({from, at}).boxes, (std::set<RoomId>{room, to}));
        }
    }
}

TEST(MapPlanTest, EveryBendLeavesOnItsSideAndCrossesNoBox)
{
    ASSERT_FALSE(mapBends().empty());
    for (const MapBend& bend : mapBends()) {
        SCOPED_TRACE("the bend from room " + std::to_string(bend.from));
        EXPECT_EQ(exitTo(bend.from, bend.direction), bend.to) << "a way out of the world";
        const std::vector<MapPoint> corners(bend.route.begin(), bend.route.end());
        ASSERT_GE(corners.size(), 3U) << "a bend has a corner";
        EXPECT_EQ(corners.front(), centreOf(bend.from));
        EXPECT_EQ(corners.back(), centreOf(bend.to));
        const MapPoint step = stepOf(bend.direction), first = corners[1];
        EXPECT_TRUE((first.x - corners[0].x) * step.y == 0 &&
                    (first.y - corners[0].y) * step.x == 0 &&
                    (first.x - corners[0].x) * step.x + (first.y - corners[0].y) * step.y > 0)
            << "it sets out in its direction";
        for (std::size_t i = 1; i < corners.size(); ++i) {
            const MapPoint a = corners[i - 1], b = corners[i];
            EXPECT_TRUE((a.x == b.x) != (a.y == b.y)) << "each leg runs along the grid";
            if (i >= 2) {
                const MapPoint before = corners[i - 2];
                EXPECT_NE(before.x == a.x, a.x == b.x) << "each corner turns";
            }
            EXPECT_TRUE(b.x >= 0 && b.x <= 2 * MAP_COLUMNS && b.y >= 0 && b.y <= 2 * MAP_ROWS);
        }
        EXPECT_EQ(traceOf(corners).boxes, (std::set<RoomId>{bend.from, bend.to}));
    }
}

// Up and down are marks on the box; the room above stands diagonally beside it, a row higher,
// so that a player sees where the stairs or the ladder lead.
TEST(MapPlanTest, TheRoomAboveOrBelowStandsDiagonallyBeside)
{
    for (RoomId room = 1; room <= ROOM_COUNT; ++room) {
        for (NounId direction : {UP, DOWN}) {
            const RoomId to = exitTo(room, direction);
            if (to == NO_EXIT) continue;
            const MapPlace here = mapPlace(room), there = mapPlace(to);
            EXPECT_EQ(std::abs(there.column - here.column), 1) << "room " << room;
            EXPECT_EQ(there.row - here.row, direction == UP ? -1 : 1) << "room " << room;
        }
    }
}

// Lines that meet outside a room would read as a crossroads that is not there.
TEST(MapPlanTest, NoTwoLinesMeetOutsideARoom)
{
    std::vector<Line> lines = straightLines();
    for (const MapBend& bend : mapBends())
        lines.push_back(
            {"bend from " + std::to_string(bend.from), {bend.route.begin(), bend.route.end()}});
    std::map<std::pair<int, int>, std::string> passed;
    for (const Line& line : lines) {
        for (const MapPoint& point : traceOf(line.corners).points) {
            if (roomAt(point.x, point.y) != 0) continue;
            const auto [at, isNew] = passed.emplace(std::pair{point.x, point.y}, line.name);
            EXPECT_TRUE(isNew) << line.name << " meets " << at->second << " at " << point.x << ","
                               << point.y;
        }
    }
}

}  // namespace
}  // namespace vellumore
