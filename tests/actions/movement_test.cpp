// Walking: the map, and the rope, goblin, hellhound and darkness guards in their order.
#include <gtest/gtest.h>

#include "support/game_harness.hpp"
#include "world/room_ids.hpp"
#include "world/world.hpp"

namespace vellumore {
namespace {

using testing::GameHarness;
using testing::Lines;

// Types directions into the game and checks where the player ends up, what is printed first and
// how the turn ends. A table sets the room, the rope, the two guards and the lantern for one move
// at a time, and expects either a refusal that leaves the player in place or the name of the room
// reached. Longer tests then walk a fixed route through one game, and search the whole map for
// rooms that cannot be reached.
constexpr const char* NO_WAY = "You can't go that way.";
constexpr const char* NEED_ROPE = "You need a rope to climb up!";
constexpr const char* GOBLIN_BLOCKS = "The goblin blocks your path! He growls,'You cannot pass!'";
// Only the first of two lines. The table compares just the first line of an answer, so the hint
// that follows this one has a test of its own.
constexpr const char* TOO_DARK = "It is much too dark to move in that direction!";

// Away from both trees: the rope's start in the toolshed.
constexpr Location AWAY = TOOLSHED;

// One move and the state it starts from. The defaults repeat a new game's setup, so a row names
// only what it changes. A row that expects a refusal sets that field; any other row must set the
// destination instead.
struct GuardCase {
    const char* name;
    RoomId room;
    const char* typed;
    Location rope = AWAY;               // where the rope is
    Location goblin = GOBLIN_BRIDGE;    // where the goblin is; he starts there
    Location hellhound = INTERSECTION;  // where the hellhound is; he starts there
    int lanternLit = 0;
    const char* refusal = nullptr;  // nullptr: the move succeeds
    // Read only when the refusal is nullptr. A successful row that forgets it fails, since the
    // player is never left in NO_EXIT by a good move.
    RoomId destination = NO_EXIT;
};

class GuardTest : public ::testing::TestWithParam<GuardCase> {};

TEST_P(GuardTest, StopsOrLetsThrough)
{
    const GuardCase c = GetParam();
    GameHarness h;
    h.state.currentRoom = c.room;
    // All three are placed in every row, so a row does not depend on where a new game puts them.
    h.state.setLocation(ROPE, c.rope);
    h.state.setLocation(GOBLIN, c.goblin);
    h.state.setLocation(HELLHOUND, c.hellhound);
    h.state.lanternLit = c.lanternLit;
    const Lines lines = h.enter(c.typed);
    // A refused move must print its reason first, leave the player where he was and still end the
    // turn. The early return keeps the checks for a successful move from running.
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

// Turns a row's name into the test's name. GoogleTest accepts only letters, digits and underscores
// there, and no name twice in the table.
std::string caseName(const ::testing::TestParamInfo<GuardCase>& param) { return param.param.name; }

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Table, GuardTest,
    ::testing::Values(
        GuardCase{.name = "RopeInKnapsack", .room = REDWOOD_LADDER, .typed = "go up",
                  .rope = LOC_IN_KNAPSACK, .lanternLit = 1, .refusal = NEED_ROPE},
        GuardCase{.name = "RopeInBackpack", .room = MUSHROOM_FOREST, .typed = "up",
                  .rope = LOC_IN_BACKPACK, .lanternLit = 1, .refusal = NEED_ROPE},
        GuardCase{.name = "RopeElsewhere", .room = REDWOOD_LADDER, .typed = "u",
                  .refusal = NEED_ROPE},
        GuardCase{.name = "RopeCarried", .room = REDWOOD_LADDER, .typed = "go up",
                  .rope = LOC_CARRIED, .lanternLit = 1, .destination = TREETOP_PLATFORM},
        GuardCase{.name = "RopeLyingHere", .room = MUSHROOM_FOREST, .typed = "go up",
                  .rope = MUSHROOM_FOREST, .lanternLit = 1, .destination = MUSHROOM_TOP},
        GuardCase{.name = "RopeWieldedDoesNotCount", .room = REDWOOD_LADDER, .typed = "go up",
                  .rope = LOC_WIELDED, .lanternLit = 1, .refusal = NEED_ROPE},
        GuardCase{.name = "DownNeedsNoRope", .room = TREETOP_PLATFORM, .typed = "go down",
                  .lanternLit = 1, .destination = REDWOOD_LADDER},
        GuardCase{.name = "UpElsewhereByTheMap", .room = TAVERN, .typed = "up",
                  .destination = UPSTAIRS_HALLWAY},
        GuardCase{.name = "GoblinBlocks", .room = GOBLIN_BRIDGE, .typed = "s", .lanternLit = 1,
                  .refusal = GOBLIN_BLOCKS},
        GuardCase{.name = "GoblinSlain", .room = GOBLIN_BRIDGE, .typed = "go south",
                  .goblin = LOC_SLAIN, .lanternLit = 1, .destination = CASTLE_GATE},
        GuardCase{.name = "GoblinNeverBlocksNorth", .room = GOBLIN_BRIDGE, .typed = "north",
                  .lanternLit = 1, .destination = BRIDGE_MIDDLE},
        GuardCase{.name = "DarkSouth", .room = INTERSECTION, .typed = "s", .hellhound = LOC_SLAIN,
                  .refusal = TOO_DARK},
        GuardCase{.name = "DarkEast", .room = INTERSECTION, .typed = "go east",
                  .hellhound = LOC_SLAIN, .refusal = TOO_DARK},
        GuardCase{.name = "DarkNorthIsFine", .room = INTERSECTION, .typed = "n",
                  .destination = PATH},
        GuardCase{.name = "DarkWestIsFine", .room = INTERSECTION, .typed = "w",
                  .destination = BURNT_SAPLING},
        GuardCase{.name = "LitEast", .room = INTERSECTION, .typed = "e", .lanternLit = 1,
                  .destination = DARK_FOREST_ROOTS},
        GuardCase{.name = "LitSouthHoundSlain", .room = INTERSECTION, .typed = "s",
                  .hellhound = LOC_SLAIN, .lanternLit = 1, .destination = BRIDGE_START},
        GuardCase{.name = "NotADirection", .room = TAVERN, .typed = "go food", .refusal = NO_WAY},
        GuardCase{.name = "NotADirectionAtTheBridge", .room = GOBLIN_BRIDGE, .typed = "go goblin",
                  .refusal = NO_WAY},
        GuardCase{.name = "NoPassage", .room = TAVERN, .typed = "go north", .refusal = NO_WAY},
        GuardCase{.name = "OneWay", .room = HOBBIT_DOOR, .typed = "s", .lanternLit = 1,
                  .destination = MISTY_PATH},
        GuardCase{.name = "OneWayBack", .room = MISTY_PATH, .typed = "n", .lanternLit = 1,
                  .destination = FERN_CORNER}),
    caseName);
// clang-format on

TEST(MovementTest, DarknessGivesTwoLines)
{
    GameHarness h;
    h.state.currentRoom = INTERSECTION;
    // With the hellhound alive, going south would be answered by him and not by the dark. The
    // lantern needs no line here because it is off in a new game.
    h.state.setLocation(HELLHOUND, LOC_SLAIN);
    EXPECT_EQ(h.enter("go south"), (Lines{TOO_DARK, "(You need a source of light)"}));
}

TEST(MovementTest, TheHellhoundKillsGoingSouthLitOrNot)
{
    // The unlit pass also fixes the order of the guards: south is dark as well, but the hellhound
    // must answer before the darkness does.
    for (int lit : {0, 1}) {
        GameHarness h;
        h.state.currentRoom = INTERSECTION;
        h.state.lanternLit = lit;
        const double before = h.host.now();
        EXPECT_EQ(h.enter("s"), (Lines{"The hellhound slams you around! He screams,'DIE, KNAVE!'",
                                       "You died.", ""}));
        EXPECT_EQ(h.outcome, TurnOutcome::PLAYER_DIED);
        // The clock belongs to the harness's host and is read just before and after the command,
        // so the difference is the time the death scene takes: 54, give or take 1.
        EXPECT_NEAR(h.host.now() - before, 54, 1.0);
    }
}

TEST(MovementTest, AWalkFromTheTavernOutToTheIntersection)
{
    // One game serves the whole route, so each step starts where the last one ended and the steps
    // cannot be reordered. They mix short, long and "go" forms on purpose. The lantern stays off,
    // which the route allows.
    GameHarness h;
    struct Step {
        const char* typed;
        RoomId room;
    };
    for (const Step step :
         {Step{"s", VILLAGE_FOUNTAIN}, Step{"go east", VILLAGE_SHOP}, Step{"w", VILLAGE_FOUNTAIN},
          Step{"west", CHURCH}, Step{"n", CHURCH_GARDEN}, Step{"w", TOOLSHED},
          Step{"e", CHURCH_GARDEN}, Step{"s", CHURCH}, Step{"e", VILLAGE_FOUNTAIN},
          Step{"south", VILLAGE_ENTRANCE}, Step{"s", PATH}, Step{"go south", INTERSECTION}}) {
        const Lines lines = h.enter(step.typed);
        EXPECT_EQ(h.state.currentRoom, step.room) << step.typed;
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[0], roomName(step.room));
    }
    // Nothing has moved the hellhound, so he is still at his starting place and meets the player
    // at the end of the walk.
    EXPECT_EQ(h.enter("s")[0], "The hellhound slams you around! He screams,'DIE, KNAVE!'");
}

TEST(MovementTest, EveryRoomCanBeReachedFromTheTavern)
{
    // With the lantern lit, the rope carried and the guards slain, the map is open.
    std::vector<bool> seen(ROOM_COUNT + 1);
    // Rooms found but not yet tried in all directions. A room is marked as seen when it is pushed,
    // so it enters the list once and the search must end.
    std::vector<RoomId> todo{TAVERN};
    seen[TAVERN] = true;
    while (!todo.empty()) {
        const RoomId room = todo.back();
        todo.pop_back();
        // Counts through the noun numbers, so the directions must stay next to each other, with
        // NORTH first and DOWN last.
        for (NounId d = NORTH; d <= DOWN; ++d) {
            // Each attempt gets a new game, so nothing that one move changes can affect the next.
            GameHarness h;
            h.state.currentRoom = room;
            h.state.lanternLit = 1;
            h.state.setLocation(ROPE, LOC_CARRIED);
            h.state.setLocation(GOBLIN, LOC_SLAIN);
            h.state.setLocation(HELLHOUND, LOC_SLAIN);
            h.enter(std::string("go ") + std::string(nounWord(d)));
            // When there is no way, the player is still in the room he started from. That one is
            // already marked, so a refused move adds nothing.
            const RoomId to = h.state.currentRoom;
            if (!seen[static_cast<std::size_t>(to)]) {
                seen[static_cast<std::size_t>(to)] = true;
                todo.push_back(to);
            }
        }
    }
    // Room numbers start at 1, which is why the list of flags has one entry more than there are
    // rooms. EXPECT lets the loop go on, so all unreached rooms are reported by number.
    for (RoomId room = 1; room <= ROOM_COUNT; ++room)
        EXPECT_TRUE(seen[static_cast<std::size_t>(room)]) << room;
}

}  // namespace
}  // namespace vellumore
