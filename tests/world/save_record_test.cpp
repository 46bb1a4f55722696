// The saved game's record: the text of a new game byte for byte, and which records are refused.
#include "world/save_record.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "support/game_harness.hpp"

namespace vellumore {
namespace {

// Lines of the file, counted from 0.
constexpr std::size_t GOLD = 0, CARRIED_COUNT = 1, HIT_POINTS = 2, CURRENT_ROOM = 3, ARMOUR = 4,
                      LANTERN_LIT = 5, WIELDED = 6, COMBAT_WEAPON = 7;
constexpr std::size_t locationLine(NounId noun) { return static_cast<std::size_t>(noun) + 1; }

// A record the game accepts, built afresh for each case, so that a case can spoil one line without
// touching another.
SaveRecord newGameRecord()
{
    testing::GameHarness h;
    return recordOf(h.state);
}

TEST(SaveRecordTest, ANewGameIsWrittenByteForByte)
{
    // The start locations of nouns 7..56, as the world begins.
    const int starts[] = {98, 4,    8,    4,    63,   63, 1,    5,    1,    53, 82, 84,   24,
                          84, 1038, 1038, 1038, 1038, 24, 1041, 1042, 1045, 4,  98, 1045, 1038,
                          24, 1043, 1042, 5,    3,    65, 12,   41,   45,   38, 35, 10,   20,
                          72, 24,   47,   68,   64,   78, 80,   79,   82,   84, 84};
    // Nouns 7 to 56 are 50 entries; a number left out of the list or added to it stops the build
    // instead of shifting every later line.
    static_assert(std::size(starts) == 50);
    std::string expected = " 1000 \r\n 0 \r\n 192 \r\n 1 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n";
    // The blank in front stands where a minus sign would, which fits here because no start
    // location is negative.
    for (int start : starts) expected += " " + std::to_string(start) + " \r\n";
    testing::GameHarness h;
    EXPECT_EQ(saveRecordText(h.state), expected);
}

// Sets values whose text is not plain digits: a fraction, a negative and a number too long to
// write out. 12345678 is cut to seven significant digits and becomes 1.234568E+7, while -1 has its
// sign in place of the leading blank.
TEST(SaveRecordTest, NumbersTakeTheScreensTextForm)
{
    testing::GameHarness h;
    h.state.gold = 1049.5f;
    h.state.armourValue = -1;
    h.state.hitPoints = 12345678;
    // AZRAEL is the last noun written, so the code for delivered, -5, must be the final line of
    // the text.
    h.state.setLocation(AZRAEL, LOC_DELIVERED);
    const std::string text = saveRecordText(h.state);
    EXPECT_TRUE(text.starts_with(" 1049.5 \r\n 0 \r\n 1.234568E+7 \r\n 1 \r\n-1 \r\n"));
    EXPECT_TRUE(text.ends_with(" 84 \r\n-5 \r\n")) << "nothing follows the last line end";
}

// One change to a new game's record: the line to overwrite and the value to put there. The label
// serves only the failure message and may repeat between rows.
struct FieldCase {
    const char* what;
    std::size_t line;
    float value;
};

void PrintTo(const FieldCase& row, std::ostream* out) { *out << row.what << " = " << row.value; }

class RefusedRecordTest : public ::testing::TestWithParam<FieldCase> {};
class AcceptedRecordTest : public ::testing::TestWithParam<FieldCase> {};

TEST_P(RefusedRecordTest, IsNoRecordTheGameCouldWrite)
{
    SaveRecord record = newGameRecord();
    // The other 57 lines stay as a new game has them, so a refusal can only come from this value.
    record[GetParam().line] = GetParam().value;
    EXPECT_FALSE(isRecordTheGameCouldWrite(record));
}

TEST_P(AcceptedRecordTest, IsARecordTheGameCouldWrite)
{
    SaveRecord record = newGameRecord();
    record[GetParam().line] = GetParam().value;
    EXPECT_TRUE(isRecordTheGameCouldWrite(record));
}

constexpr float INF = std::numeric_limits<float>::infinity();
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

// Most rows sit just outside a limit: room 85, armour 32768 and -32769, wielded 28 and 36,
// location 1035 and 1057. Fractions and values that are not finite are refused too, and 4e9 and
// 1e30 are too large for a 32-bit int. Location 105 is refused for OIL, GAUNTLETS and JOKEY but
// accepted for DAGGER and SLAYER, so the valid codes depend on the noun.
INSTANTIATE_TEST_SUITE_P(
    Table, RefusedRecordTest,
    ::testing::Values(
        FieldCase{"gold", GOLD, NaN}, FieldCase{"hit points", HIT_POINTS, INF},
        FieldCase{"carried count", CARRIED_COUNT, -INF}, FieldCase{"room", CURRENT_ROOM, 0},
        FieldCase{"room", CURRENT_ROOM, 85}, FieldCase{"room", CURRENT_ROOM, 1.5f},
        FieldCase{"room", CURRENT_ROOM, 4e9f}, FieldCase{"armour", ARMOUR, 0.5f},
        FieldCase{"armour", ARMOUR, 32768}, FieldCase{"armour", ARMOUR, -32769},
        FieldCase{"armour", ARMOUR, NaN}, FieldCase{"lantern", LANTERN_LIT, 2},
        FieldCase{"lantern", LANTERN_LIT, 0.5f}, FieldCase{"lantern", LANTERN_LIT, -1},
        FieldCase{"wielded", WIELDED, 1}, FieldCase{"wielded", WIELDED, 28},
        FieldCase{"wielded", WIELDED, 36}, FieldCase{"wielded", WIELDED, 29.5f},
        FieldCase{"combat weapon", COMBAT_WEAPON, 2}, FieldCase{"combat weapon", COMBAT_WEAPON, 28},
        FieldCase{"combat weapon", COMBAT_WEAPON, 36}, FieldCase{"oil at", locationLine(OIL), 85},
        FieldCase{"oil at", locationLine(OIL), 97}, FieldCase{"oil at", locationLine(OIL), -1},
        FieldCase{"oil at", locationLine(OIL), 1000}, FieldCase{"oil at", locationLine(OIL), 1035},
        FieldCase{"oil at", locationLine(OIL), 1057}, FieldCase{"oil at", locationLine(OIL), 98.5f},
        FieldCase{"oil at", locationLine(OIL), -INF},
        FieldCase{"wielded oil", locationLine(OIL), 105},
        FieldCase{"wielded gauntlets", locationLine(GAUNTLETS), 105},
        FieldCase{"wielded jokey", locationLine(JOKEY), 105},
        FieldCase{"azrael at", locationLine(AZRAEL), 1e30f},
        FieldCase{"azrael at", locationLine(AZRAEL), NaN}));

// The inner side of the same limits, along with fields that need only be finite, such as gold at
// 1e30. Lines are not checked against each other here: wielded 29 passes although no location line
// holds 105, and a carried count of 14 passes in a record where nothing else has changed. Negative
// zero passes as a location because it compares equal to 0.
INSTANTIATE_TEST_SUITE_P(
    Table, AcceptedRecordTest,
    ::testing::Values(
        FieldCase{"gold", GOLD, 1049.5f}, FieldCase{"gold", GOLD, 1e30f},
        FieldCase{"gold", GOLD, -12}, FieldCase{"hit points", HIT_POINTS, 0},
        FieldCase{"hit points", HIT_POINTS, -40}, FieldCase{"hit points", HIT_POINTS, 600},
        FieldCase{"carried count", CARRIED_COUNT, -3},
        FieldCase{"carried count", CARRIED_COUNT, 14}, FieldCase{"room", CURRENT_ROOM, 84},
        FieldCase{"armour", ARMOUR, -1}, FieldCase{"armour", ARMOUR, -32768},
        FieldCase{"armour", ARMOUR, 32767}, FieldCase{"lantern", LANTERN_LIT, 1},
        FieldCase{"wielded", WIELDED, 29}, FieldCase{"wielded", WIELDED, 35},
        FieldCase{"combat weapon", COMBAT_WEAPON, 1}, FieldCase{"combat weapon", COMBAT_WEAPON, 33},
        FieldCase{"oil at", locationLine(OIL), -0.0f}, FieldCase{"oil at", locationLine(OIL), 305},
        FieldCase{"oil at", locationLine(OIL), 405},
        FieldCase{"wielded dagger", locationLine(DAGGER), 105},
        FieldCase{"wielded slayer", locationLine(SLAYER), 105},
        FieldCase{"oil at", locationLine(OIL), 205}, FieldCase{"oil at", locationLine(OIL), 998},
        FieldCase{"oil at", locationLine(OIL), 99}, FieldCase{"oil at", locationLine(OIL), 1036},
        FieldCase{"oil at", locationLine(OIL), 1056},
        FieldCase{"azrael at", locationLine(AZRAEL), -5},
        FieldCase{"azrael at", locationLine(AZRAEL), 0}));

}  // namespace
}  // namespace vellumore
