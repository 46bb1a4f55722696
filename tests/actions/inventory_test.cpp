// The inventory's lines, its container listings and its recount of the weapon and the armour.
#include <gtest/gtest.h>

#include <string>

#include "support/game_harness.hpp"
#include "support/placement.hpp"
#include "world/room_ids.hpp"

namespace vellumore {
namespace {

using testing::ELSEWHERE;
using testing::GameHarness;
using testing::Lines;
using testing::Placements;

// Checks the inventory command by typing it into a GameHarness and comparing the printed lines.
// Each row of the table lists placements of nouns that are laid over a new game, and the answer
// must match from the heading to the status line that closes it. The listing goes by noun, with a
// carried container's contents indented right below its own line. Two further tests look at the
// status line alone, and at the wielded noun and the armour value, which the same command works
// out again from the locations.
constexpr const char* HEADING = "You are carrying:";
constexpr const char* STATUS = "(You have 192 hit points and 1000 gold coins).";

// One row of the table. The name becomes part of the test's name, so it must be unique in the
// table and hold only letters, digits and underscores. The placements list only what differs from
// a new game, in which nothing is held: the EmptyHanded row places nothing and expects the
// empty-handed line.
struct InventoryCase {
    const char* name;
    Placements placements;
    Lines expected;
    // Rows that leave this out get 0, which is why the LanternOff row expects the lantern to be
    // off without setting it.
    int lanternLit = 0;
};

class InventoryLinesTest : public ::testing::TestWithParam<InventoryCase> {};

TEST_P(InventoryLinesTest, PrintsEveryLineInItsFormat)
{
    GameHarness h;
    h.state.lanternLit = GetParam().lanternLit;
    testing::place(h.state, GetParam().placements);
    EXPECT_EQ(h.enter("inventory"), GetParam().expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Formats, InventoryLinesTest,
    ::testing::Values(
        InventoryCase{"EmptyHanded", {}, {HEADING, "Alas, you are empty-handed.", STATUS}},
        InventoryCase{"ThingsInTheRoomAreNotHeld",
                      {{FOOD, START_ROOM}},
                      {HEADING, "Alas, you are empty-handed.", STATUS}},
        InventoryCase{"ContentsOfAContainerElsewhereAreNotListed",
                      {{KNAPSACK, ELSEWHERE}, {FOOD, LOC_IN_KNAPSACK}},
                      {HEADING, "Alas, you are empty-handed.", STATUS}},
        InventoryCase{"CarriedWieldedWornInNounOrder",
                      {{SWORD, LOC_WIELDED}, {HELMET, LOC_WORN}, {FOOD, LOC_CARRIED}},
                      {HEADING, "   food.", "   helmet (worn).", "   sword (wielded).", STATUS}},
        InventoryCase{"LanternOff",
                      {{LANTERN, LOC_CARRIED}},
                      {HEADING, "   lantern.", "(the lantern is off)", STATUS}},
        InventoryCase{.name = "LanternAflame",
                      .placements = {{LANTERN, LOC_CARRIED}},
                      .expected = {HEADING, "   lantern.", "(the lantern is aflame)", STATUS},
                      .lanternLit = 1},
        InventoryCase{"EmptyKnapsack",
                      {{KNAPSACK, LOC_CARRIED}},
                      {HEADING, "   knapsack.", "      The knapsack holds:", "        (Nothing)",
                       STATUS}},
        InventoryCase{"LanternInTheKnapsackHasNoStateLine",
                      {{KNAPSACK, LOC_CARRIED}, {LANTERN, LOC_IN_KNAPSACK}, {OIL, LOC_IN_KNAPSACK}},
                      {HEADING, "   knapsack.", "      The knapsack holds:", "        (oil).",
                       "        (lantern).", STATUS}},
        InventoryCase{"EachListingRightUnderItsContainer",
                      {{KNAPSACK, LOC_CARRIED}, {BACKPACK, LOC_CARRIED}, {FOOD, LOC_IN_BACKPACK},
                       {BOOTS, LOC_CARRIED}},
                      {HEADING, "   knapsack.", "      The knapsack holds:", "        (Nothing)",
                       "   backpack.", "      The backpack holds:", "        (food).",
                       "   boots.", STATUS}},
        InventoryCase{"AContainerInsideTheOtherShowsByItsWordOnly",
                      {{KNAPSACK, LOC_CARRIED}, {BACKPACK, LOC_IN_KNAPSACK},
                       {FOOD, LOC_IN_BACKPACK}},
                      {HEADING, "   knapsack.", "      The knapsack holds:", "        (backpack).",
                       STATUS}},
        InventoryCase{"TheCatIsListedLikeAnItem",
                      {{AZRAEL, LOC_CARRIED}},
                      {HEADING, "   azrael.", STATUS}},
        InventoryCase{"TheCatInAContainerIsNotListed",
                      {{KNAPSACK, LOC_CARRIED}, {AZRAEL, LOC_IN_KNAPSACK}},
                      {HEADING, "   knapsack.", "      The knapsack holds:", "        (Nothing)",
                       STATUS}}),
    [](const auto& test) { return std::string(test.param.name); });
// clang-format on

TEST(InventoryTest, TheStatusLineSetsEachNumberBetweenSingleBlanks)
{
    // A number that is not negative has a blank before it, while -3 has its minus sign in that
    // place, so the expected text reads have-3. A float holds 49.5 exactly, so it prints without
    // stray digits.
    const struct {
        float hitPoints, gold;
        const char* line;
    } table[] = {
        {192, 1000, STATUS},
        {236, 49.5f, "(You have 236 hit points and 49.5 gold coins)."},
        {-3, 0, "(You have-3 hit points and 0 gold coins)."},
    };
    for (const auto& row : table) {
        GameHarness h;
        h.state.hitPoints = row.hitPoints;
        h.state.gold = row.gold;
        // The status line is printed after the listing, so back() finds it however many things are
        // held.
        EXPECT_EQ(h.enter("i").back(), row.line);
    }
}

// Both values start out stale, so the test passes only if the command replaces them. If the
// recount began at the old 40 instead of 0, the two pieces of armour would give 50: 45.25 is cut
// to 45, then 50.5 to 50.
TEST(InventoryTest, RebuildsTheWieldedRecordAndTheArmourFromTheLocations)
{
    GameHarness h;
    h.state.wieldedNoun = DAGGER;  // dropped while wielded
    h.state.setLocation(SWORD, LOC_WIELDED);
    h.state.armourValue = 40;
    h.state.setLocation(HELMET, LOC_WORN);
    h.state.setLocation(CHAINMAIL, LOC_WORN);
    h.enter("inventory");
    EXPECT_EQ(h.state.wieldedNoun, SWORD);
    EXPECT_EQ(h.state.armourValue, 10) << "5.25 gives 5, then 5 + 5.5 gives 10";
}

}  // namespace
}  // namespace vellumore
