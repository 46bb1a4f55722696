// The text form of numbers, both ways.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>

#include "console/console.hpp"

namespace vellumore {
namespace {

// Tables of values and texts are run through formatNumber and parseNumber, each way alone and then
// one after the other. The two are not exact mirrors: formatNumber puts a blank or a minus before
// the number and a blank after it, while parseNumber reads 0 from a text that begins with a blank.
// Floats are compared with ==, so a wrong sign on a zero result would go unnoticed.
struct FormatCase {
    float value;
    const char* text;
};

class FormatNumberTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatNumberTest, GivesTheFixedText)
{
    EXPECT_EQ(formatNumber(GetParam().value), GetParam().text);
}

// Seven significant digits are kept, with halves rounded away from zero: 1234568.5 gives 1234569,
// where rounding to even would give 1234568. The plain form is used while it needs no more than
// seven digits on either side of the point, so 1e-7 is .0000001 but 1.5e-7 goes to the E form.
// 99999999 has no float of its own and is stored as 100000000, hence 1E+8.
INSTANTIATE_TEST_SUITE_P(
    Table, FormatNumberTest,
    ::testing::Values(
        FormatCase{0.0f, " 0 "}, FormatCase{192.0f, " 192 "}, FormatCase{1000.0f, " 1000 "},
        FormatCase{-1.0f, "-1 "}, FormatCase{49.5f, " 49.5 "}, FormatCase{0.5f, " .5 "},
        FormatCase{-0.25f, "-.25 "}, FormatCase{2.0f / 3.0f, " .6666667 "},
        FormatCase{1234567.0f, " 1234567 "}, FormatCase{10000000.0f, " 1E+7 "},
        FormatCase{12345678.0f, " 1.234568E+7 "}, FormatCase{0.0000001f, " .0000001 "},
        FormatCase{0.00000001f, " 1E-8 "},
        // beyond the table: negative zero, carries, halves, the largest values
        FormatCase{-0.0f, " 0 "}, FormatCase{1049.5f, " 1049.5 "}, FormatCase{-5.0f, "-5 "},
        FormatCase{9999999.0f, " 9999999 "}, FormatCase{99999999.0f, " 1E+8 "},
        FormatCase{1234567.5f, " 1234568 "}, FormatCase{1234568.5f, " 1234569 "},
        FormatCase{123.4567f, " 123.4567 "}, FormatCase{0.1f, " .1 "},
        FormatCase{1.5e-7f, " 1.5E-7 "}, FormatCase{3.4028235e38f, " 3.402823E+38 "},
        FormatCase{1e-45f, " 1.401298E-45 "}, FormatCase{1e-40f, " 9.999946E-41 "},
        FormatCase{-1.17549435e-38f, "-1.175494E-38 "},
        // the eighth digit alone decides: 5 and beyond rounds up
        FormatCase{16777215.0f, " 1.677722E+7 "}, FormatCase{16777214.0f, " 1.677721E+7 "}));

// The sign's place and the closing blank are kept here too, so callers can cut these texts as they
// cut any other.
TEST(FormatNumberTest, NonFiniteValuesStillGiveAText)
{
    EXPECT_EQ(formatNumber(std::numeric_limits<float>::infinity()), " INF ");
    EXPECT_EQ(formatNumber(-std::numeric_limits<float>::infinity()), "-INF ");
    EXPECT_EQ(formatNumber(std::numeric_limits<float>::quiet_NaN()), " NaN ");
}

struct ParseCase {
    const char* text;
    float value;
};

class ParseNumberTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseNumberTest, ReadsTheStartOfTheText)
{
    EXPECT_EQ(parseNumber(GetParam().text), GetParam().value);
}

// Reading stops at the first character that doesn't fit and keeps what came before: "12abc" is 12,
// and "1E+" is 1 because an exponent without digits is dropped. D works as E does. After &, H
// means hexadecimal, B binary, and O, Q or no letter octal, so "&18" stops at the 8 and gives 1,
// and "&B102" gives binary 10, which is 2.
INSTANTIATE_TEST_SUITE_P(
    Table, ParseNumberTest,
    ::testing::Values(ParseCase{"192", 192.0f}, ParseCase{" 192 ", 0.0f}, ParseCase{"-5", -5.0f},
                      ParseCase{"+7", 7.0f}, ParseCase{"49.5", 49.5f}, ParseCase{".5", 0.5f},
                      ParseCase{"-.25", -0.25f}, ParseCase{"1E+7", 1e7f},
                      ParseCase{"1.234568E+7", 12345680.0f}, ParseCase{"1e-8", 1e-8f},
                      ParseCase{"2D3", 2000.0f}, ParseCase{"2d-1", 0.2f}, ParseCase{"12abc", 12.0f},
                      ParseCase{"1E", 1.0f}, ParseCase{"1E+", 1.0f}, ParseCase{"3.", 3.0f},
                      ParseCase{"", 0.0f}, ParseCase{"abc", 0.0f}, ParseCase{".", 0.0f},
                      ParseCase{"-", 0.0f}, ParseCase{"1,5", 1.0f},
                      ParseCase{".6666667", 0.6666667f}, ParseCase{"&H1F", 31.0f},
                      ParseCase{"&Hff", 255.0f}, ParseCase{"&O17", 15.0f}, ParseCase{"&Q17", 15.0f},
                      ParseCase{"&17", 15.0f}, ParseCase{"&B101", 5.0f}, ParseCase{"&B102", 2.0f},
                      ParseCase{"&18", 1.0f}, ParseCase{"&", 0.0f}, ParseCase{"&Z1", 0.0f}));

// The edges of single precision, read as the correctly rounded float: subnormals are values
// (not zero), the largest float and the overflow just past it, and texts exactly halfway
// between two floats, which go to the one with the even last bit.
INSTANTIATE_TEST_SUITE_P(
    Edges, ParseNumberTest,
    ::testing::Values(ParseCase{"1E-40", 1e-40f}, ParseCase{"-1E-40", -1e-40f},
                      ParseCase{"1.401298E-45", std::numeric_limits<float>::denorm_min()},
                      ParseCase{"7.1E-46", std::numeric_limits<float>::denorm_min()},
                      ParseCase{"7E-46", 0.0f}, ParseCase{"1.175494E-38", 1.175494e-38f},
                      ParseCase{"1.17549435E-38", std::numeric_limits<float>::min()},
                      ParseCase{"3.402823E+38", 3.402823e38f},
                      ParseCase{"3.4028235E+38", std::numeric_limits<float>::max()},
                      ParseCase{"3.4028236E+38", std::numeric_limits<float>::infinity()},
                      ParseCase{"16777217", 16777216.0f}, ParseCase{"16777219", 16777220.0f},
                      ParseCase{"16777217.000001", 16777218.0f},
                      ParseCase{"1.00000005960464477539062", 1.0f},
                      ParseCase{"1.000000059604644775390625001", 1.0000001f},
                      ParseCase{"0.0000000000000000000000000000000000000000000014", 1e-45f},
                      ParseCase{"1e99999999999999999999", std::numeric_limits<float>::infinity()},
                      ParseCase{"1e-99999999999999999999", 0.0f}));

// Too large a number takes the infinity of its own sign, and too small a one becomes 0. Neither is
// reported as an error.
TEST(ParseNumberTest, OutOfRangeGoesToInfinityOrZero)
{
    EXPECT_EQ(parseNumber("1e39"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(parseNumber("-1e400"), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(parseNumber("1e-50"), 0.0f);
}

// A locale whose decimal point is a comma, when the machine has one.
bool useCommaLocale()
{
    // A failed setlocale returns null and changes nothing, so the names can be tried in turn. The
    // first that works stays in force for the whole process until the caller sets it back.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "de_DE"})
        if (std::setlocale(LC_NUMERIC, name) != nullptr) return true;
    return false;
}

TEST(NumberTextTest, TheLocaleChangesNothing)
{
    if (!useCommaLocale()) GTEST_SKIP() << "no locale with a decimal comma here";
    // The results are gathered while the comma locale is in force, and the checks follow once "C"
    // is back, so a failed check can't leave the comma to later tests. Code leaning on the locale
    // would write "49,5" here, or stop reading "49.5" at the point and give 49.
    const std::string half = formatNumber(49.5f);
    const std::string large = formatNumber(12345678.0f);
    const float read = parseNumber("49.5");
    // A subnormal, so that the reading of very small values is tried under the comma as well.
    const float small = parseNumber("1.5E-40");
    std::setlocale(LC_NUMERIC, "C");
    EXPECT_EQ(half, " 49.5 ");
    EXPECT_EQ(large, " 1.234568E+7 ");
    EXPECT_EQ(read, 49.5f);
    EXPECT_EQ(small, 1.5e-40f);
}

TEST(NumberTextTest, FormattedValuesReadBackToTheSameText)
{
    for (float value :
         {0.1f, 1049.5f, -5.0f, 1038.0f, 2.0f / 3.0f, 123456789.0f, 1e-20f, 7.0e30f, 16777217.0f}) {
        // The texts are compared and not the values, since seven digits can lose some: 123456789
        // is written 1.234568E+8 and reads back as 123456800, which gives the same text again.
        const std::string text = formatNumber(value);
        // The leading blank has to go, or parseNumber would give 0. A minus stays, and the closing
        // blank merely ends the number.
        EXPECT_EQ(formatNumber(parseNumber(text.substr(text[0] == ' ' ? 1 : 0))), text) << text;
    }
}

}  // namespace
}  // namespace vellumore
