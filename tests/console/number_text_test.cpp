// The text form of numbers, both ways.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "console/console.hpp"

namespace vellumore {
namespace {

struct FormatCase {
    float value;
    const char* text;
};

class FormatNumberTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatNumberTest, GivesTheFixedText)
{
    EXPECT_EQ(formatNumber(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FormatNumberTest,
    ::testing::Values(FormatCase{0.0f, " 0 "}, FormatCase{192.0f, " 192 "},
                      FormatCase{1000.0f, " 1000 "}, FormatCase{-1.0f, "-1 "},
                      FormatCase{49.5f, " 49.5 "}, FormatCase{0.5f, " .5 "},
                      FormatCase{-0.25f, "-.25 "}, FormatCase{2.0f / 3.0f, " .6666667 "},
                      FormatCase{1234567.0f, " 1234567 "}, FormatCase{10000000.0f, " 1E+7 "},
                      FormatCase{12345678.0f, " 1.234568E+7 "},
                      FormatCase{0.0000001f, " .0000001 "}, FormatCase{0.00000001f, " 1E-8 "},
                      // beyond the table: negative zero, carries, halves, the largest values
                      FormatCase{-0.0f, " 0 "}, FormatCase{1049.5f, " 1049.5 "},
                      FormatCase{-5.0f, "-5 "}, FormatCase{9999999.0f, " 9999999 "},
                      FormatCase{99999999.0f, " 1E+8 "}, FormatCase{1234567.5f, " 1234568 "},
                      FormatCase{1234568.5f, " 1234569 "}, FormatCase{123.4567f, " 123.4567 "},
                      FormatCase{0.1f, " .1 "}, FormatCase{1.5e-7f, " 1.5E-7 "},
                      FormatCase{3.4028235e38f, " 3.402823E+38 "},
                      FormatCase{1e-45f, " 1.401298E-45 "}));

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

TEST(ParseNumberTest, OutOfRangeGoesToInfinityOrZero)
{
    EXPECT_EQ(parseNumber("1e39"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(parseNumber("-1e400"), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(parseNumber("1e-50"), 0.0f);
}

TEST(NumberTextTest, FormattedValuesReadBackToTheSameText)
{
    for (float value :
         {0.1f, 1049.5f, -5.0f, 1038.0f, 2.0f / 3.0f, 123456789.0f, 1e-20f, 7.0e30f, 16777217.0f}) {
        const std::string text = formatNumber(value);
        EXPECT_EQ(formatNumber(parseNumber(text.substr(text[0] == ' ' ? 1 : 0))), text) << text;
    }
}

}  // namespace
}  // namespace vellumore
