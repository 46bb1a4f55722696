// The room presentation: name, description or darkness, exits, and what lies here.
#include <gtest/gtest.h>

#include "support/game_harness.hpp"
#include "world/room_ids.hpp"
#include "world/world.hpp"

namespace vellumore {
namespace {

using testing::GameHarness;
using testing::Lines;

// Takes the expected text from the world's own descriptions, so these tests check which text
// appears and where, not its wording. Only Handy's house is asked for with delivered set.
Lines description(RoomId room, bool delivered = false)
{
    const auto lines = roomDescription(room, delivered);
    return Lines(lines.begin(), lines.end());
}

Lines concat(std::initializer_list<Lines> parts)
{
    Lines all;
    for (const Lines& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

TEST(RoomPresentationTest, TheTavernAtTheStart)
{
    GameHarness h;
    // Fixes the order of the parts: name, description, exits, then one line for each noun lying
    // here.
    EXPECT_EQ(h.enter("look"), concat({{"Inside a Small Tavern"},
                                       description(TAVERN),
                                       {"Obvious exits: < /south/ up/ >", "food.", "wine."}}));
    EXPECT_EQ(h.outcome, TurnOutcome::END_TURN);
    EXPECT_EQ(h.enter("l"), h.enter("look")) << "presenting changes nothing";
}

struct ExitsCase {
    RoomId room;
    const char* line;
};

class ExitsLineTest : public ::testing::TestWithParam<ExitsCase> {};

TEST_P(ExitsLineTest, ListsThePassagesInTheirOrder)
{
    GameHarness h;
    h.state.currentRoom = GetParam().room;
    // With the lantern lit no room is dark. In the dark a single line would stand in for the
    // description, and the index worked out below would miss the exits.
    h.state.lanternLit = 1;
    const Lines lines = h.enter("look");
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[1 + description(GetParam().room).size()], GetParam().line);
}

// Between them the rows show all six directions, listed as north, south, east, west, up, down with
// the missing ones left out. One slash opens the list and each exit ends with its own.
INSTANTIATE_TEST_SUITE_P(
    Table, ExitsLineTest,
    ::testing::Values(ExitsCase{TAVERN, "Obvious exits: < /south/ up/ >"},
                      ExitsCase{VILLAGE_FOUNTAIN, "Obvious exits: < /north/ south/ east/ west/ >"},
                      ExitsCase{MORDIMARS_HALL, "Obvious exits: < /south/ >"},
                      ExitsCase{MUSHROOM_FOREST, "Obvious exits: < /east/ west/ up/ >"},
                      ExitsCase{MUSHROOM_TOP, "Obvious exits: < /down/ >"},
                      ExitsCase{UPSTAIRS_HALLWAY, "Obvious exits: < /east/ down/ >"}));

TEST(RoomPresentationTest, DarknessHidesOnlyTheDescription)
{
    GameHarness h;
    // The room is set directly in the state, so no turn of walking comes between. In the dark one
    // line replaces the whole description, while name, exits and nouns stay.
    h.state.currentRoom = REDWOOD_PATHS;
    EXPECT_EQ(h.enter("look"),
              (Lines{"Redwood Forest", "It is too dark to see much of anything!",
                     "Obvious exits: < /north/ south/ east/ west/ >", "warrior."}));
    h.state.currentRoom = GARGAMELS_CASTLE;
    EXPECT_EQ(h.enter("look"),
              (Lines{"Inside Gargamel's Castle", "It is too dark to see much of anything!",
                     "Obvious exits: < /west/ >", "gold.", "beaker.", "gargamel.", "azrael."}));
    // The lantern is still unlit here, so the description can only come from the room needing no
    // light.
    h.state.currentRoom = CLEARING;
    EXPECT_EQ(h.enter("look")[1], description(CLEARING)[0])
        << "rooms up to the clearing need no light";
}

TEST(RoomPresentationTest, OnceLitTheLanternLightsEveryRoomWhereverItIs)
{
    GameHarness h;
    h.state.lanternLit = 1;
    // Lit but lying in the shop, out of the player's reach: the light depends on lanternLit and
    // not on where the lantern is.
    h.state.setLocation(LANTERN, LOC_SHOP);
    h.state.currentRoom = REDWOOD_FALLEN_TRUNK;
    EXPECT_EQ(h.enter("look")[1], description(REDWOOD_FALLEN_TRUNK)[0]);
}

TEST(RoomPresentationTest, OnlyNounsLyingInTheRoomAreListedInNounOrder)
{
    GameHarness h;
    h.state.currentRoom = VILLAGE_SHOP;
    h.state.setLocation(KNAPSACK, VILLAGE_SHOP);
    // Food inside the knapsack is not listed, even though the knapsack itself lies in the room.
    // The slain goblin is left out as well, and the clerk is here from the start of a game.
    h.state.setLocation(FOOD, LOC_IN_KNAPSACK);
    h.state.setLocation(AXE, VILLAGE_SHOP);
    h.state.setLocation(GOBLIN, LOC_SLAIN);
    const Lines lines = h.enter("look");
    EXPECT_EQ(Lines(lines.end() - 3, lines.end()), (Lines{"knapsack.", "axe.", "clerk."}));
}

TEST(RoomPresentationTest, HandysHouseChangesOnceAzraelIsDelivered)
{
    GameHarness h;
    h.state.currentRoom = HANDYS_HOUSE;
    // Keeps darkness from hiding the description, whose change is the point of this test.
    h.state.lanternLit = 1;
    EXPECT_EQ(h.enter("look").size(), 1 + 9 + 1 + 1u);  // name, 9 lines, exits, handy
    // The cat's location alone switches the text; no other part of the state is changed.
    h.state.setLocation(AZRAEL, LOC_DELIVERED);
    EXPECT_EQ(h.enter("look"), concat({{"Handy Smurf"},
                                       description(HANDYS_HOUSE, true),
                                       {"Obvious exits: < /west/ >", "handy."}}));
}

}  // namespace
}  // namespace vellumore
