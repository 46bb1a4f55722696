// Wielding, wearing and the armour arithmetic, played through whole turns.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "actions/equipment.hpp"
#include "support/game_harness.hpp"
#include "support/placement.hpp"
#include "support/unchanged.hpp"
#include "world/room_ids.hpp"
#include "world/world.hpp"

namespace vellumore {
namespace {

using testing::GameHarness;
using testing::Lines;
using testing::Placements;

// Plays typed lines through a game harness to check what wielding, wearing and taking off do to
// item locations, the wielded record and the armour value. The refused lines must give one answer
// and leave the game as it was. Other tests play lines in sequence, because wieldedNoun and
// armourValue are stored apart from the locations: dropping an item leaves both alone, and an
// inventory turn brings them back in line. The last group checks the arithmetic, where each change
// is rounded to a whole number, halves going to even, within sixteen-bit bounds.
struct RefusalCase {
    const char* name;
    Placements setup;
    // Given apart from setup because the record and the location may disagree:
    // WieldAfterDroppingTheWielded has the dagger on the floor while the record still names it.
    NounId recordedWeapon;  // wieldedNoun before the line
    const char* line;
    const char* answer;
};

class EquipmentRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(EquipmentRefusalTest, AnswersItsLineAndChangesNothing)
{
    GameHarness h;
    testing::place(h.state, GetParam().setup);
    h.state.wieldedNoun = GetParam().recordedWeapon;
    // No row's worn items add up to this (a helmet alone gives 5), so a refusal that cleared or
    // recounted the armour would leave something other than 3.
    h.state.armourValue = 3;
    const GameState before = h.state;
    EXPECT_EQ(h.enter(GetParam().line), Lines{GetParam().answer});
    EXPECT_TRUE(testing::sameGame(before, h.state));
    EXPECT_EQ(h.outcome, TurnOutcome::END_TURN);
}

// The answer when the noun is a weapon in the wrong place: wield needs it at LOC_CARRIED, unwield
// at LOC_WIELDED. The location is checked before the record, so WieldTwice gets this answer and
// not the one about already wielding something, and unwield refuses a dropped dagger that the
// record still names.
constexpr const char* BEYOND = "It's beyond your power to do that!";

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Table, EquipmentRefusalTest,
    ::testing::Values(
        RefusalCase{"WieldArmour", {{HELMET, LOC_CARRIED}}, 0, "wield helmet",
                    "You can't wield that."},
        RefusalCase{"WieldCreature", {}, 0, "wield goblin", "You can't wield that."},
        RefusalCase{"WieldFromTheFloor", {{DAGGER, START_ROOM}}, 0, "wield dagger", BEYOND},
        RefusalCase{"WieldFromTheKnapsack", {{DAGGER, LOC_IN_KNAPSACK}}, 0, "wield dagger", BEYOND},
        RefusalCase{"WieldFromTheShop", {{SWORD, LOC_SHOP}}, 0, "wield sword", BEYOND},
        RefusalCase{"WieldHeldByACreature", {}, 0, "wield axe", BEYOND},
        RefusalCase{"WieldTwice", {{DAGGER, LOC_WIELDED}}, DAGGER, "wield dagger", BEYOND},
        RefusalCase{"WieldASecondWeapon", {{DAGGER, LOC_WIELDED}, {SWORD, LOC_CARRIED}}, DAGGER,
                    "wield sword", "You are already wielding something (dagger)."},
        RefusalCase{"WieldAfterDroppingTheWielded", {{DAGGER, START_ROOM}, {SWORD, LOC_CARRIED}},
                    DAGGER, "wield sword", "You are already wielding something (dagger)."},
        RefusalCase{"UnwieldArmour", {{HELMET, LOC_WORN}}, 0, "unwield helmet",
                    "You can't unwield that."},
        RefusalCase{"UnwieldCarried", {{DAGGER, LOC_CARRIED}}, 0, "unwield dagger", BEYOND},
        RefusalCase{"UnwieldDroppedWhileWielded", {{DAGGER, START_ROOM}}, DAGGER, "unwield dagger",
                    BEYOND},
        RefusalCase{"WearWeapon", {{DAGGER, LOC_CARRIED}}, 0, "wear dagger",
                    "You can't wear that."},
        RefusalCase{"WearFood", {{FOOD, LOC_CARRIED}}, 0, "wear food", "You can't wear that."},
        RefusalCase{"WearFromTheFloor", {{HELMET, START_ROOM}}, 0, "wear helmet",
                    "You can't wear that."},
        RefusalCase{"WearFromTheKnapsack", {{HELMET, LOC_IN_KNAPSACK}}, 0, "wear helmet",
                    "You can't wear that."},
        RefusalCase{"WearTwice", {{HELMET, LOC_WORN}}, 0, "wear helmet", "You can't wear that."},
        RefusalCase{"RemoveWeapon", {{SWORD, LOC_WIELDED}}, SWORD, "remove sword",
                    "You can't remove that."},
        RefusalCase{"RemoveCarriedNotWorn", {{HELMET, LOC_CARRIED}}, 0, "remove helmet",
                    "You can't remove that."}),
    [](const auto& test) { return std::string(test.param.name); });
// clang-format on

TEST(EquipmentTest, WieldAndUnwieldMoveTheWeaponAndItsRecord)
{
    GameHarness h;
    h.state.setLocation(DAGGER, LOC_CARRIED);
    h.state.carriedCount = 1;
    EXPECT_EQ(h.enter("wield dagger"), Lines{"Ok."});
    EXPECT_EQ(h.state.locationOf(DAGGER), LOC_WIELDED);
    EXPECT_EQ(h.state.wieldedNoun, DAGGER);
    EXPECT_EQ(h.enter("unwield dagger"), Lines{"Ok."});
    EXPECT_EQ(h.state.locationOf(DAGGER), LOC_CARRIED);
    EXPECT_EQ(h.state.wieldedNoun, 0);
    EXPECT_EQ(h.state.carriedCount, 1) << "wielded things stay counted as carried";
}

TEST(EquipmentTest, AStaleRecordBlocksWieldingUntilAnInventoryClearsIt)
{
    GameHarness h;
    h.state.setLocation(DAGGER, LOC_CARRIED);
    h.state.setLocation(SWORD, LOC_CARRIED);
    h.enter("wield dagger");
    // Dropping moves the dagger but leaves wieldedNoun naming it, so the sword is refused on the
    // next line although it is in hand.
    h.enter("drop dagger");
    EXPECT_EQ(h.enter("wield sword"), Lines{"You are already wielding something (dagger)."});
    // With nothing at LOC_WIELDED any more, the inventory turn resets the record to 0, and the
    // same sword line then succeeds.
    h.enter("inventory");
    EXPECT_EQ(h.state.wieldedNoun, 0);
    EXPECT_EQ(h.enter("wield sword"), Lines{"Ok."});
    EXPECT_EQ(h.state.wieldedNoun, SWORD);
}

// The armour value after each line, from 0, as the rounding leaves it step by step.
struct ArmourWalk {
    const char* name;
    std::vector<std::pair<const char*, float>> steps;
};

class ArmourWalkTest : public ::testing::TestWithParam<ArmourWalk> {};

// Chainmail protects 5.5 and the helmet 5. Chainmail first gives 5.5, rounded to 6, and the helmet
// makes 11; an inventory recounts with the helmet first: 5, then 10.5, rounded to 10. Taking off
// rounds too: 10 less 5.5 is 4.5, rounded to 4, and 4 less 5 ends at -1.
TEST_P(ArmourWalkTest, EachStepRoundsAfterItself)
{
    GameHarness h;
    for (NounId item = 1; item <= NOUN_COUNT; ++item)
        if (isWearable(item)) h.state.setLocation(item, LOC_CARRIED);
    for (const auto& [line, armour] : GetParam().steps) {
        h.enter(line);
        EXPECT_EQ(h.state.armourValue, armour) << "after " << line;
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Examples, ArmourWalkTest,
    ::testing::Values(
        ArmourWalk{"HelmetThenBoots", {{"wear helmet", 5}, {"wear boots", 11}}},
        ArmourWalk{"ChainmailThenHelmetRecountedInNounOrder",
                   {{"wear chainmail", 6}, {"wear helmet", 11}, {"inventory", 10}}},
        ArmourWalk{"TakingOffInAnotherOrderEndsBelowZero",
                   {{"wear helmet", 5}, {"wear chainmail", 10}, {"remove chainmail", 4},
                    {"remove helmet", -1}, {"inventory", 0}}},
        ArmourWalk{"HelmetOnAndOff", {{"wear helmet", 5}, {"remove helmet", 0}}},
        ArmourWalk{"ChainmailOnAndOff", {{"wear chainmail", 6}, {"remove chainmail", 0}}},
        ArmourWalk{"AllEightBackwardsRecountedInNounOrder",
                   {{"wear gauntlets", 7}, {"wear amulet", 14}, {"wear shield", 20},
                    {"wear ring", 26}, {"wear cloak", 32}, {"wear boots", 38},
                    {"wear chainmail", 44}, {"wear helmet", 49}, {"inventory", 48}}}),
    [](const auto& test) { return std::string(test.param.name); });
// clang-format on

// The change of one step depends on the item and, for protections ending in a half, on
// whether the value before is even or odd.
struct ArmourStep {
    NounId item;
    float wearFromEven, wearFromOdd, removeFromEven, removeFromOdd;
};

TEST(ArmourArithmeticTest, EveryItemWornOrTakenOffFromAnEvenAndAnOddValue)
{
    // Where the even and odd columns differ, the protection ends in a half. Chainmail at 5.5 takes
    // 10 to 15.5, rounded to 16, a change of 6, but 11 to 16.5, also 16, a change of 5. The shield
    // at 6.5 goes the other way: 16 from 10, and 18 from 11.
    const ArmourStep table[] = {
        {HELMET, 5, 5, -5, -5}, {CHAINMAIL, 6, 5, -6, -5}, {BOOTS, 6, 6, -6, -6},
        {CLOAK, 6, 6, -6, -6},  {RING, 6, 6, -6, -6},      {SHIELD, 6, 7, -6, -7},
        {AMULET, 7, 7, -7, -7}, {GAUNTLETS, 7, 7, -7, -7},
    };
    for (const ArmourStep& row : table) {
        for (const float before : {10.0f, 11.0f}) {
            const bool even = before == 10.0f;
            GameHarness h;
            h.state.setLocation(row.item, LOC_CARRIED);
            // Set with nothing worn: wearing must add to the stored value, since a recount of the
            // worn items would lose the 10.
            h.state.armourValue = before;
            h.enter("wear " + std::string(nounWord(row.item)));
            EXPECT_EQ(h.state.armourValue - before, even ? row.wearFromEven : row.wearFromOdd)
                << "wearing " << nounWord(row.item) << " from " << before;
            // The item is now worn, as remove requires, but the value has moved; putting it back
            // starts the removal from the same even or odd number.
            h.state.armourValue = before;
            h.enter("remove " + std::string(nounWord(row.item)));
            EXPECT_EQ(h.state.armourValue - before, even ? row.removeFromEven : row.removeFromOdd)
                << "taking off " << nounWord(row.item) << " from " << before;
        }
    }
}

// A tie goes to the even neighbour on both sides of zero: 10.5 to 10, 11.5 to 12, -1.5 to -2. The
// last two rows are ties whose even neighbour still lies within the sixteen-bit range.
TEST(ArmourArithmeticTest, RoundsToNearestWithHalvesToEven)
{
    // clang-format off
    const std::pair<float, float> table[] = {
        {10.5f, 10}, {11.5f, 12}, {-0.5f, 0}, {-1.5f, -2}, {2.25f, 2}, {2.75f, 3},
        {-2.25f, -2}, {-2.75f, -3}, {7.0f, 7}, {0.0f, 0}, {32766.5f, 32766}, {-32767.5f, -32768},
    };
    // clang-format on
    for (const auto& [value, whole] : table) EXPECT_EQ(roundHalfEven(value), whole) << value;
}

// 32767.5 would round to 32768, one past the top, so it is held at 32767. NaN is neither above nor
// below a bound, so it needs an answer of its own, 0.
TEST(ArmourArithmeticTest, SaturatesAtTheBoundsOfASixteenBitInteger)
{
    const float inf = std::numeric_limits<float>::infinity();
    // clang-format off
    const std::pair<float, float> table[] = {
        {32767.5f, 32767}, {32768.0f, 32767}, {1e9f, 32767}, {inf, 32767},
        {-32768.5f, -32768}, {-32769.0f, -32768}, {-1e9f, -32768}, {-inf, -32768},
        {std::numeric_limits<float>::quiet_NaN(), 0},
    };
    // clang-format on
    for (const auto& [value, whole] : table) EXPECT_EQ(roundHalfEven(value), whole) << value;
}

TEST(ArmourArithmeticTest, WearingAtTheTopKeepsTheTopAndRemovingAtTheBottomKeepsTheBottom)
{
    GameHarness h;
    h.state.setLocation(SHIELD, LOC_CARRIED);
    h.state.armourValue = 32767;
    h.enter("wear shield");
    EXPECT_EQ(h.state.armourValue, 32767);
    // The shield went on although the value could not rise, so remove accepts it here. Without the
    // bound, its 6.5 would take the value to -32774.5 before rounding.
    h.state.armourValue = -32768;
    h.enter("remove shield");
    EXPECT_EQ(h.state.armourValue, -32768);
}

TEST(ArmourArithmeticTest, WearingTheSameHelmetAgainAfterDroppingItAddsAgain)
{
    GameHarness h;
    h.state.setLocation(HELMET, LOC_CARRIED);
    for (const float armour : {5.0f, 10.0f, 15.0f}) {
        h.enter("wear helmet");
        EXPECT_EQ(h.state.armourValue, armour);
        // Dropping a worn helmet does not take its 5 off the value, and getting it makes it
        // wearable again, so each round adds another 5 until the inventory recounts.
        h.enter("drop helmet");
        h.enter("get helmet");
    }
    h.enter("inventory");
    EXPECT_EQ(h.state.armourValue, 0);
}

}  // namespace
}  // namespace vellumore
