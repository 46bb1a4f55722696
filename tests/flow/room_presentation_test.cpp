// The room presentation: name, description or darkness, exits, and what lies here.
#include <gtest/gtest.h>

#include "support/game_harness.hpp"
#include "world/world.hpp"

namespace vellumore {
namespace {

using testing::GameHarness;
using testing::Lines;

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
    EXPECT_EQ(h.enter("look"), concat({{"Inside a Small Tavern"},
                                       description(1),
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
    h.state.lanternLit = 1;
    const Lines lines = h.enter("look");
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[1 + description(GetParam().room).size()], GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(Table, ExitsLineTest,
                         ::testing::Values(ExitsCase{1, "Obvious exits: < /south/ up/ >"},
                                           ExitsCase{
                                               5, "Obvious exits: < /north/ south/ east/ west/ >"},
                                           ExitsCase{64, "Obvious exits: < /south/ >"},
                                           ExitsCase{81, "Obvious exits: < /east/ west/ up/ >"},
                                           ExitsCase{82, "Obvious exits: < /down/ >"},
                                           ExitsCase{2, "Obvious exits: < /east/ down/ >"}));

TEST(RoomPresentationTest, DarknessHidesOnlyTheDescription)
{
    GameHarness h;
    h.state.currentRoom = 20;
    EXPECT_EQ(h.enter("look"),
              (Lines{"Redwood Forest", "It is too dark to see much of anything!",
                     "Obvious exits: < /north/ south/ east/ west/ >", "warrior."}));
    h.state.currentRoom = 84;
    EXPECT_EQ(h.enter("look"),
              (Lines{"Inside Gargamel's Castle", "It is too dark to see much of anything!",
                     "Obvious exits: < /west/ >", "gold.", "beaker.", "gargamel.", "azrael."}));
    h.state.currentRoom = 18;
    EXPECT_EQ(h.enter("look")[1], description(18)[0]) << "rooms up to 18 need no light";
}

TEST(RoomPresentationTest, OnceLitTheLanternLightsEveryRoomWhereverItIs)
{
    GameHarness h;
    h.state.lanternLit = 1;
    h.state.setLocation(LANTERN, LOC_SHOP);
    h.state.currentRoom = 19;
    EXPECT_EQ(h.enter("look")[1], description(19)[0]);
}

TEST(RoomPresentationTest, OnlyNounsLyingInTheRoomAreListedInNounOrder)
{
    GameHarness h;
    h.state.currentRoom = 3;
    h.state.setLocation(KNAPSACK, 3);
    h.state.setLocation(FOOD, LOC_IN_KNAPSACK);
    h.state.setLocation(AXE, 3);
    h.state.setLocation(GOBLIN, LOC_SLAIN);
    const Lines lines = h.enter("look");
    EXPECT_EQ(Lines(lines.end() - 3, lines.end()), (Lines{"knapsack.", "axe.", "clerk."}));
}

TEST(RoomPresentationTest, HandysHouseChangesOnceAzraelIsDelivered)
{
    GameHarness h;
    h.state.currentRoom = 80;
    h.state.lanternLit = 1;
    EXPECT_EQ(h.enter("look").size(), 1 + 9 + 1 + 1u);  // name, 9 lines, exits, handy
    h.state.setLocation(AZRAEL, LOC_DELIVERED);
    EXPECT_EQ(
        h.enter("look"),
        concat({{"Handy Smurf"}, description(80, true), {"Obvious exits: < /west/ >", "handy."}}));
}

}  // namespace
}  // namespace vellumore
