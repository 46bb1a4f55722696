// Walking: the map, and the rope, goblin, hellhound and darkness guards in their order.
#include <gtest/gtest.h>

#include "support/game_harness.hpp"
#include "world/world.hpp"

namespace vellumore {
namespace {

using testing::GameHarness;
using testing::Lines;

constexpr const char* NO_WAY = "You can't go that way.";
constexpr const char* NEED_ROPE = "You need a rope to climb up!";
constexpr const char* GOBLIN_BLOCKS = "The goblin blocks your path! He growls,'You cannot pass!'";
constexpr const char* TOO_DARK = "It is much too dark to move in that direction!";

struct GuardCase {
    const char* name;
    RoomId room;
    const char* typed;
    Location rope;       // where the rope is (its start is room 8)
    Location goblin;     // where the goblin is (it starts in room 65)
    Location hellhound;  // where the hellhound is (it starts in room 12)
    int lanternLit;
    const char* refusal;  // nullptr: the move succeeds
    RoomId destination;
};

class GuardTest : public ::testing::TestWithParam<GuardCase> {};

TEST_P(GuardTest, StopsOrLetsThrough)
{
    const GuardCase c = GetParam();
    GameHarness h;
    h.state.currentRoom = c.room;
    h.state.setLocation(ROPE, c.rope);
    h.state.setLocation(GOBLIN, c.goblin);
    h.state.setLocation(HELLHOUND, c.hellhound);
    h.state.lanternLit = c.lanternLit;
    const Lines lines = h.enter(c.typed);
    if (c.refusal != nullptr) {
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[0], c.refusal);
        EXPECT_EQ(h.state.currentRoom, c.room);
        EXPECT_EQ(h.outcome, TurnOutcome::END_TURN);
        return;
    }
    EXPECT_EQ(h.state.currentRoom, c.destination);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], roomName(c.destination)) << "the new room is presented";
}

constexpr Location AWAY = 8;
std::string caseName(const ::testing::TestParamInfo<GuardCase>& param) { return param.param.name; }

INSTANTIATE_TEST_SUITE_P(
    Table, GuardTest,
    ::testing::Values(
        GuardCase{"RopeInKnapsack", 22, "go up", LOC_IN_KNAPSACK, 65, 12, 1, NEED_ROPE, 0},
        GuardCase{"RopeInBackpack", 81, "up", LOC_IN_BACKPACK, 65, 12, 1, NEED_ROPE, 0},
        GuardCase{"RopeElsewhere", 22, "u", AWAY, 65, 12, 0, NEED_ROPE, 0},
        GuardCase{"RopeCarried", 22, "go up", LOC_CARRIED, 65, 12, 1, nullptr, 23},
        GuardCase{"RopeLyingHere", 81, "go up", 81, 65, 12, 1, nullptr, 82},
        GuardCase{"RopeWieldedDoesNotCount", 22, "go up", LOC_WIELDED, 65, 12, 1, NEED_ROPE, 0},
        GuardCase{"DownNeedsNoRope", 23, "go down", AWAY, 65, 12, 1, nullptr, 22},
        GuardCase{"UpElsewhereByTheMap", 1, "up", AWAY, 65, 12, 0, nullptr, 2},
        GuardCase{"GoblinBlocks", 65, "s", AWAY, 65, 12, 1, GOBLIN_BLOCKS, 0},
        GuardCase{"GoblinSlain", 65, "go south", AWAY, LOC_SLAIN, 12, 1, nullptr, 72},
        GuardCase{"GoblinNeverBlocksNorth", 65, "north", AWAY, 65, 12, 1, nullptr, 55},
        GuardCase{"DarkSouth", 12, "s", AWAY, 65, LOC_SLAIN, 0, TOO_DARK, 0},
        GuardCase{"DarkEast", 12, "go east", AWAY, 65, LOC_SLAIN, 0, TOO_DARK, 0},
        GuardCase{"DarkNorthIsFine", 12, "n", AWAY, 65, 12, 0, nullptr, 10},
        GuardCase{"DarkWestIsFine", 12, "w", AWAY, 65, 12, 0, nullptr, 33},
        GuardCase{"LitEast", 12, "e", AWAY, 65, 12, 1, nullptr, 34},
        GuardCase{"LitSouthHoundSlain", 12, "s", AWAY, 65, LOC_SLAIN, 1, nullptr, 49},
        GuardCase{"NotADirection", 1, "go food", AWAY, 65, 12, 0, NO_WAY, 0},
        GuardCase{"NotADirectionAtTheBridge", 65, "go goblin", AWAY, 65, 12, 0, NO_WAY, 0},
        GuardCase{"NoPassage", 1, "go north", AWAY, 65, 12, 0, NO_WAY, 0},
        GuardCase{"OneWay", 68, "s", AWAY, 65, 12, 1, nullptr, 74},
        GuardCase{"OneWayBack", 74, "n", AWAY, 65, 12, 1, nullptr, 69}),
    caseName);

TEST(MovementTest, DarknessGivesTwoLines)
{
    GameHarness h;
    h.state.currentRoom = 12;
    h.state.setLocation(HELLHOUND, LOC_SLAIN);
    EXPECT_EQ(h.enter("go south"), (Lines{TOO_DARK, "(You need a source of light)"}));
}

TEST(MovementTest, TheHellhoundKillsGoingSouthLitOrNot)
{
    for (int lit : {0, 1}) {
        GameHarness h;
        h.state.currentRoom = 12;
        h.state.lanternLit = lit;
        const double before = h.host.now();
        EXPECT_EQ(h.enter("s"), (Lines{"The hellhound slams you around! He screams,'DIE, KNAVE!'",
                                       "You died.", ""}));
        EXPECT_EQ(h.outcome, TurnOutcome::PLAYER_DIED);
        EXPECT_NEAR(h.host.now() - before, 54, 1.0);
    }
}

TEST(MovementTest, AWalkFromTheTavernOutToTheIntersection)
{
    GameHarness h;
    struct Step {
        const char* typed;
        RoomId room;
    };
    for (const Step step : {Step{"s", 5}, Step{"go east", 3}, Step{"w", 5}, Step{"west", 6},
                            Step{"n", 7}, Step{"w", 8}, Step{"e", 7}, Step{"s", 6}, Step{"e", 5},
                            Step{"south", 9}, Step{"s", 10}, Step{"go south", 12}}) {
        const Lines lines = h.enter(step.typed);
        EXPECT_EQ(h.state.currentRoom, step.room) << step.typed;
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[0], roomName(step.room));
    }
    EXPECT_EQ(h.enter("s")[0], "The hellhound slams you around! He screams,'DIE, KNAVE!'");
}

TEST(MovementTest, EveryRoomCanBeReachedFromTheTavern)
{
    // With the lantern lit, the rope carried and the guards slain, the map is open.
    std::vector<bool> seen(ROOM_COUNT + 1);
    std::vector<RoomId> todo{1};
    seen[1] = true;
    while (!todo.empty()) {
        const RoomId room = todo.back();
        todo.pop_back();
        for (NounId d = NORTH; d <= DOWN; ++d) {
            GameHarness h;
            h.state.currentRoom = room;
            h.state.lanternLit = 1;
            h.state.setLocation(ROPE, LOC_CARRIED);
            h.state.setLocation(GOBLIN, LOC_SLAIN);
            h.state.setLocation(HELLHOUND, LOC_SLAIN);
            h.enter(std::string("go ") + std::string(nounWord(d)));
            const RoomId to = h.state.currentRoom;
            if (!seen[static_cast<std::size_t>(to)]) {
                seen[static_cast<std::size_t>(to)] = true;
                todo.push_back(to);
            }
        }
    }
    for (RoomId room = 1; room <= ROOM_COUNT; ++room)
        EXPECT_TRUE(seen[static_cast<std::size_t>(room)]) << room;
}

}  // namespace
}  // namespace vellumore
