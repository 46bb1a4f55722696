// The text form of the game's numbers, both ways: what the screen and the save file show.
#include "console/number_text.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "console/decimal.hpp"

namespace vellumore {

namespace {

constexpr int SIGNIFICANT_DIGITS = 7;

// The magnitude rounded to seven significant digits, the digit after the seventh deciding:
// the digits without trailing zeros, and the decimal exponent of the first digit.
struct Rounded {
    std::string digits;
    int exponent;
};

// By the exact decimal expansion: the eighth digit alone decides, 5 and beyond rounding up.
Rounded roundToSignificant(double magnitude)
{
    const Decimal exact = exactDecimal(magnitude);
    std::string digits = exact.digits;
    int exponent = exact.exponent;
    if (digits.size() <= SIGNIFICANT_DIGITS) digits.resize(SIGNIFICANT_DIGITS + 1, '0');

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

    // Take the longest start that has the form [sign] digits [. digits] [E|D [sign] digits],
    // and round its digits, with the point moved into the exponent, to the nearest float.
    std::size_t at = 0;
    auto isDigitAt = [&](std::size_t p) {
        return p < text.size() && text[p] >= '0' && text[p] <= '9';
    };
    const bool negative = at < text.size() && text[at] == '-';
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    std::string digits;
    while (isDigitAt(at)) digits.push_back(text[at++]);
    long exponent = 0;
    if (at < text.size() && text[at] == '.') {
        for (++at; isDigitAt(at); ++at, --exponent) digits.push_back(text[at]);
    }
    if (digits.empty()) return 0;
    if (at < text.size() && std::string_view("EeDd").find(text[at]) != std::string_view::npos) {
        std::size_t probe = at + 1;
        const bool below = probe < text.size() && text[probe] == '-';
        if (probe < text.size() && (text[probe] == '+' || text[probe] == '-')) ++probe;
        // Past the text's own length in digits, and a hundred more, every mantissa of the
        // text reads as infinity or zero alike: the exponent stops growing there.
        const long beyond = static_cast<long>(text.size()) + 100;
        long written = 0;
        for (; isDigitAt(probe); ++probe)
            written = std::min(written * 10 + (text[probe] - '0'), beyond);
        exponent += below ? -written : written;
    }
    // Rounded once: a value beyond the largest float gives infinity and one below half the
    // smallest subnormal zero; a subnormal comes back as it is.
    const float magnitude = nearestFloat(digits, exponent);
    return negative ? -magnitude : magnitude;
}

}  // namespace vellumore
