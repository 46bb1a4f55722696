// Number text both ways: any finite float formats, reads back and formats to the same text,
// and a value of at most seven significant digits reads back exactly; a text of the plain
// decimal form reads as the C library's correctly rounded strtof reads it.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "console/console.hpp"

using vellumore::formatNumber;
using vellumore::parseNumber;

namespace {

int significantDigits(float value)
{
    char buffer[64];
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific).ptr;
    int digits = 0;
    for (const char* p = buffer; p < end && *p != 'e'; ++p) digits += *p >= '0' && *p <= '9';
    return digits;
}

// [sign] digits [. digits] [e [sign] digits], with a digit before the exponent: the form that
// both the game and strtof read whole and alike (strtof also reads blanks, "inf" and hex).
bool isPlainDecimal(std::string_view text)
{
    std::size_t at = 0;
    auto digitsFrom = [&] {
        const std::size_t start = at;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
        return at - start;
    };
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    std::size_t mantissa = digitsFrom();
    if (at < text.size() && text[at] == '.') {
        ++at;
        mantissa += digitsFrom();
    }
    if (mantissa == 0) return false;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
        if (digitsFrom() == 0) return false;
    }
    return at == text.size();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < sizeof(float)) return 0;
    float value;
    std::memcpy(&value, data, sizeof value);
    if (!std::isfinite(value)) return 0;

    const std::string text = formatNumber(value);
    if (text.size() < 3 || (text[0] != ' ' && text[0] != '-') || text.back() != ' ') std::abort();
    const float back = parseNumber(text.substr(text[0] == ' ' ? 1 : 0));
    if (formatNumber(back) != text) std::abort();
    if (significantDigits(value) <= 7 && back != value && !(back == 0 && value == 0)) std::abort();

    // Whatever else the bytes say, as a text, reads without harm; in the plain decimal form,
    // to the very float strtof gives (both signs of zero told apart).
    const std::string whole(reinterpret_cast<const char*>(data), size);
    const float read = parseNumber(whole);
    if (isPlainDecimal(whole)) {
        const float expected = std::strtof(whole.c_str(), nullptr);
        if (std::memcmp(&read, &expected, sizeof read) != 0) std::abort();
    }
    return 0;
}
