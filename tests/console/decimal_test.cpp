// Exact decimal conversions, held against the C library's printf and strtod, which are exact
// too: a table of the hard cases, then values spread over every exponent.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "console/decimal.hpp"

namespace vellumore {
namespace {

// printf's digits of the magnitude at `count` significant digits, as a Decimal.
Decimal printfDecimal(double magnitude, int count)
{
    // Room for the longest text asked for: 800 digits, a point and an exponent of up to three
    // digits with its sign.
    static char text[1200];
    std::snprintf(text, sizeof text, "%.*e", count - 1, magnitude);
    Decimal decimal;
    const char* at = text;
    // The loop steps over the decimal point and stops at the e. The magnitude must be finite,
    // since "inf" and "nan" hold no e to stop at.
    for (; *at != 'e'; ++at)
        if (*at >= '0' && *at <= '9') decimal.digits.push_back(*at);
    // The exponent belongs to the first digit, as printf writes it. Zeros at the end are then
    // dropped, so 0.5 becomes the digit 5 with exponent -1 at every count.
    decimal.exponent = std::atoi(at + 1);
    while (decimal.digits.size() > 1 && decimal.digits.back() == '0') decimal.digits.pop_back();
    return decimal;
}

// No double has more than 767 significant digits, so 800 from printf are its whole expansion with
// nothing rounded. The shorter counts then check rounding from that expansion, including a carry:
// 9.5 at one digit becomes the digit 1 with exponent 1.
void expectSameDecimal(double magnitude)
{
    SCOPED_TRACE(magnitude);
    const Decimal exact = exactDecimal(magnitude);
    const Decimal whole = printfDecimal(magnitude, 800);
    EXPECT_EQ(exact.digits, whole.digits);
    EXPECT_EQ(exact.exponent, whole.exponent);
    for (int count : {1, 7, 8, 15, 16, 17}) {
        const Decimal rounded = roundedDecimal(exact, static_cast<std::size_t>(count));
        const Decimal expected = printfDecimal(magnitude, count);
        EXPECT_EQ(rounded.digits, expected.digits) << count;
        EXPECT_EQ(rounded.exponent, expected.exponent) << count;
    }
}

// The bits of a value, so that zero's sign and a NaN's compare too.
template <typename T>
std::uint64_t bitsOf(T value)
{
    // Cleared first because a float fills just four of the eight bytes. T may not be larger than
    // eight.
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof value);
    return bits;
}

// The digits are read as a whole number times ten to the exponent, so "15" with -1 is 1.5. Empty
// digits make the text "e0", in which strtod finds no number and returns 0, and the same is
// expected of both functions.
void expectSameNearest(const std::string& digits, long exponent)
{
    const std::string text = digits + "e" + std::to_string(exponent);
    SCOPED_TRACE(text);
    EXPECT_EQ(bitsOf(nearestDouble(digits, exponent)), bitsOf(std::strtod(text.c_str(), nullptr)));
    EXPECT_EQ(bitsOf(nearestFloat(digits, exponent)), bitsOf(std::strtof(text.c_str(), nullptr)));
}

// Every digit of the value's expansion, as strtod reads it.
std::string allDigits(double magnitude, long& exponent)
{
    const Decimal exact = exactDecimal(magnitude);
    // The exponent moves from the first digit to the last, the form nearestDouble and nearestFloat
    // take: 1.5 is "15" with exponent 0, which becomes 0 - 2 + 1 = -1, or 15e-1.
    exponent = exact.exponent - static_cast<long>(exact.digits.size()) + 1;
    return exact.digits;
}

TEST(DecimalTest, TheExpansionOfHardValuesIsPrintfs)
{
    // Some of these are not stored as written, and the stored value is what counts: 0.95 lies
    // slightly below 0.95, so one digit gives 9 and not a carry to 1. The two values near
    // 2.225e-308 are the smallest normal double and the largest subnormal.
    for (double value : {1.0,
                         0.1,
                         0.5,
                         2.0 / 3.0,
                         1e23,
                         9007199254740993.0,
                         1234567890123456.75,
                         0.125,
                         5e-324,
                         2.2250738585072014e-308,
                         2.2250738585072009e-308,
                         std::numeric_limits<double>::max(),
                         9.5,
                         0.95,
                         999999.5,
                         99999999999999999.0,
                         static_cast<double>(3.4028235e38f),
                         static_cast<double>(1e-45f),
                         static_cast<double>(16777215.0f),
                         1.5e-7,
                         123.4567})
        expectSameDecimal(value);
}

TEST(DecimalTest, TheExpansionOfValuesOverEveryExponentIsPrintfs)
{
    std::mt19937_64 random(20261220);
    for (int i = 0; i < 3000; ++i) {
        // The mask clears the sign and the lowest exponent bit, so the exponent field can't be all
        // ones, which would mean infinity or NaN.
        std::uint64_t bits = random() & 0x7fefffffffffffff;  // positive and finite
        double value;
        std::memcpy(&value, &bits, sizeof value);
        if (value == 0) continue;
        expectSameDecimal(value);
        float single = static_cast<float>(value);
        // Floats cover a much smaller range than doubles, so many values become infinity or zero
        // when narrowed and are passed over.
        if (std::isfinite(single) && single != 0) expectSameDecimal(single);
    }
}

TEST(DecimalTest, TheNearestValueOfHardTextsIsStrtods)
{
    // Many of these sit at a rounding edge. 16777217 is halfway between the floats 16777216 and
    // 16777218 and goes to the even one, and 9007199254740993 is the same case for doubles. The
    // pair at 1e-62 lies on either side of half the least float, so one becomes zero and the other
    // that float.
    const struct {
        const char* digits;
        long exponent;
    } cases[] = {{"", 0},
                 {"0", 5},
                 {"000", -7},
                 {"1", 0},
                 {"0001", 0},
                 {"15", -1},
                 {"1", 400},
                 {"1", -400},
                 {"17976931348623157", 292},
                 {"17976931348623158", 292},
                 {"17976931348623159", 292},  // rounds to infinity
                 {"24703282292062327", -340},
                 {"24703282292062328", -340},  // half the least subnormal
                 {"49406564584124654", -340},
                 {"22250738585072011", -324},
                 {"9007199254740993", 0},
                 {"9007199254740995", 0},
                 {"34028235677973366", 22},
                 {"34028236692093846", 22},
                 {"70064923216240854", -62},
                 {"70064923216240862", -62},
                 {"14012984643248171", -61},
                 {"11754942", -45},
                 {"16777217", 0},
                 {"16777219", 0},
                 {"33554435", 0},
                 {"123456789012345678901234567890", -30},
                 {"1", 38},
                 {"1", 39},
                 {"1", -46},
                 {"1", -45},
                 {"999999999999999999999999999999", 8},
                 {"5", -1},
                 {"25", -2}};
    for (const auto& c : cases) expectSameNearest(c.digits, c.exponent);
}

TEST(DecimalTest, TheNearestValueOfDigitsOverEveryExponentIsStrtods)
{
    // The seed is fixed, so a failing text comes up again on the next run.
    std::mt19937_64 random(1220);
    for (int i = 0; i < 3000; ++i) {
        std::string digits;
        const int count = 1 + static_cast<int>(random() % 25);
        for (int d = 0; d < count; ++d) digits.push_back(static_cast<char>('0' + random() % 10));
        // From -350 to 349, which with up to 25 digits reaches past both ends: to zero below and
        // to infinity above.
        const long exponent = static_cast<long>(random() % 700) - 350;
        expectSameNearest(digits, exponent);
    }
}

TEST(DecimalTest, HalfwayTextsRoundToEven)
{
    // The point halfway between two neighbouring floats is a double: its whole expansion,
    // then a digit less and a digit more.
    std::mt19937_64 random(2026);
    for (int i = 0; i < 2000; ++i) {
        // The remainder stays below the bits of the largest float, so the neighbour above is still
        // finite.
        const auto bits = static_cast<std::uint32_t>(random() % 0x7f7fffff);
        float low;
        std::memcpy(&low, &bits, sizeof low);
        const float high = std::nextafter(low, std::numeric_limits<float>::infinity());
        const double middle = (static_cast<double>(low) + static_cast<double>(high)) / 2;
        if (middle == 0) continue;
        long exponent = 0;
        std::string digits = allDigits(middle, exponent);
        expectSameNearest(digits, exponent);
        // One more digit lowers the exponent by one. For a middle of 16777217 this gives
        // 16777217.1, just above the tie, so the upper float must win.
        expectSameNearest(digits + "1", exponent - 1);
        // The last digit is not 0, since the expansion has no trailing zeros, so taking one away
        // stays a digit. With the 9 added, 16777217 becomes 16777216.9, just below the tie.
        digits.back() = static_cast<char>(digits.back() - 1);
        expectSameNearest(digits + "9", exponent - 1);
    }
}

}  // namespace
}  // namespace vellumore
