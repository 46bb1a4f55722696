// The text form of the game's numbers, both ways: what the screen and the save file show.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

#include "console/console.hpp"

namespace vellumore {

namespace {

constexpr int SIGNIFICANT_DIGITS = 7;

// The magnitude rounded to seven significant digits, the digit after the seventh deciding:
// the digits without trailing zeros, and the decimal exponent of the first digit.
struct Rounded {
    std::string digits;
    int exponent;
};

Rounded roundToSignificant(double magnitude)
{
    // The exact decimal expansion of a float needs at most 112 significant digits.
    // to_chars, unlike printf, is exact and ignores the locale's decimal point.
    char buffer[160];
#if defined(__EMSCRIPTEN__)
    // TEMP: this libc++ has no floating-point to_chars; musl's printf is exact as well.
    const int written = std::snprintf(buffer, sizeof buffer, "%.119e", magnitude);
    char* end = buffer + written;
#else
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 119)
            .ptr;
#endif
    const std::string text(buffer, end);
    const auto e = text.find('e');
    std::string digits;
    for (std::size_t i = 0; i < e; ++i)
        if (text[i] != '.') digits.push_back(text[i]);
    int exponent = std::atoi(text.c_str() + e + 1);

    const bool roundUp = digits[SIGNIFICANT_DIGITS] >= '5';
    digits.resize(SIGNIFICANT_DIGITS);
    if (roundUp) {
        int i = SIGNIFICANT_DIGITS - 1;
        while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9')
            digits[static_cast<std::size_t>(i--)] = '0';
        if (i < 0) {
            digits.insert(digits.begin(), '1');
            digits.pop_back();
            ++exponent;
        } else {
            ++digits[static_cast<std::size_t>(i)];
        }
    }
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    return {digits, exponent};
}

std::string plainForm(const Rounded& r)
{
    const auto count = static_cast<int>(r.digits.size());
    if (r.exponent < 0)
        return "." + std::string(static_cast<std::size_t>(-r.exponent - 1), '0') + r.digits;
    const int integerDigits = r.exponent + 1;
    if (count <= integerDigits)
        return r.digits + std::string(static_cast<std::size_t>(integerDigits - count), '0');
    return r.digits.substr(0, static_cast<std::size_t>(integerDigits)) + "." +
           r.digits.substr(static_cast<std::size_t>(integerDigits));
}

std::string exponentForm(const Rounded& r)
{
    std::string text = r.digits.substr(0, 1);
    if (r.digits.size() > 1) text += "." + r.digits.substr(1);
    text += r.exponent < 0 ? "E-" : "E+";
    return text + std::to_string(std::abs(r.exponent));
}

bool fitsPlainForm(const Rounded& r)
{
    const auto count = static_cast<int>(r.digits.size());
    const int integerDigits = r.exponent >= 0 ? r.exponent + 1 : 0;
    const int fractionDigits =
        r.exponent >= 0 ? std::max(0, count - integerDigits) : count - r.exponent - 1;
    return integerDigits <= SIGNIFICANT_DIGITS && fractionDigits <= SIGNIFICANT_DIGITS;
}

bool isDigitIn(char ch, int base)
{
    if (ch >= '0' && ch <= '9') return ch - '0' < base;
    if (base == 16) return (ch >= 'A' && ch <= 'F') || (ch >= 'a' && ch <= 'f');
    return false;
}

int digitValue(char ch)
{
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'a') return ch - 'a' + 10;
    return ch - 'A' + 10;
}

float parseBased(std::string_view text)
{
    int base = 8;
    std::size_t at = 1;
    if (at < text.size()) {
        switch (text[at]) {
            case 'B':
                base = 2;
                ++at;
                break;
            case 'H':
                base = 16;
                ++at;
                break;
            case 'O':
            case 'Q':
                base = 8;
                ++at;
                break;
            default:
                break;  // octal from this character on
        }
    }
    double value = 0;
    for (; at < text.size() && isDigitIn(text[at], base); ++at)
        value = value * base + digitValue(text[at]);
    return static_cast<float>(value);
}

}  // namespace

std::string formatNumber(float value)
{
    std::string sign = std::signbit(value) && value != 0 ? "-" : " ";
    if (std::isnan(value)) return " NaN ";
    if (std::isinf(value)) return sign + "INF ";
    const double magnitude = std::fabs(static_cast<double>(value));
    if (magnitude == 0) return " 0 ";
    const Rounded rounded = roundToSignificant(magnitude);
    return sign + (fitsPlainForm(rounded) ? plainForm(rounded) : exponentForm(rounded)) + " ";
}

float parseNumber(std::string_view text)
{
    if (!text.empty() && text[0] == '&') return parseBased(text);

    // Take the longest start that has the form [sign] digits [. digits] [E|D [sign] digits].
    std::string accepted;
    std::size_t at = 0;
    auto takeDigits = [&] {
        std::size_t count = 0;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
            accepted.push_back(text[at++]);
            ++count;
        }
        return count;
    };
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) accepted.push_back(text[at++]);
    std::size_t mantissaDigits = takeDigits();
    if (at < text.size() && text[at] == '.') {
        accepted.push_back(text[at++]);
        mantissaDigits += takeDigits();
    }
    if (mantissaDigits == 0) return 0;
    if (at < text.size() && std::string_view("EeDd").find(text[at]) != std::string_view::npos) {
        std::string exponent = "e";
        std::size_t probe = at + 1;
        if (probe < text.size() && (text[probe] == '+' || text[probe] == '-'))
            exponent.push_back(text[probe++]);
        const std::size_t digitsStart = probe;
        while (probe < text.size() && text[probe] >= '0' && text[probe] <= '9')
            exponent.push_back(text[probe++]);
        if (probe > digitsStart) accepted += exponent;
    }
    if (accepted[0] == '+') accepted.erase(0, 1);
    float value = 0;
#if defined(__EMSCRIPTEN__)
    // TEMP: this libc++ has no floating-point from_chars. musl's strtof rounds correctly,
    // keeps subnormals, and gives infinity or zero beyond a float's range.
    value = std::strtof(accepted.c_str(), nullptr);
#else
    const auto result = std::from_chars(accepted.data(), accepted.data() + accepted.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // Beyond a float: too large reads as infinite, too small as zero.
        double wide = 0;
        const auto wider =
            std::from_chars(accepted.data(), accepted.data() + accepted.size(), wide);
        const auto mark = accepted.find_first_of("eE");
        const bool large = wider.ec == std::errc{}
                               ? std::fabs(wide) > 1
                               : mark == std::string::npos || accepted[mark + 1] != '-';
        value = large ? std::numeric_limits<float>::infinity() : 0.0f;
        if (accepted[0] == '-') value = -value;
    }
#endif
    return value;
}

}  // namespace vellumore
