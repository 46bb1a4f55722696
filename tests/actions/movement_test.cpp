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

constexpr Location AWAY = 8;

// Unless a row says otherwise: the rope away in its start room, the goblin and the hellhound
// at their posts, the lantern out, and the move allowed.
struct GuardCase {
    const char* name;
    RoomId room;
    const char* typed;
    Location rope = AWAY;
    Location goblin = 65;     // its start
    Location hellhound = 12;  // its start
    int lanternLit = 0;
    const char* refusal = nullptr;  // nullptr: the move succeeds
    RoomId destination = 0;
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

std::string caseName(const ::testing::TestParamInfo<GuardCase>& param) { return param.param.name; }

INSTANTIATE_TEST_SUITE_P(
    Table, GuardTest,
    // clang-format off
    ::testing::Values(
        GuardCase{.name = "RopeInKnapsack", .room = 22, .typed = "go up",
                  .rope = LOC_IN_KNAPSACK, .lanternLit = 1, .refusal = NEED_ROPE},
        GuardCase{.name = "RopeInBackpack", .room = 81, .typed = "up",
                  .rope = LOC_IN_BACKPACK, .lanternLit = 1, .refusal = NEED_ROPE},
        GuardCase{.name = "RopeElsewhere", .room = 22, .typed = "u", .refusal = NEED_ROPE},
        GuardCase{.name = "RopeCarried", .room = 22, .typed = "go up",
                  .rope = LOC_CARRIED, .lanternLit = 1, .destination = 23},
        GuardCase{.name = "RopeLyingHere", .room = 81, .typed = "go up",
                  .rope = 81, .lanternLit = 1, .destination = 82},
        GuardCase{.name = "RopeWieldedDoesNotCount", .room = 22, .typed = "go up",
                  .rope = LOC_WIELDED, .lanternLit = 1, .refusal = NEED_ROPE},
        GuardCase{.name = "DownNeedsNoRope", .room = 23, .typed = "go down",
                  .lanternLit = 1, .destination = 22},
        GuardCase{.name = "UpElsewhereByTheMap", .room = 1, .typed = "up", .destination = 2},
        GuardCase{.name = "GoblinBlocks", .room = 65, .typed = "s",
                  .lanternLit = 1, .refusal = GOBLIN_BLOCKS},
        GuardCase{.name = "GoblinSlain", .room = 65, .typed = "go south",
                  .goblin = LOC_SLAIN, .lanternLit = 1, .destination = 72},
        GuardCase{.name = "GoblinNeverBlocksNorth", .room = 65, .typed = "north",
                  .lanternLit = 1, .destination = 55},
        GuardCase{.name = "DarkSouth", .room = 12, .typed = "s",
                  .hellhound = LOC_SLAIN, .refusal = TOO_DARK},
        GuardCase{.name = "DarkEast", .room = 12, .typed = "go east",
                  .hellhound = LOC_SLAIN, .refusal = TOO_DARK},
        GuardCase{.name = "DarkNorthIsFine", .room = 12, .typed = "n", .destination = 10},
        GuardCase{.name = "DarkWestIsFine", .room = 12, .typed = "w", .destination = 33},
        GuardCase{.name = "LitEast", .room = 12, .typed = "e", .lanternLit = 1, .destination = 34},
        GuardCase{.name = "LitSouthHoundSlain", .room = 12, .typed = "s",
                  .hellhound = LOC_SLAIN, .lanternLit = 1, .destination = 49},
        GuardCase{.name = "NotADirection", .room = 1, .typed = "go food", .refusal = NO_WAY},
        GuardCase{.name = "NotADirectionAtTheBridge", .room = 65, .typed = "go goblin",
                  .refusal = NO_WAY},
        GuardCase{.name = "NoPassage", .room = 1, .typed = "go north", .refusal = NO_WAY},
        GuardCase{.name = "OneWay", .room = 68, .typed = "s", .lanternLit = 1, .destination = 74},
        GuardCase{.name = "OneWayBack", .room = 74, .typed = "n",
                  .lanternLit = 1, .destination = 69}),
    // clang-format on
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
