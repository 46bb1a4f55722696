// Taking, dropping, stowing, the carried count and the refusals, played through whole turns.
#include <gtest/gtest.h>

#include <string>

#include "support/game_harness.hpp"
#include "support/placement.hpp"
#include "support/unchanged.hpp"
#include "world/room_ids.hpp"
#include "world/world.hpp"

namespace vellumore {
namespace {

using testing::ELSEWHERE;
using testing::GameHarness;
using testing::Lines;
using testing::Placements;

// Plays lines that take, drop and stow things, and compares the answer, the noun's location and
// the carried count. The table cases set up a fresh game, enter one line and check one result; the
// longer tests enter several lines in a row, where each depends on what the last one left.
// Location and count are separate records in the state: setting one does not adjust the other, so
// a test that cares about both sets both.
struct Setup {
    Placements placements{};
    // Not worked out from the placements. The default 3 leaves room for one more below the limit
    // of 9.
    float carriedCount = 3;
};

// Writes the count after the placements, so the number given in the case is the one that stands
// when the line is entered.
GameHarness& prepare(GameHarness& h, const Setup& setup)
{
    testing::place(h.state, setup.placements);
    h.state.carriedCount = setup.carriedCount;
    return h;
}

struct RefusalCase {
    // Becomes the last part of the test's name, so it must be unique within its group and hold
    // only letters, digits or underscores. "Direction" can occur under both Get and Drop because
    // the group name differs.
    const char* name;
    // Written as {} in a case, it means no placements and a count of 3: the nouns lie where a new
    // game puts them.
    Setup setup;
    const char* line;
    const char* answer;
};

class CarryingRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

// A refusal must give exactly one line, so an extra message fails the case as surely as a wrong
// one.
TEST_P(CarryingRefusalTest, AnswersItsLineAndChangesNothing)
{
    GameHarness h;
    prepare(h, GetParam().setup);
    // A copy taken after the setup and before the line, so only what the line itself changes can
    // make the two differ.
    const GameState before = h.state;
    EXPECT_EQ(h.enter(GetParam().line), Lines{GetParam().answer});
    EXPECT_TRUE(testing::sameGame(before, h.state));
}

// For nouns that can't be taken wherever they are: directions and creatures, even a cat who is
// already carried.
constexpr const char* CANT_PICK = "You can't pick that up.";
// For things that could be taken, but not from where they are now: another room, the shop, a
// creature, nowhere, or already wielded or worn.
constexpr const char* BEYOND = "It's beyond your power to do that!";
// Dropping needs the thing itself in hand, wielded or worn; food inside a carried knapsack gets
// this answer.
constexpr const char* DONT_HAVE = "You don't have it.";
// Putting is stricter than dropping: a wielded dagger can be dropped, but must be unwielded before
// it can be stowed.
constexpr const char* MUST_CARRY = "You must be carrying that first!";
// Given when neither container is carried or lying in the room. A knapsack inside a backpack that
// is elsewhere does not count as at hand.
constexpr const char* NO_CONTAINER = "You aren't carrying the knapsack or backpack!";
// Given when the line names no container the game knows. The match is exact: "Knapsack" with a
// capital fails, and so does "into", while "in", "to" and "from" work.
constexpr const char* CANT_PLACE = "You can't place it there.";

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Get, CarryingRefusalTest,
    ::testing::Values(
        RefusalCase{"Direction", {}, "get north", CANT_PICK},
        RefusalCase{"CreatureInTheRoom", {{{GOBLIN, START_ROOM}}}, "get goblin", CANT_PICK},
        RefusalCase{"CapturedCat", {{{AZRAEL, LOC_CARRIED}}}, "get azrael", CANT_PICK},
        RefusalCase{"ItemInAnotherRoom", {}, "get lantern", BEYOND},
        RefusalCase{"ShopStock", {}, "get sword", BEYOND},
        RefusalCase{"HeldByACreature", {}, "get helmet", BEYOND},
        RefusalCase{"NotInTheWorld", {{{BEAKER, LOC_NOWHERE}}}, "get beaker", BEYOND},
        RefusalCase{"Wielded", {{{DAGGER, LOC_WIELDED}}}, "get dagger", BEYOND},
        RefusalCase{"Worn", {{{HELMET, LOC_WORN}}}, "get helmet", BEYOND},
        RefusalCase{"TooMuchAlready", {.carriedCount = 9}, "get food",
                    "You are carrying too much already!"},
        RefusalCase{"TooMuchComesBeforeTheCat",
                    {.placements = {{BEAKER, LOC_CARRIED}, {AZRAEL, START_ROOM}},
                     .carriedCount = 9},
                    "get beaker", "You are carrying too much already!"}),
    [](const auto& test) { return std::string(test.param.name); });
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Drop, CarryingRefusalTest,
    ::testing::Values(
        RefusalCase{"Direction", {}, "drop north", "You can't drop that."},
        RefusalCase{"LyingHere", {}, "drop food", DONT_HAVE},
        RefusalCase{"InTheKnapsack", {{{FOOD, LOC_IN_KNAPSACK}, {KNAPSACK, LOC_CARRIED}}},
                    "drop food", DONT_HAVE},
        RefusalCase{"ACreatureStandingHere", {{{CLERK, START_ROOM}}}, "drop clerk", DONT_HAVE}),
    [](const auto& test) { return std::string(test.param.name); });
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Put, CarryingRefusalTest,
    ::testing::Values(
        RefusalCase{"LyingHere", {{{KNAPSACK, LOC_CARRIED}}}, "put food in knapsack", MUST_CARRY},
        RefusalCase{"Wielded", {{{DAGGER, LOC_WIELDED}, {KNAPSACK, LOC_CARRIED}}},
                    "put dagger in knapsack", MUST_CARRY},
        RefusalCase{"NoContainerAtHand", {{{FOOD, LOC_CARRIED}, {BACKPACK, ELSEWHERE}}},
                    "put food in knapsack", NO_CONTAINER},
        RefusalCase{"ContainerCarriedInsideTheOther",
                    {{{FOOD, LOC_CARRIED}, {KNAPSACK, LOC_IN_BACKPACK}, {BACKPACK, ELSEWHERE}}},
                    "put food in knapsack", NO_CONTAINER},
        RefusalCase{"NoContainerWord", {{{FOOD, LOC_CARRIED}, {KNAPSACK, LOC_CARRIED}}},
                    "put food", CANT_PLACE},
        RefusalCase{"UnknownContainer", {{{FOOD, LOC_CARRIED}, {KNAPSACK, LOC_CARRIED}}},
                    "put food in sack", CANT_PLACE},
        RefusalCase{"IntoIsNoContainerWord", {{{FOOD, LOC_CARRIED}, {KNAPSACK, LOC_CARRIED}}},
                    "put food into knapsack", CANT_PLACE},
        RefusalCase{"CapitalisedContainer", {{{FOOD, LOC_CARRIED}, {KNAPSACK, LOC_CARRIED}}},
                    "put food in Knapsack", CANT_PLACE}),
    [](const auto& test) { return std::string(test.param.name); });
// clang-format on

// The carried count moves by its own steps only, whatever really changes hands.
struct CountCase {
    const char* name;
    Setup setup;
    const char* line;
    // The signed difference, not the count afterwards: from 3, a get that leaves 4 is written as
    // 1.
    float change;
};

class CarriedCountTest : public ::testing::TestWithParam<CountCase> {};

// Checks the count alone. Getting food that is already in hand still adds 1, and moving a dagger
// between hand and wield adds 0.
TEST_P(CarriedCountTest, ChangesByItsStepOnly)
{
    GameHarness h;
    prepare(h, GetParam().setup);
    // The cases count on things lying in the start room, such as the food.
    h.state.currentRoom = START_ROOM;
    const float before = h.state.carriedCount;
    h.enter(GetParam().line);
    // Exact comparison is fine for floats here, since small whole numbers have no rounding error.
    EXPECT_EQ(h.state.carriedCount - before, GetParam().change);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Steps, CarriedCountTest,
    ::testing::Values(
        CountCase{"GetFromTheFloor", {}, "get food", 1},
        CountCase{"GetWhatIsInHandAlready", {{{FOOD, LOC_CARRIED}}}, "get food", 1},
        CountCase{"GetFromAKnapsackElsewhere", {{{OIL, LOC_IN_KNAPSACK}, {KNAPSACK, LOC_SHOP}}},
                  "get oil", 1},
        CountCase{"GetFromTheBackpack", {{{OIL, LOC_IN_BACKPACK}}}, "get oil", 1},
        CountCase{"CaptureWithTheBeakerInHand", {{{BEAKER, LOC_CARRIED}, {AZRAEL, START_ROOM}}},
                  "get beaker", 1},
        CountCase{"DropCarried", {{{FOOD, LOC_CARRIED}}}, "drop food", -1},
        CountCase{"DropWielded", {{{DAGGER, LOC_WIELDED}}}, "drop dagger", -1},
        CountCase{"DropWorn", {{{HELMET, LOC_WORN}}}, "drop helmet", -1},
        CountCase{"DropTheCat", {{{AZRAEL, LOC_CARRIED}}}, "drop azrael", -1},
        CountCase{"Put", {{{FOOD, LOC_CARRIED}, {KNAPSACK, LOC_CARRIED}}}, "put food in knapsack",
                  -1},
        CountCase{"Wield", {{{DAGGER, LOC_CARRIED}}}, "wield dagger", 0},
        CountCase{"Unwield", {{{DAGGER, LOC_WIELDED}}}, "unwield dagger", 0},
        CountCase{"Wear", {{{HELMET, LOC_CARRIED}}}, "wear helmet", 0},
        CountCase{"Remove", {{{HELMET, LOC_WORN}}}, "remove helmet", 0},
        CountCase{"Inventory", {{{FOOD, LOC_CARRIED}}}, "inventory", 0},
        CountCase{"ARefusal", {}, "get lantern", 0}),
    [](const auto& test) { return std::string(test.param.name); });
// clang-format on

TEST(GetTest, TheLimitLetsTheCountReachNineAndNoFurther)
{
    GameHarness h;
    // The limit is tested before the step is added: 8 passes and becomes 9, then 9 is refused.
    h.state.carriedCount = 8;
    EXPECT_EQ(h.enter("get food"), Lines{"Ok."});
    EXPECT_EQ(h.state.carriedCount, 9);
    EXPECT_EQ(h.state.locationOf(FOOD), LOC_CARRIED);
    EXPECT_EQ(h.enter("get wine"), Lines{"You are carrying too much already!"});
}

TEST(GetTest, TakingTheSameThingAgainFillsTheCountWithOneThingInHand)
{
    GameHarness h;
    // From a count of 0, each round adds 1 though only the first moves the food, so the tenth try
    // meets the limit at 9.
    for (int i = 0; i < 9; ++i) EXPECT_EQ(h.enter("get food"), Lines{"Ok."});
    EXPECT_EQ(h.enter("get food"), Lines{"You are carrying too much already!"});
}

TEST(DropTest, PutsTheThingIntoTheRoomAndLeavesTheRecordsAlone)
{
    GameHarness h;
    h.state.currentRoom = ELSEWHERE;
    h.state.setLocation(DAGGER, LOC_WIELDED);
    // The record is set beside the location, as wielding would leave both.
    h.state.wieldedNoun = DAGGER;
    h.state.setLocation(HELMET, LOC_WORN);
    h.state.armourValue = 5;
    EXPECT_EQ(h.enter("drop dagger"), Lines{"Ok."});
    EXPECT_EQ(h.enter("drop helmet"), Lines{"Ok."});
    EXPECT_EQ(h.state.locationOf(DAGGER), ELSEWHERE);
    EXPECT_EQ(h.state.locationOf(HELMET), ELSEWHERE);
    // Dropping changes only the location, so the record and the armour value still speak of things
    // now on the floor.
    EXPECT_EQ(h.state.wieldedNoun, DAGGER);
    EXPECT_EQ(h.state.armourValue, 5);
    // The inventory works both out again from the locations; with nothing wielded or worn, they
    // come to 0.
    h.enter("inventory");
    EXPECT_EQ(h.state.wieldedNoun, 0);
    EXPECT_EQ(h.state.armourValue, 0);
}

// Either container at hand lets "put" work; the line alone says which one takes the thing.
struct PutCase {
    const char* name;
    Placements setup;
    const char* line;
    NounId noun;
    // A location code for the inside of a container, which stays the same wherever that container
    // is.
    Location into;
};

class PutTest : public ::testing::TestWithParam<PutCase> {};

// The first case shows the split: the carried knapsack satisfies the check, and the food still
// goes into the backpack in another room.
TEST_P(PutTest, StowsTheThingInTheNamedContainer)
{
    GameHarness h;
    testing::place(h.state, GetParam().setup);
    EXPECT_EQ(h.enter(GetParam().line), Lines{"Ok."});
    EXPECT_EQ(h.state.locationOf(GetParam().noun), GetParam().into);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Table, PutTest,
    ::testing::Values(
        PutCase{"TheBackpackElsewhereWhileTheKnapsackIsCarried",
                {{KNAPSACK, LOC_CARRIED}, {FOOD, LOC_CARRIED}, {BACKPACK, ELSEWHERE}},
                "put food in backpack", FOOD, LOC_IN_BACKPACK},
        PutCase{"AKnapsackLyingInTheRoom", {{KNAPSACK, START_ROOM}, {FOOD, LOC_CARRIED}},
                "put food to knapsack", FOOD, LOC_IN_KNAPSACK},
        PutCase{"FromServesAsWell", {{BACKPACK, LOC_CARRIED}, {FOOD, LOC_CARRIED}},
                "put food from backpack", FOOD, LOC_IN_BACKPACK},
        PutCase{"TheCat", {{KNAPSACK, LOC_CARRIED}, {AZRAEL, LOC_CARRIED}},
                "put azrael in knapsack", AZRAEL, LOC_IN_KNAPSACK}),
    [](const auto& test) { return std::string(test.param.name); });
// clang-format on

TEST(ContainerTest, TheKnapsackInsideItselfVanishesUntilTakenBackFromAnywhere)
{
    GameHarness h;
    h.state.setLocation(KNAPSACK, LOC_CARRIED);
    h.state.setLocation(FOOD, LOC_IN_KNAPSACK);
    // The knapsack's location now says it is inside the knapsack, so it lies in no room and is not
    // in hand.
    EXPECT_EQ(h.enter("put knapsack in knapsack"), Lines{"Ok."});
    EXPECT_EQ(h.state.locationOf(KNAPSACK), LOC_IN_KNAPSACK);
    // A different room, to show that getting something out of the knapsack does not depend on
    // where the player stands.
    h.state.currentRoom = ELSEWHERE;
    EXPECT_EQ(h.enter("get knapsack"), Lines{"Ok."});
    EXPECT_EQ(h.state.locationOf(KNAPSACK), LOC_CARRIED);
    // The food's location was never rewritten. Contents follow their container because they name
    // it, not a room.
    EXPECT_EQ(h.state.locationOf(FOOD), LOC_IN_KNAPSACK) << "the contents came along";
}

TEST(ContainerTest, ADroppedKnapsackKeepsItsContentsOutOfSightAndBringsThemBack)
{
    GameHarness h;
    h.state.currentRoom = ELSEWHERE;
    h.state.lanternLit = 1;
    h.state.setLocation(KNAPSACK, LOC_CARRIED);
    h.state.setLocation(FOOD, LOC_CARRIED);
    // Matches the two things placed in hand. From here it goes 2, 1 after the put, 0 after the
    // drop and 1 after the get, so stowed food is not counted.
    h.state.carriedCount = 2;
    h.enter("put food in knapsack");
    h.enter("drop knapsack");
    EXPECT_EQ(h.enter("look").back(), "knapsack.") << "the food is not shown in the room";
    EXPECT_EQ(h.state.carriedCount, 0);
    h.enter("get knapsack");
    EXPECT_EQ(h.state.carriedCount, 1);
    const Lines inventory = h.enter("inventory");
    // Stops the test here if the list is too short, since the next line reads its fourth entry.
    ASSERT_GE(inventory.size(), 4u);
    EXPECT_EQ(inventory[3], "        (food).");
}

}  // namespace
}  // namespace vellumore
