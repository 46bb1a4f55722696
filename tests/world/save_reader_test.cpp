// The reader of the saved game's numbers: its rules as a table of texts and what they read as.
#include "world/save_reader.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vellumore {
namespace {

// Feeds each row's text through a TextSource and compares what readNumber gives, one call at a
// time, with the numbers expected; one further read must give nothing, so a row fixes the count as
// well as the values. The last two tests hand such a source to readRecord, which takes 58 numbers
// or gives no record. The source keeps its place between calls, so the order of the reads matters.
struct ReaderCase {
    std::string name;
    std::string text;
    std::vector<float> numbers;  // what the reads give, in order; the read after them fails
};

// GoogleTest finds this overload through the namespace of ReaderCase, so the two must stay
// together; a failure then shows the row's name.
void PrintTo(const ReaderCase& row, std::ostream* out) { *out << row.name; }
// GoogleTest builds the test's name from this, so row names must be unique and free of blanks and
// punctuation.
std::string readerCaseName(const ::testing::TestParamInfo<ReaderCase>& row)
{
    return row.param.name;
}

class SaveReaderTest : public ::testing::TestWithParam<ReaderCase> {};

TEST_P(SaveReaderTest, ReadsTheNumbersAndThenFindsNoMore)
{
    TextSource in(GetParam().text);
    for (float expected : GetParam().numbers) {
        const std::optional<float> number = readNumber(in);
        // An assertion, not an expectation: the next line dereferences the optional, which must
        // not be empty.
        ASSERT_TRUE(number.has_value()) << "expected " << expected;
        EXPECT_EQ(*number, expected);
    }
    EXPECT_FALSE(readNumber(in).has_value());
}

// 254 zeros and the 7 make 255 characters. A result of 7 shows that the ten nines are dropped, and
// the 3 that follows shows that they do not turn into a number of their own.
const std::string LONG_TEXT = std::string(254, '0') + "7" + std::string(10, '9');

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Table, SaveReaderTest,
    ::testing::Values(
        ReaderCase{"LinesAsTheGameWritesThem", " 1000 \r\n 0 \r\n-5 \r\n 49.5 \r\n",
                   {1000, 0, -5, 49.5f}},
        ReaderCase{"ExponentAndFractionForms", " 1.234568E+7 \r\n .5 \r\n-.25 \r\n",
                   {12345680, 0.5f, -0.25f}},
        ReaderCase{"BlanksShareALine", "1 2   3\r\n", {1, 2, 3}},
        ReaderCase{"CommasShareALine", "1,2,3", {1, 2, 3}},
        ReaderCase{"ABlankAndACommaPartOnce", "1 , 2 ,3", {1, 2, 3}},
        ReaderCase{"AnEmptyLineIsZero", "1\r\n\r\n2\r\n", {1, 0, 2}},
        ReaderCase{"NothingBetweenCommasIsZero", "1,,2", {1, 0, 2}},
        ReaderCase{"LettersAreZero", "abc\r\n7\r\n", {0, 7}},
        ReaderCase{"ANumberStopsAtTheFirstLetter", "12abc\r\nx12\r\n", {12, 0}},
        ReaderCase{"TabsAndLineFeedsInsideANumberAreDropped", "1\t2\n3\r\n", {123}},
        ReaderCase{"LinesEndedByLineFeedsAloneRunTogether", "12\n34\n", {1234}},
        ReaderCase{"BlankLineFeedsAndTabsAfterANumberGoWithIt", "12 \n\t\n34", {12, 34}},
        ReaderCase{"ACarriageReturnAloneEndsALine", "1\r2\r\r3", {1, 2, 0, 3}},
        ReaderCase{"LeadingBlanksAreSkipped", "    7", {7}},
        ReaderCase{"TheEndOfFileMarkEndsTheData", "1\r\n\x1a" "2\r\n", {1}},
        ReaderCase{"TheMarkRightAfterDigits", "5\x1a" "6", {5}},
        ReaderCase{"OnlyBlanksHoldNoNumber", "     ", {}},
        ReaderCase{"NothingAtAll", "", {}},
        ReaderCase{"OnlyTheFirst255CharactersCount", LONG_TEXT + "\r\n3", {7, 3}},
        ReaderCase{"BasedNumbers", "&H1F,&B101,&17", {31, 5, 15}},
        ReaderCase{"ASignOrAPointAloneIsZero", "-,.,+", {0, 0, 0}}),
    readerCaseName);
// clang-format on

TEST(SaveRecordReaderTest, TakesFiftyEightNumbersAndLeavesTheRest)
{
    std::string text;
    // Each number differs, so the first and last fields tell which numbers were taken.
    for (int i = 1; i <= 59; ++i) text += " " + std::to_string(i) + " \r\n";
    TextSource in(text);
    const std::optional<SaveRecord> record = readRecord(in);
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->front(), 1);
    EXPECT_EQ(record->back(), 58);
    EXPECT_EQ(readNumber(in), 59.0f) << "the 59th number is left unread";
}

TEST(SaveRecordReaderTest, FiftySevenNumbersAreNoRecord)
{
    // One number short of 58 gives no record at all, not a partly filled one.
    std::string text;
    for (int i = 1; i <= 57; ++i) text += " 1 \r\n";
    TextSource in(text);
    EXPECT_FALSE(readRecord(in).has_value());
}

}  // namespace
}  // namespace vellumore
