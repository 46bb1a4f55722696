// Exact conversions between binary floating point and decimal digits, both ways, with the
// game's own arithmetic on whole numbers: no C library's printf or strtod, whose long-double
// machinery is most of what the page's game would download for numbers.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vellumore {

// A positive number as decimal digits: digits[0] is nonzero, no trailing zeros, and
// `exponent` is the decimal exponent of the first digit (1.25 is "125" with exponent 0).
struct Decimal {
    std::string digits;
    int exponent = 0;
};

// The whole decimal expansion of a positive finite value (every binary fraction ends).
Decimal exactDecimal(double magnitude);
// The digits rounded to at most `count` significant digits, halves to even.
Decimal roundedDecimal(const Decimal& exact, std::size_t count);

// The number `digits` times ten to `exponent` (the digits a whole number, leading zeros
// allowed; none at all is zero), rounded once to the nearest value, halves to even: beyond
// the largest value infinity, below half the smallest subnormal zero.
double nearestDouble(std::string_view digits, long exponent);
float nearestFloat(std::string_view digits, long exponent);

}  // namespace vellumore
